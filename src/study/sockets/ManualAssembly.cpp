/*
 * Gives the objects of the course's parts a socket each and then treats the sockets as one group.
 * Initialize fills the list that the other methods loop over, and Adopt leads the signals of each
 * socket back here. Releases refresh the course's assembled flag, and the drags of single parts
 * are merged into one start and one end event for the whole application.
 */
#include "study/sockets/ManualAssembly.h"

#include "platform/runtime/Async.h"
#include "scene/parts/ObjectCollidersController.h"
#include "study/sockets/ManualAssemblyConfig.h"
#include "study/sockets/SocketController.h"

namespace movra::study {

// The static object is made on the first call and shared by all instances, so a listener can
// connect before any scene has a manual assembly.
ManualAssemblyEvents& ManualAssembly::Events()
{
    static ManualAssemblyEvents events;
    return events;
}

Task<> ManualAssembly::Initialize(const scene::ObjectCollidersController& collidersController,
                                  std::shared_ptr<content::LoadedCoursesState> coursesState)
{
    _loadedCoursesState = coursesState;
    const ManualAssemblyConfig config = ManualAssemblyConfig::Load();
    auto* camera = coursesState->CameraRoot->GetComponentInChildren<Camera>();
    for (const scene::CourseMesh* part : collidersController.CourseMeshes()) {
        for (Node* object : part->AssociatedObjects) {
            auto* socket = object->AddComponent<SocketController>();
            socket->Init(config.socketShader, camera);
            Adopt(socket);
        }
    }
    co_return;
}

void ManualAssembly::Adopt(SocketController* socket)
{
    connect(socket, &SocketController::GrabbedStateChanged, this, &ManualAssembly::OnSocketStateChange);
    connect(socket, &SocketController::OnMovementStartEvent, this, [this, socket] { OnModelDraggedStart(socket); });
    connect(socket, &SocketController::OnMovementEndEvent, this, [this, socket] { OnModelDraggedEnd(socket); });
    _socketControllers.push_back(socket);
}

bool ManualAssembly::EnabledPartsInPlace() const
{
    // A disabled socket cannot hold up the result, and an empty list counts as in place.
    return std::ranges::all_of(
        _socketControllers, [](const SocketController* socket) { return socket->IsInPlace() || !socket->IsEnabled(); });
}

void ManualAssembly::EnableHintMode(bool enable)
{
    for (SocketController* socket : _socketControllers)
        socket->EnableHintMode(enable);
}

void ManualAssembly::SetEnabledManualAssembly(bool isOn)
{
    // Switching off in the middle of a drag stops the part from following the pointer, but the end
    // of that drag is still handled, because the gesture remembers its mode.
    for (SocketController* socket : _socketControllers)
        socket->SwitchManipulationMode(isOn ? ManipulationMode::Drag : ManipulationMode::Disabled);
}

void ManualAssembly::SetSocketIsAttached(bool isAttached)
{
    for (SocketController* socket : _socketControllers)
        socket->SetIsAttachedState(isAttached);
}

Task<> ManualAssembly::ResetSocketPositions()
{
    // Sorts a copy, so that SocketControllers keeps the order of the parts. A parent that wrote
    // its pose after its child would carry the child off again; depths 2, 0, 1 therefore start as
    // 0, 1, 2.
    std::vector<SocketController*> parentsFirst = _socketControllers;
    std::ranges::stable_sort(parentsFirst, {},
                             [](const SocketController* socket) { return socket->GetNode()->Depth(); });
    for (SocketController* socket : parentsFirst)
        socket->StartSnapAnimation(true);
    return Delay(SocketController::SNAP_DURATION);
}

void ManualAssembly::Dispose()
{
    _socketControllers.clear();
    // A scene that closes in the middle of a drag must not leave the application thinking that a part moves.
    if (!std::exchange(_movingSockets, {}).empty())
        emit Events().OnManualAssemblyMovementEnd();
}

void ManualAssembly::OnSocketStateChange(Node* part, bool isGrabbed)
{
    // The flag is refreshed before the signal goes on, so listeners find it up to date. A grab
    // leaves it alone until the release.
    if (!isGrabbed)
        _loadedCoursesState->SetIsModelAssembled(EnabledPartsInPlace());
    emit StateChanged(part, isGrabbed);
}

void ManualAssembly::OnModelDraggedStart(SocketController* socket)
{
    // With two parts held at once, the start goes out for the first grab and the end for the last
    // release.
    if (_movingSockets.empty())
        emit Events().OnManualAssemblyMovementStart();
    _movingSockets.push_back(socket);
}

void ManualAssembly::OnModelDraggedEnd(SocketController* socket)
{
    std::erase(_movingSockets, socket);
    if (_movingSockets.empty())
        emit Events().OnManualAssemblyMovementEnd();
}

} // namespace movra::study
