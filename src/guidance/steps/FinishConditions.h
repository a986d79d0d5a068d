#pragma once

#include "guidance/tutorials/ITutorialStep.h"
#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::ui {
class WindowFactory;
}
namespace movra::content {
class ConnectivityManager;
}
namespace movra::slides {
class SlidesLoader;
}
namespace movra::catalog {
class CoursesDownloadQueue;
}

namespace movra::guidance {

/// Watches for the action that ends a composite step. Controls are given by name, and looked up at `Init`.
class IStepFinishCondition : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Calls back once, when the action has happened.
    void Init(StepCallback finishStepCallback);
    /// Stops watching and drops the callback.
    void Reset();

protected:
    /// Gives the connection that is ended when the watching stops.
    virtual QMetaObject::Connection Watch() = 0;

    void Finish();
    void FinishInASecond();

private:
    StepCallback _callback;
    QMetaObject::Connection _watch;
};

/// The button is clicked.
class ButtonClickedCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString button MEMBER _button)

    QMetaObject::Connection Watch() override;

    QString _button;
};

/// The toggle is switched, on or off.
class ToggleClickedCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString toggle MEMBER _toggle)

    QMetaObject::Connection Watch() override;

    QString _toggle;
};

/// The toggle is switched on.
class PresentationTabOpenedCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tabToggle MEMBER _tabToggle)

    QMetaObject::Connection Watch() override;

    QString _tabToggle;
};

/// The handle begins to move.
class OnObjectDraggedFinishCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draggableObject MEMBER _draggableObject)

    QMetaObject::Connection Watch() override;

    QString _draggableObject;
};

/// A course's window opens.
class OpenCourseWindowFinishCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(IStepFinishCondition)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

private:
    QMetaObject::Connection Watch() override;

    ui::WindowFactory* _windowFactory = nullptr;
};

/// A slide of the open presentation is edited, and has a whole question.
class QuestionAddedFinishCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(IStepFinishCondition)

public:
    void Inject(slides::SlidesLoader& slidesLoader) { _slidesLoader = &slidesLoader; }

private:
    QMetaObject::Connection Watch() override;

    slides::SlidesLoader* _slidesLoader = nullptr;
};

/// The connection comes up, or has been there for a second.
class ConnectToInternetFinishCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(IStepFinishCondition)

public:
    void Inject(content::ConnectivityManager& connectivityManager) { _connectivityManager = &connectivityManager; }

private:
    QMetaObject::Connection Watch() override;

    content::ConnectivityManager* _connectivityManager = nullptr;
};

/// Base of the conditions on the download queue.
class DownloadQueueCondition : public IStepFinishCondition
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(IStepFinishCondition)

public:
    void Inject(catalog::CoursesDownloadQueue& queue) { _queue = &queue; }

protected:
    catalog::CoursesDownloadQueue* _queue = nullptr;
};

/// A course is added to the download queue.
class CourseDownloadFinishCondition : public DownloadQueueCondition
{
    Q_OBJECT
    QML_ELEMENT

    QMetaObject::Connection Watch() override;
};

/// A download ended a second ago.
class WaitForDownloadFinishCondition : public DownloadQueueCondition
{
    Q_OBJECT
    QML_ELEMENT

    QMetaObject::Connection Watch() override;
};

} // namespace movra::guidance
