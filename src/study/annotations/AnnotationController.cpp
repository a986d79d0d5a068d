/*
 * Announces a scene's parts as signals in a fixed order: restart, one label for each associated
 * object, then the camera manager. It keeps nothing, so listeners must be connected before
 * Initialize runs.
 */
#include "study/annotations/AnnotationController.h"

#include "scene/parts/ObjectCollidersController.h"

namespace movra::study {

void AnnotationController::Initialize(const scene::ObjectCollidersController& collidersController,
                                      scene::OrvelCameraManager* cameraManager)
{
    emit OnRestartEvent();
    for (const scene::CourseMesh* part : collidersController.CourseMeshes()) {
        for (Node* object : part->AssociatedObjects)
            emit OnAnnotationEntityAddEvent(object, part->Data.name, part->Data.linkId);
    }
    emit OnCameraManagerSetEvent(cameraManager);
}

} // namespace movra::study
