#pragma once

#include <QObject>

Q_MOC_INCLUDE("platform/world/Node.h")
Q_MOC_INCLUDE("scene/camera/OrvelCameraManager.h")

namespace movra {
class Node;
}

namespace movra::scene {
class ObjectCollidersController;
class OrvelCameraManager;
} // namespace movra::scene

namespace movra::study {

/// Tells the scene's annotation view what to label and when.
class AnnotationController : public QObject
{
    Q_OBJECT

public:
    /// Starts afresh with one label for each object of each part.
    void Initialize(const scene::ObjectCollidersController& collidersController,
                    scene::OrvelCameraManager* cameraManager);

    void EnableAnnotation(bool enable) { emit OnAnnotationEnabledEvent(enable); }

    /// Shows only the labels named with `EnableAnnotationWithLabel`, and those whatever hides their parts.
    void EnableSpecificAnnotations(bool enable) { emit OnSpecificAnnotaionsEnabledEvent(enable); }
    void EnableAnnotationWithLabel(const QString& label) { emit OnSpecificAnnotationEnableEvent(label); }

signals:
    void OnAnnotationEntityAddEvent(movra::Node* object, const QString& name, const QString& linkedUnitId);
    void OnCameraManagerSetEvent(movra::scene::OrvelCameraManager* cameraManager);
    void OnAnnotationEnabledEvent(bool enable);
    void OnSpecificAnnotaionsEnabledEvent(bool enable);
    void OnSpecificAnnotationEnableEvent(const QString& label);
    void OnRestartEvent();
};

} // namespace movra::study
