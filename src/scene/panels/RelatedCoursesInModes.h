#pragma once

#include "core/courses/CourseData.h"
#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

#include <QQuickItem>

namespace movra::scene {

class ModeStarter;

/// A list of the courses that go with a course.
class IRelatedCoursesView
{
public:
    virtual ~IRelatedCoursesView() = default;

    virtual Task<> Init(core::CoursePtr course) = 0;
    virtual bool IsListEmpty() const = 0;
};

/// Fills the related courses of the open course, and offers their toggle when there are any.
class RelatedCoursesInModes : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    /// An IRelatedCoursesView.
    Q_PROPERTY(QObject* relatedCoursesView MEMBER _relatedCoursesView)
    Q_PROPERTY(QQuickItem* toggleObject MEMBER _toggleObject)

public:
    void Inject(ModeStarter& modeStarter) { _modeStarter = &modeStarter; }

private:
    void Awake() override;
    Task<> Fill(core::CoursePtr course);

    ModeStarter* _modeStarter = nullptr;
    QObject* _relatedCoursesView = nullptr;
    QQuickItem* _toggleObject = nullptr;
};

} // namespace movra::scene
