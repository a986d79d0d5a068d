#pragma once

#include <QFont>

namespace movra::exercises {

/// The two fonts of the report for a language.
class PdfFonts
{
public:
    static constexpr auto FONT_NAME = "PTSans-Regular";
    static constexpr auto BOLD_FONT_NAME = "PTSans-Bold";

    explicit PdfFonts(QString folder) : _folder(std::move(folder)) {}

    void Init(const QString& langCode);
    /// A serif stands in for a font whose file is missing.
    std::pair<QFont, QFont> GetFonts(const QString& fontName, const QString& boldFontName) const;

    QFont RegularFont;
    QFont BoldFont;

private:
    QFont Load(const QString& fontName, QFont::Weight weight) const;

    QString _folder;
};

} // namespace movra::exercises
