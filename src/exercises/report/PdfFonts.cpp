/*
 * Chooses a regular and a bold font for a language, loads them from the given folder and falls
 * back to a system serif. `Init` must run before the two public fonts are of use.
 */
#include "exercises/report/PdfFonts.h"

#include "exercises/report/LoggedStep.h"
#include "platform/system/Files.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace movra::exercises {
namespace {

constexpr int FONT_SIZE = 12;

const QHash<QString, QString> LANGUAGE_TO_REGULAR_FONTS = {
    {"ar", "Amiri-Regular"},          {"ja", "mplus-1c-regular"},        {"hi", "Hind-Regular"},
    {"te", "NotoSansTelugu-Regular"}, {"kn", "NotoSansKannada-Regular"}, {"ta", "NotoSansTamil-Regular"}};

/// Registers a font file once; empty for one that is missing or unreadable.
QString FamilyOf(const QString& path)
{
    // Kept for the whole process, as Qt's font registration is. A file that Qt rejects is stored
    // as -1, has no families and is not tried again; a missing file is not stored, so it is found
    // once it appears.
    static QHash<QString, int> registered;
    if (!QFile::exists(path))
        return {};
    if (!registered.contains(path))
        registered.insert(path, QFontDatabase::addApplicationFont(path));
    return QFontDatabase::applicationFontFamilies(registered[path]).value(0);
}

} // namespace

void PdfFonts::Init(const QString& langCode)
{
    const LoggedStep step("PdfFonts - Init");
    // A language in the table gets the same regular file for both fonts, and only the weight
    // differs; other languages get the two default files.
    std::tie(RegularFont, BoldFont) = GetFonts(LANGUAGE_TO_REGULAR_FONTS.value(langCode, FONT_NAME),
                                               LANGUAGE_TO_REGULAR_FONTS.value(langCode, BOLD_FONT_NAME));
}

std::pair<QFont, QFont> PdfFonts::GetFonts(const QString& fontName, const QString& boldFontName) const
{
    const LoggedStep step("PdfFonts - GetFonts");
    return {Load(fontName, QFont::Normal), Load(boldFontName, QFont::Bold)};
}

QFont PdfFonts::Load(const QString& fontName, QFont::Weight weight) const
{
    const QString family = FamilyOf(CombinePath(_folder, fontName + ".ttf"));
    QFont font(family.isEmpty() ? "Times New Roman" : family);
    // Lets Qt pick another serif where Times New Roman is not installed.
    if (family.isEmpty())
        font.setStyleHint(QFont::Serif);
    // The fallback keeps normal weight, even in place of the bold font.
    font.setWeight(family.isEmpty() ? QFont::Normal : weight);
    font.setPointSize(FONT_SIZE);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace movra::exercises
