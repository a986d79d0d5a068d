#pragma once

#include "platform/stage/Component.h"

#include <QQuickItem>

namespace movra::catalog {
class CoursesScrollerController;
}

namespace movra::guidance {

/// The main menu's grid; throws in any other scene.
catalog::CoursesScrollerController& CourseGrid(const QObject& asker);

/// Names the control that a composite step points at.
class ITargetRetrieve : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// May be null.
    virtual QQuickItem* GetTarget() = 0;
    /// Forgets what `GetTarget` has chosen.
    virtual void Reset() {}
};

/// The control whose name is `target`, while it is on screen.
class StaticTargetRetrieve : public ITargetRetrieve
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target MEMBER _target)

public:
    QQuickItem* GetTarget() override;

private:
    QString _target;
};

/// The global bar's switch between working online and offline.
class GetGlobalButtonOfflineTarget : public ITargetRetrieve
{
    Q_OBJECT
    QML_ELEMENT

public:
    QQuickItem* GetTarget() override;
};

/// The first tile in view whose course can have slides; throws when there is none.
class GetCourseForPresentation : public ITargetRetrieve
{
    Q_OBJECT
    QML_ELEMENT

public:
    QQuickItem* GetTarget() override;
};

/// A tile of a random row in view, if possible of a course that is not on the device, with its download hint open.
class GetNotDownloadedCourseView : public ITargetRetrieve
{
    Q_OBJECT
    QML_ELEMENT

public:
    QQuickItem* GetTarget() override;
    void Reset() override { _cachedTarget = nullptr; }

private:
    QPointer<QQuickItem> _cachedTarget;
};

} // namespace movra::guidance
