/*
 * Fades an item in or out over half a second, while its input is switched at once.
 */
#include "scene/toolbars/SmoothShow.h"

#include "platform/runtime/Tween.h"

#include <QQuickItem>

namespace movra::scene {

void SmoothShow::Show(bool value)
{
    Item()->setEnabled(value);
    // Ends a fade that is still running, so that two tweens do not compete for the opacity.
    _fade.Kill();
    _fade = Tween::Property(Item(), "opacity", value ? 1 : 0, 500ms);
}

} // namespace movra::scene
