#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace movra::core {

/// Text keys with their texts, in the order of the language's file. A text id's key is the id in decimal.
using TextTable = QList<std::pair<QString, QString>>;

/// The process-wide events of TextFieldData.
class TextFieldEvents : public QObject
{
    Q_OBJECT

signals:
    void OnDataLoaded();
    /// At every lookup of a missing id.
    void OnCorruptedTextFound();
};

/// The interface texts of the selected language. All texts stay in logical order: Qt shapes and reorders
/// right-to-left scripts as it draws them.
class TextFieldData
{
public:
    static inline QString CurrentLanguageCode;
    /// A text id was missing; cleared once the texts are repaired.
    static inline bool CorruptedTextFound = false;

    static TextFieldEvents& Events();

    static void Init(const TextTable& data);
    /// Back to how a process starts, without a table.
    static void Reset();
    static bool IsDataLoaded();
    static bool IsRightToLeft() { return CurrentLanguageCode == QLatin1String("ar"); }

    /// "#text" for a missing id, which counts as corruption once the table is installed.
    static QString GetText(int id);
    static QString GetUnprocessedText(int id);
    /// For an id that may well be missing, which is then no corruption.
    static std::optional<QString> FindText(int id);
    static QStringList GetTextsFromMask(const QString& mask);
    static QStringList GetAllTips() { return GetTextsFromMask("advice"); }

    static QString FixForLongTextInArabic(const QString& text) { return text; }
    /// Makes the label wrap at words, and returns the text to put into it.
    static QString FixMultilineTextInArabic(const QString& text, QObject* label);
};

} // namespace movra::core
