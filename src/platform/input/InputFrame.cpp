/*
 * Keeps one process-wide frame of input state and ages it by clearing one-frame values, while held
 * keys, held buttons and unlifted touches carry over.
 */
#include "platform/input/InputFrame.h"

namespace movra {

InputFrame& InputFrame::Current()
{
    static InputFrame frame;
    return frame;
}

void InputFrame::Age()
{
    Keys = {.Held = Keys.Held};
    Buttons = {.Held = Buttons.Held};
    MouseDelta = {};
    Scroll = 0;
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
}

} // namespace movra
