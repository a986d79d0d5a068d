/*
 * Projects the target's position through the main camera of its world on each late tick; without a
 * target or a camera the item stays where it was.
 */
#include "ui/lists/FollowTransformOnScreen.h"

#include "platform/stage/Stage.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

namespace movra::ui {

FollowTransformOnScreen::FollowTransformOnScreen() = default;
FollowTransformOnScreen::~FollowTransformOnScreen() = default;

void FollowTransformOnScreen::Init(Node* target)
{
    _target = target;
}

void FollowTransformOnScreen::LateTick()
{
    const Camera* const camera = _target ? _target->GetWorld().MainCamera() : nullptr;
    if (!camera)
        return;
    const Vec3 screen = camera->WorldToScreenPoint(_target->Position());
    // The position is that of the top left corner, so a 100 by 40 item over the point (300, 200)
    // goes to (250, 180).
    Item()->setPosition(Stage::Of(this)->FromScreen(Item()->parentItem(), {screen.x, screen.y})
                        - Item()->boundingRect().center());
}

} // namespace movra::ui
