/*
 * Links clicks on parts and background to the camera, the selection and the outlines through Qt
 * connections. The functions keep no state of their own: each connects the objects it is given and
 * returns. Calling one twice for the same objects adds its lambda links a second time.
 */
#include "scene/modes/PartStudy.h"

#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/OutlineSwitcher.h"
#include "scene/parts/SelectionController.h"

namespace movra::scene {

void PartStudy::ReframeOnDoubleClick(OrvelCameraManager& camera)
{
    // The camera is also the context object, so Qt drops the link when the camera is destroyed and
    // the captured reference is not used after that.
    QObject::connect(&camera.CameraManipulationsHandler(), &CameraManipulationsHandler::DoubleClicked, &camera,
                     [&camera] { Spawn(&camera, camera.ResetFocusToModel()); });
}

void PartStudy::InitOutline(const ObjectCollidersController& colliders, SelectionController& selection,
                            OrvelCameraManager& camera)
{
    // Parts are prepared before the signals are connected, so the first click already finds them
    // ready for outlining.
    for (const CourseMesh* part : colliders.CourseMeshes())
        OutlineSwitcher::InitializeOutlinables(part->AssociatedObjects);

    // A click only switches an outline on. Switching it off rests on Deselected, including for the
    // part selected before.
    QObject::connect(&selection, &SelectionController::SelectableClicked, &camera,
                     [](const CourseMesh* part) { OutlineSwitcher::SetOutlineEnabled(part->AssociatedObjects, true); });
    QObject::connect(&selection, &SelectionController::Deselected, &camera, [](const CourseMesh* part) {
        OutlineSwitcher::SetOutlineEnabled(part->AssociatedObjects, false);
    });
    QObject::connect(&camera.CameraManipulationsHandler(), &CameraManipulationsHandler::BackgroundClicked, &selection,
                     &SelectionController::ResetSelection);
}

void PartStudy::LookAtDoubleClickedParts(SelectionController& selection, OrvelCameraManager& camera)
{
    // The camera goes to the node that the signal reports, not to the part's whole set of
    // associated objects.
    QObject::connect(&selection, &SelectionController::SelectableDoubleClicked, &camera,
                     [&camera](const CourseMesh*, Node* object) { Spawn(&camera, camera.LookAt(object)); });
}

} // namespace movra::scene
