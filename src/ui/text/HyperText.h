#pragma once

#include "platform/stage/Widget.h"

#include <functional>
#include <vector>

namespace movra::ui {

/// A text in which spans between "{" and "}" are links, each with an action of its own.
class HyperText : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HyperTextBase)
    Q_PROPERTY(QString markup READ GetMarkup NOTIFY Changed)

public:
    using Actions = std::vector<std::function<void()>>;

    /// Turns as many spans into links as there are actions. With too few spans, or braces out of order, there are no
    /// links.
    void ConvertToHyperText(const QString& text, Actions actions);
    const QString& GetMarkup() const { return _markup; }

    /// A click on a link; they are numbered from 0.
    Q_INVOKABLE void ActivateLink(int number);

private:
    QString _markup;
    Actions _actions;
};

} // namespace movra::ui
