#pragma once

#include "platform/input/Input.h"

#include <QHash>
#include <QSet>

namespace movra {

/// The state behind the `Input` queries. Only the input layer writes it.
struct InputFrame
{
    /// What is held, and what changed during this frame.
    template <typename Set> struct Switches
    {
        Set Held{};
        Set Pressed{};
        Set Released{};
    };

    Switches<QSet<int>> Keys;
    /// Presses that have arrived and show in a later frame, by key.
    QHash<int, int> KeyPressesWaiting;
    Switches<Qt::MouseButtons> Buttons;
    bool LeftControlHeld = false;
    QPointF MousePosition;
    QPointF MouseDelta;
    /// When a button last changed, in real seconds.
    double ButtonTime = 0;
    bool PressedOnInterface = false;
    double Scroll = 0;
    std::vector<Touch> Touches;
    QSize ScreenSize{1280, 720};

    static InputFrame& Current();

    /// Forgets what lasts for one frame only.
    void Age();
};

} // namespace movra
