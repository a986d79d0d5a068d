#pragma once

#include "slides/model/PresentationData.h"

#include <QPointer>

#include <optional>

namespace movra::content {
class LoadedCoursesState;
}
namespace movra::scene {
class OrvelCameraManager;
}
namespace movra::study {
class IAutoAssembler;
class IManualAssembly;
} // namespace movra::study

namespace movra::slides {

/// Records into the current slide what the user does to the camera and the model, while playing too.
class SlidesEditor : public QObject
{
    Q_OBJECT
public:
    SlidesEditor(study::IManualAssembly& manualAssembly, study::IAutoAssembler& autoAssembler);

    /// Comes before the player's `Init`. An empty presentation gets its first slide.
    void Init(const content::LoadedCoursesState& course, PresentationPtr presentation);
    void Dispose();

    /// Editing rather than playing.
    bool IsActive() const { return _isActive; }
    /// Either way the presentation goes to its first slide.
    void SetIsActive(bool isActive);

    /// Records the camera and every active object of the model.
    void SaveSnapshot(int index, const SlidePtr& slide);

signals:
    /// At every assignment, changed or not.
    void EditorEnabled(bool isEditing);

private:
    void Bind(scene::OrvelCameraManager& cameraManager);
    void Record(const Node* object);
    void OnCameraTransitionOver();
    void OnAssemblingEnd();

    study::IManualAssembly& _manualAssembly;
    study::IAutoAssembler& _autoAssembler;
    PresentationPtr _presentation;
    QPointer<Node> _model;
    QPointer<Node> _camera;
    bool _isActive = false;
    bool _isTransitionOfCurrentSlide = false;
    std::optional<int> _assemblyStartIndex;
    std::unique_ptr<QObject> _listener;
};

} // namespace movra::slides
