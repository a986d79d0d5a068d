#pragma once

#include "study/annotations/AnnotationEntity.h"
#include "study/annotations/ReservedSpace.h"

#include <QStringList>

#include <functional>

namespace movra {
class Camera;
}

namespace movra::study {

/// Decides which annotations show and where: the five nearest on screen, pushed away from the model's centre and from
/// each other, unless something opaque hides their anchors.
class AnnotationLayout
{
public:
    /// Gives the room that an annotation's label takes, in screen pixels.
    using LabelSize = std::function<Vec2(AnnotationEntity&)>;

    /// The interface that would cover a label, in screen pixels.
    struct Controls
    {
        double topInset = 0;
        double bottomInset = 0;
        /// A label steps aside from these, towards the middle of the screen.
        std::vector<ReservedSpace> covers;
        /// How much of the room that it claims a label really fills.
        double drawnShare = 1;
    };

    explicit AnnotationLayout(LabelSize labelSize) : _labelSize(std::move(labelSize)) {}

    /// Sorts the entities from far to near and places them. `onlyLabels`, when given, alone says which are shown.
    void Update(std::vector<AnnotationEntity>& entities, const Camera& camera, Node* modelRoot,
                const QStringList* onlyLabels = nullptr);

    /// The model is measured anew in the next update.
    void ForgetModel() { _isModelMeasured = false; }

    void SetControls(Controls controls) { _controls = std::move(controls); }

private:
    void FollowModel(Node& modelRoot, const Camera& camera);
    void Place(AnnotationEntity& entity, const Camera& camera, const Vec2& labelSize) const;
    void MoveClear(AnnotationEntity& entity, const Vec2& labelSize, const std::vector<ReservedSpace>& taken) const;
    void StepAside(AnnotationEntity& entity, const Vec2& labelSize, const Vec2& screen) const;

    LabelSize _labelSize;
    bool _isModelMeasured = false;
    Vec3 _baseCenter{0};
    double _distanceBetweenCameraAndModel = 0;
    double _rootScale = 1;
    Controls _controls;
};

} // namespace movra::study
