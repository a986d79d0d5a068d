#include "scene/description/TextDescriptionFormat.h"

#include <QRegularExpression>

#include <vector>

namespace movra::scene::TextDescriptionFormat {
namespace {

QRegularExpression Pattern(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

QString FirstSentence(const QString& text)
{
    static const QRegularExpression pattern = Pattern(R"(^.*?[.!?](?:\s|$))");
    return pattern.match(text).captured();
}

/// Empty when the sentence has fewer than five words.
QString FirstFiveWords(const QString& sentence)
{
    // Spelled out, because \w leaves out the combining marks of Arabic and Indic words.
    static const QRegularExpression pattern =
        Pattern(QString("^[^%1]*[%1]+(?:[^%1]+[%1]+){4}").arg(R"(\p{L}\p{Mn}\p{Mc}\p{Nd}\p{Pc})"));
    return pattern.match(sentence).captured();
}

/// A dash that may separate a term from its explanation.
struct Dash
{
    QChar Sign;
    QChar ShownAs;
    /// How far behind the fifth word it still counts, in the plain pass; twice as far beside parentheses.
    qsizetype Slack;

    QString Spaced() const { return QString(" %1 ").arg(Sign); }
};

constexpr Dash EN_DASH{u'\u2013', u'\u2212', 2};
constexpr Dash EM_DASH{u'\u2014', u'\u2014', 0};
constexpr Dash HYPHEN{u'-', u'-', 0};

/// Sets the leading term of one text in bold.
class TermEmphasis
{
public:
    explicit TermEmphasis(const QString& input) : _input(input), _text(input) {}

    QString Apply()
    {
        static const QRegularExpression group = Pattern(R"(\([^)]*\))");
        for (const QRegularExpressionMatch& match : group.globalMatch(_input))
            EmphasiseAround(match.captured());

        const QString sentence = FirstSentence(_text);
        const QString words = FirstFiveWords(sentence);
        if (!words.contains('(') && !words.contains(')'))
            Emphasise(sentence, false);
        return _text;
    }

private:
    /// Works on the text with the group emptied, so that its words and full stops do not count.
    void EmphasiseAround(const QString& group)
    {
        const std::vector<bool> emptied = EmptyGroup(group);
        Emphasise(FirstSentence(_text), true);
        RestoreGroup(group, emptied);
    }

    /// Answers, for each opening parenthesis left in the text, whether it is that of an emptied group.
    std::vector<bool> EmptyGroup(const QString& group)
    {
        std::vector<bool> emptied;
        for (qsizetype at = _text.indexOf('('); at >= 0; at = _text.indexOf('(', at + 1)) {
            emptied.push_back(QStringView(_text).sliced(at).startsWith(group));
            if (emptied.back())
                _text.replace(at, group.size(), "()");
        }
        return emptied;
    }

    /// Emphasis adds tags only, so the parentheses are still the same ones in the same order.
    void RestoreGroup(const QString& group, const std::vector<bool>& emptied)
    {
        qsizetype at = 0;
        for (const bool wasEmptied : emptied) {
            at = _text.indexOf('(', at);
            if (wasEmptied)
                _text.replace(at, 2, group);
            at += wasEmptied ? group.size() : 1;
        }
    }

    void Emphasise(const QString& sentence, bool besideParentheses)
    {
        const qsizetype wordsLength = FirstFiveWords(sentence).size();
        for (const Dash& dash : {EN_DASH, EM_DASH, HYPHEN}) {
            const qsizetype at = sentence.indexOf(dash.Spaced());
            const qsizetype limit = wordsLength + dash.Slack * (besideParentheses ? 2 : 1);
            if (at < 0 || at > limit || !_input.contains(dash.Spaced()))
                continue;
            // The en dash has the say in a text with both; a lone opening tag would embolden all of it.
            if (dash.Sign == HYPHEN.Sign && _input.contains(EN_DASH.Spaced()))
                continue;
            if (besideParentheses)
                KeepRemarksRegular(sentence, dash);
            _text.prepend("<b>").replace(dash.Spaced(), QString("</b> %1 ").arg(dash.ShownAs));
        }
    }

    void KeepRemarksRegular(const QString& sentence, const Dash& dash)
    {
        const QString term = Pattern(QString(R"(^.*?%1(?:\s|$))").arg(dash.Sign)).match(sentence).captured();
        _text.replace(term, QString(term).replace("(", "</b>(").replace(")", ")</b><b>"));
    }

    const QString _input;
    QString _text;
};

} // namespace

QString TextMeshFormatter(const QString& text)
{
    if (text.isEmpty())
        return "";
    static const QRegularExpression lineBreak(R"(\r\n|\r|\n)");
    return "<line-indent=2%>" + TermEmphasis(text).Apply().replace(lineBreak, "<br>");
}

} // namespace movra::scene::TextDescriptionFormat
