/*
 * Holds the process-wide text table and answers lookups by id or by key prefix. Init replaces the
 * table and announces it, and Reset drops it without a signal. A failed GetText raises the
 * corruption flag and signal, whereas FindText just reports that nothing was found.
 */
#include "core/texts/TextFieldData.h"

#include <QHash>
#include <QTextOption>
#include <QVariant>

namespace movra::core {

namespace {

// Kept beside the hash because prefix searches return texts in file order, which a hash does not
// preserve.
TextTable table;
QHash<QString, QString> textsByKey;
bool isLoaded = false;

} // namespace

TextFieldEvents& TextFieldData::Events()
{
    static TextFieldEvents events;
    return events;
}

void TextFieldData::Init(const TextTable& data)
{
    table = data;
    // If a key occurs twice, the later text wins here, while the table keeps both.
    textsByKey = QHash<QString, QString>(data.begin(), data.end());
    // Set before the signal, so that a directly connected slot already sees the texts as loaded.
    isLoaded = true;
    emit Events().OnDataLoaded();
}

void TextFieldData::Reset()
{
    table.clear();
    textsByKey.clear();
    isLoaded = false;
    CurrentLanguageCode.clear();
    CorruptedTextFound = false;
}

bool TextFieldData::IsDataLoaded()
{
    return isLoaded;
}

QString TextFieldData::GetText(int id)
{
    return GetUnprocessedText(id);
}

std::optional<QString> TextFieldData::FindText(int id)
{
    const auto found = textsByKey.constFind(QString::number(id));
    return found == textsByKey.cend() ? std::nullopt : std::optional(*found);
}

QString TextFieldData::GetUnprocessedText(int id)
{
    if (const auto text = FindText(id))
        return *text;
    // Before a table is installed a miss is expected and must not count as corruption.
    if (isLoaded) {
        CorruptedTextFound = true;
        emit Events().OnCorruptedTextFound();
    }
    return "#text";
}

QStringList TextFieldData::GetTextsFromMask(const QString& mask)
{
    QStringList texts;
    for (const auto& [key, text] : std::as_const(table)) {
        if (key.startsWith(mask))
            texts.append(text);
    }
    return texts;
}

QString TextFieldData::FixMultilineTextInArabic(const QString& text, QObject* label)
{
    if (label)
        label->setProperty("wrapMode", int(QTextOption::WrapAtWordBoundaryOrAnywhere));
    return text;
}

} // namespace movra::core
