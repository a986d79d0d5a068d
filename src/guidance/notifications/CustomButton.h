#pragma once

#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra::guidance {

/// Gives the button that it is declared in a label and an action.
class CustomButton : public ui::ComponentOn<ui::Button>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY Changed)

public:
    void Init(const QString& text, std::function<void()> action)
    {
        _text = text;
        connect(&Own(), &ui::Button::Clicked, this, [action = std::move(action)] { Guarded(action); });
        emit Changed();
    }

private:
    QString _text;
};

} // namespace movra::guidance
