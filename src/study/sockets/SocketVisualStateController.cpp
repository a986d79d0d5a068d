/*
 * Keeps a copy of the part at its home pose and switches its colour and visibility. Init replaces
 * an earlier copy and leaves the new one hidden, and letting go of the left button deletes it. The
 * copy's renderers share one material, so a single write recolours the whole ghost.
 */
#include "study/sockets/SocketVisualStateController.h"

#include "platform/runtime/Ownership.h"
#include "platform/world/Renderer.h"

namespace movra::study {

namespace {

const Rgba MAGENTA{1, 0, 1, 1};
const Rgba GREEN{0, 1, 0, 1};

} // namespace

void SocketVisualStateController::Init(Material::Shading shader, const Vec3& position, const Quat& rotation)
{
    DeleteCloneObject();
    // Placed beside the part and not under it, or the ghost would move along with the drag.
    _socketInstance = GetNode()->Clone(GetNode()->Parent());
    _socketInstance->SetPosition(position);
    _socketInstance->SetRotation(rotation);

    _socketMaterial = Material::Ghost(MAGENTA);
    _socketMaterial->shading = shader;
    for (Renderer* renderer : _socketInstance->GetComponentsInChildren<Renderer>()) {
        // A renderer with three slots gets the material three times, and one with none still gets
        // it once.
        const std::size_t slotCount = std::max<std::size_t>(renderer->SharedMaterials().size(), 1);
        renderer->SetSharedMaterials(std::vector(slotCount, _socketMaterial));
    }
    ShowGhost(false);
}

void SocketVisualStateController::SwitchSocketVisualState(SocketVisualState state)
{
    if (state == _visualState || !_socketInstance)
        return;
    _visualState = state;
    _socketMaterial->color = state == SocketVisualState::Overlapping ? GREEN : MAGENTA;
    ShowGhost(state != SocketVisualState::Hidden);
}

void SocketVisualStateController::DeleteCloneObject()
{
    // The next ghost starts hidden, so the state must say so; otherwise a switch to Visible could
    // pass for a repeat and be skipped.
    _visualState = SocketVisualState::Hidden;
    if (!_socketInstance)
        return;
    _socketInstance->SetActive(false);
    Destroy(std::exchange(_socketInstance, nullptr));
}

void SocketVisualStateController::OnPointerUp(const PointerEvent& event)
{
    if (event.Button == Qt::LeftButton)
        DeleteCloneObject();
}

void SocketVisualStateController::ShowGhost(bool isShown)
{
    for (Renderer* renderer : _socketInstance->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(isShown);
}

} // namespace movra::study
