/*
 * Turns a click on either of two buttons into one signal that carries the chosen regime.
 */
#pragma once

#include "ui/controls/Button.h"

namespace movra::classroom {

/// Two buttons: a quiz alone, or with the class.
class RegimeSelection : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* single MEMBER _single)
    Q_PROPERTY(movra::ui::Button* multiplayer MEMBER _multiplayer)

public:
    // Neither button gives None.
    enum class Regime { Single, Multiplayer, None };

    // Public, so other code can make the choice without a click.
    void Choose(Regime regime) { emit OnRegimeChoose(regime); }

signals:
    void OnRegimeChoose(movra::classroom::RegimeSelection::Regime regime);

protected:
    void Awake() override
    {
        // Both buttons must be set before this runs, since they are used unchecked.
        connect(_single, &ui::Button::Clicked, this, [this] { Choose(Regime::Single); });
        connect(_multiplayer, &ui::Button::Clicked, this, [this] { Choose(Regime::Multiplayer); });
    }

private:
    ui::Button* _single = nullptr;
    ui::Button* _multiplayer = nullptr;
};

} // namespace movra::classroom
