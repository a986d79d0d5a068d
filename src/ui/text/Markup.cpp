/*
 * Reads markup into a flat list of text, opening and closing tokens, and builds rich text, plain
 * text, separate lines or link ids from it. For rich text, HtmlWriter tracks the open tags, gives
 * each run of text a span with their combined style and collects the spans into a paragraph until
 * a line break. Escape and Tokenize belong together: one puts an invisible character after "<",
 * the other takes it out again.
 */
#include "ui/text/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace movra::ui {
namespace {

// An invisible character after "<" keeps what follows from being read as a tag.
const QString EscapedBracket = QStringLiteral("<\u2060");

// Limits in pixels for sizes that come from a size tag; the default font size is not checked
// against them.
constexpr double MinFontSize = 8;
constexpr double MaxFontSize = 200;

// For text, the value holds the characters to show. For an opening tag it holds the attribute as
// written, except that a colour loses its "#" and quotes.
struct Token
{
    enum Kind { Text, Open, Close };

    Kind kind;
    QString name;
    QString value;
};

std::vector<Token> Tokenize(const QString& markup)
{
    // The branch reset (?| gives each kind of opening tag the same groups, 2 for the name and 3
    // for the value, while group 1 marks a closing tag. "\r\n" stands before "\r" so that the pair
    // counts as one break. What does not match remains text.
    static const QRegularExpression tags(R"(</(?<close>b|i|u|sub|sup|size|line-indent|link|color)>)"
                                         R"(|<(?|(b|i|u|sub|sup)|(br) ?/?|(link)(?:=([^<>]*))?)"
                                         R"(|(size|line-indent)=([+-]?\d{1,4}(?:\.\d+)?%?))"
                                         R"(|(color)=\x22?#([0-9a-f]{6}|[0-9a-f]{8})\x22?)>|\r\n|\r|\n)",
                                         QRegularExpression::CaseInsensitiveOption);
    std::vector<Token> tokens;
    qsizetype position = 0;
    const auto addTextUpTo = [&](qsizetype end) {
        // Adjacent tags produce no empty text token, and an escaped bracket becomes a plain "<"
        // only after the tags have been found.
        if (end > position)
            tokens.push_back({Token::Text, {}, markup.mid(position, end - position).replace(EscapedBracket, "<")});
    };
    for (const auto& match : tags.globalMatch(markup)) {
        addTextUpTo(match.capturedStart());
        position = match.capturedEnd();
        if (match.hasCaptured(1))
            tokens.push_back({Token::Close, match.captured(1).toLower(), {}});
        else
            tokens.push_back(
                {Token::Open, match.hasCaptured(2) ? match.captured(2).toLower() : "br", match.captured(3)});
    }
    addTextUpTo(markup.size());
    return tokens;
}

// Reads a plain number as it is and a percentage as a share of the whole: "50%" of 24 gives 12.
double ReadLength(QString value, double whole)
{
    if (!value.endsWith('%'))
        return value.toDouble();
    value.chop(1);
    return value.toDouble() * whole / 100;
}

// Moves the alpha from the end to the front, where Qt expects it: "2060C080" becomes "#802060C0".
// An opaque colour is written with six digits.
QString CssColor(const QString& digits)
{
    const int alpha = digits.size() == 8 ? digits.right(2).toInt(nullptr, 16) : 255;
    return alpha == 255 ? "#" + digits.left(6) : "#" + digits.right(2) + digits.left(6);
}

// Writes a token back as markup that Tokenize reads the same way, so the "#" that it dropped from
// a colour is added again.
QString OpeningTag(const Token& tag)
{
    const QString equals = tag.name == "color" ? "=#" : "=";
    return '<' + tag.name + (tag.value.isEmpty() ? QString() : equals + tag.value) + '>';
}

/// Writes every run of text as one span that carries all the open tags, so that the input's nesting does not matter.
class HtmlWriter
{
public:
    HtmlWriter(double fontSize, double width) : _fontSize(fontSize), _width(width) {}

    void Add(const Token& token)
    {
        if (token.kind == Token::Text)
            AddText(token.value);
        else if (token.kind == Token::Close)
            CloseTag(token.name);
        else if (token.name == "br")
            EndLine();
        else
            _open.push_back({Token::Open, token.name, token.name == "link" ? QString::number(_links++) : token.value});
    }

    QString Finish()
    {
        // The last line has no break of its own. A text that ends in a break therefore gets a
        // blank last line.
        EndLine();
        return _html;
    }

private:
    // Searches from the most recently opened tag. The result points into the list of open tags and
    // is invalid once that list changes.
    const Token* Innermost(QStringView name) const
    {
        const auto found =
            std::find_if(_open.rbegin(), _open.rend(), [&](const Token& tag) { return tag.name == name; });
        return found == _open.rend() ? nullptr : &*found;
    }

    // Removes only the innermost tag of that name, wherever it stands: after "<b><i>x</b>" the
    // italic stays open. A closing tag without a partner is ignored.
    void CloseTag(const QString& name)
    {
        if (const auto* tag = Innermost(name))
            _open.erase(_open.begin() + (tag - _open.data()));
    }

    QString Style() const
    {
        // The "none" is written out because Qt would otherwise underline links by default.
        QString style = Innermost(u"u") ? "text-decoration:underline;" : "text-decoration:none;";
        if (Innermost(u"b"))
            style += "font-weight:700;";
        if (Innermost(u"i"))
            style += "font-style:italic;";
        // When both are open, sub wins over sup, whatever their order.
        if (Innermost(u"sub"))
            style += "vertical-align:sub;";
        else if (Innermost(u"sup"))
            style += "vertical-align:super;";
        if (const auto* color = Innermost(u"color"))
            style += "color:" + CssColor(color->value) + ";";
        if (const auto* size = Innermost(u"size")) {
            // A sign makes the size relative to the base font, not to an enclosing size tag. At
            // 24, "+50%" gives 12 + 24 = 36 and "50%" gives 12.
            const bool relative = size->value.startsWith('+') || size->value.startsWith('-');
            const double pixels = ReadLength(size->value, _fontSize) + (relative ? _fontSize : 0);
            style += QString("font-size:%1px;").arg(qRound(std::clamp(pixels, MinFontSize, MaxFontSize)));
        }
        return style;
    }

    void AddText(const QString& text)
    {
        // Only the first text of a line sets its indent; a later tag in the same line has no
        // effect on it. Negative values become 0.
        if (const auto* indent = Innermost(u"line-indent"); indent && _line.isEmpty())
            _indent = std::max(0.0, ReadLength(indent->value, _width));
        _lineText += text;
        const QString span = "<span style=\"" + Style() + "\">" + text.toHtmlEscaped() + "</span>";
        const auto* link = Innermost(u"link");
        _line += link ? "<a href=\"" + link->value + "\">" + span + "</a>" : span;
    }

    // Closes the current paragraph and resets what belongs to one line. The open tags are kept, so
    // a style continues across breaks.
    void EndLine()
    {
        const QString style = QString("margin:0;white-space:pre-wrap;text-indent:%1px;").arg(qRound(_indent));
        // An empty paragraph needs Qt's own marker and a break to keep its height as a blank line.
        if (_line.isEmpty())
            _html += "<p style=\"-qt-paragraph-type:empty;" + style + "\"><br /></p>";
        else
            _html += QString(_lineText.isRightToLeft() ? "<p dir=\"rtl\"" : "<p") + " style=\"" + style + "\">" + _line
                     + "</p>";
        _line.clear();
        _lineText.clear();
        _indent = 0;
    }

    double _fontSize;
    double _width;
    std::vector<Token> _open;
    // Counts over the whole text and is not reset at a line break, so the numbers stay unique.
    int _links = 0;
    double _indent = 0;
    QString _line;
    QString _lineText;
    QString _html;
};

} // namespace

QString Markup::ToHtml(const QString& markup, double fontSize, double width)
{
    // Without this, Finish would write one blank paragraph for an empty text.
    if (markup.isEmpty())
        return {};
    HtmlWriter writer(fontSize, width);
    for (const auto& token : Tokenize(markup))
        writer.Add(token);
    return writer.Finish();
}

QString Markup::ToPlainText(const QString& markup)
{
    QString text;
    for (const auto& token : Tokenize(markup)) {
        if (token.kind == Token::Text)
            text += token.value;
        else if (token.name == "br")
            text += '\n';
    }
    return text;
}

QStringList Markup::SplitLines(const QString& markup)
{
    // The list starts with one line because last() needs an element; empty markup has no tokens
    // and yields an empty list.
    QStringList lines(markup.isEmpty() ? 0 : 1);
    QStringList openNames;
    QStringList openTags;
    for (const auto& token : Tokenize(markup)) {
        if (token.kind == Token::Text) {
            // Tokenize has removed the escaping, so it must be restored or a literal "<b>" would
            // turn into a tag.
            lines.last() += Escape(token.value);
        } else if (token.name == "br") {
            // The new line repeats the tags still open, while the old one is left unclosed:
            // "<b>a\nb</b>" gives "<b>a" and "<b>b</b>".
            lines.append(openTags.join(QString()));
        } else if (token.kind == Token::Open) {
            openNames.append(token.name);
            openTags.append(OpeningTag(token));
            lines.last() += openTags.last();
        } else if (const qsizetype innermost = openNames.lastIndexOf(token.name); innermost >= 0) {
            // Both lists hold the same tags at the same positions, so they must be changed
            // together.
            openNames.removeAt(innermost);
            openTags.removeAt(innermost);
            lines.last() += "</" + token.name + '>';
        }
    }
    return lines;
}

QStringList Markup::LinkIds(const QString& markup)
{
    QStringList ids;
    for (auto& token : Tokenize(markup)) {
        // A link without an id adds an empty entry, which keeps the positions equal to the link
        // numbers.
        if (token.kind == Token::Open && token.name == "link")
            ids.append(token.value.remove('"'));
    }
    return ids;
}

// Treating "<" is enough because every tag starts with it. Line breaks are left alone and still
// start a new line.
QString Markup::Escape(const QString& text)
{
    return QString(text).replace('<', EscapedBracket);
}

} // namespace movra::ui
