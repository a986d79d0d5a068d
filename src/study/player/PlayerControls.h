#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"

namespace movra::study {

/// The previous, play and next controls of a player bar, for a view that steers something with them.
class PlayerControls : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerControlsBase)
    Q_PROPERTY(movra::ui::Button* previousButton MEMBER PreviousButton)
    Q_PROPERTY(movra::ui::Toggle* playPauseToggle MEMBER PlayPauseToggle)
    Q_PROPERTY(movra::ui::Button* nextButton MEMBER NextButton)

public:
    using Widget::Widget;

    ui::Button* PreviousButton = nullptr;
    /// On means playing.
    ui::Toggle* PlayPauseToggle = nullptr;
    ui::Button* NextButton = nullptr;
};

} // namespace movra::study
