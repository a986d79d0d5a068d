/*
 * Turns spans in braces into coloured link markup and runs the action that belongs to a clicked
 * link.
 */
#include "ui/text/HyperText.h"

#include "ui/theme/Theme.h"

namespace movra::ui {

namespace {

QString WithLinks(const QString& text, std::size_t count)
{
    const QString argb = Theme::Interactive().name(QColor::HexArgb).toUpper();
    // Qt names the colour as #AARRGGBB but the markup wants the alpha last, so "#FF2060C0" becomes
    // "2060C0FF".
    const QString opening = "<color=#" + argb.mid(3) + argb.mid(1, 2) + "><link>";
    QString result;
    qsizetype position = 0;
    for (std::size_t span = 0; span < count; ++span) {
        const qsizetype open = text.indexOf('{', position);
        const qsizetype close = text.indexOf('}', position);
        // Also covers a missing closing brace, whose position is -1. The untouched text is
        // returned, without the spans converted so far.
        if (open < 0 || close < open)
            return text;
        result +=
            text.mid(position, open - position) + opening + text.mid(open + 1, close - open - 1) + "</link></color>";
        position = close + 1;
    }
    // Braces beyond the last action stay as text: with one action, "{a} or {b}" links only "a".
    return result + text.mid(position);
}

} // namespace

void HyperText::ConvertToHyperText(const QString& text, Actions actions)
{
    _actions = std::move(actions);
    _markup = WithLinks(text, _actions.size());
    emit Changed();
}

void HyperText::ActivateLink(int number)
{
    // A copy, since the action may give this label another text.
    if (number >= 0 && number < std::ssize(_actions) && _actions[number])
        Guarded(std::function(_actions[number]));
}

} // namespace movra::ui
