#pragma once

#include "content/records/AdditionalSceneConfig.h"
#include "content/records/InteractiveAnimationsData.h"
#include "content/records/ObjectStructureData.h"
#include "core/courses/CourseData.h"
#include "platform/world/Node.h"

#include <QObject>
#include <QPointer>

namespace movra::content {

/// The course that is open in a course scene. The course loader fills it; a document the course lacks stays null.
class LoadedCoursesState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    core::CoursePtr CourseData;
    std::shared_ptr<ObjectStructureData> Objects;
    std::shared_ptr<InteractiveAnimationsData> InteractiveAnimations;
    std::shared_ptr<content::AdditionalSceneConfig> AdditionalSceneConfig;
    QPointer<Node> Model;
    QPointer<Node> CameraRoot;

    bool IsModelAssembled() const { return _isModelAssembled; }
    void SetIsModelAssembled(bool assembled);

    /// The step that the study view shows, or null.
    const AnimationFrameData* GetStudyFrameData() const;

signals:
    /// At every assignment, changed or not.
    void OnModelAssemblyChanged(bool assembled);

private:
    bool _isModelAssembled = true;
};

} // namespace movra::content
