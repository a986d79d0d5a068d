#pragma once

#include "guidance/tutorials/ITutorialStep.h"
#include "platform/runtime/Task.h"
#include "ui/util/ObjectList.h"

namespace movra::scene {
class ContentStatusService;
class ModeStarter;
} // namespace movra::scene
namespace movra::catalog {
class CourseSelectionController;
}

namespace movra::guidance {

// The steps that ask nothing of the user.

class TutorialsService;

/// Shows `sceneObjects` and goes on. Each holds the learner's attention until it is hidden.
class ShowSceneObjectsStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> sceneObjects READ SceneObjects)

public:
    void Proceed(StepCallback finishCallback) override;

private:
    QQmlListProperty<QQuickItem> SceneObjects() { return _sceneObjects.Property(this); }

    ui::ObjectList<QQuickItem> _sceneObjects;
};

/// Waits for a fixed time.
class DelayStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double delayDurationInSec MEMBER _delayDurationInSec)

public:
    void Proceed(StepCallback finishCallback) override;

private:
    double _delayDurationInSec = 0;
};

/// Brings the catalogue back to all its courses, shown from the top. The controls are given by their names.
class ResetMainMenuFiltersTutorialStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)
    Q_PROPERTY(QString librariesDropdown MEMBER _librariesDropdown)
    Q_PROPERTY(QStringList filtrationToggles MEMBER _filtrationToggles)
    Q_PROPERTY(QString searchField MEMBER _searchField)

public:
    void Inject(catalog::CourseSelectionController& controller) { _selectionController = &controller; }
    void Proceed(StepCallback finishCallback) override;

private:
    catalog::CourseSelectionController* _selectionController = nullptr;
    QString _librariesDropdown;
    QStringList _filtrationToggles;
    QString _searchField;
};

/// Waits until the download status of every course is known; a failure ends the run here.
class ContentStatusInitStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)

public:
    void Inject(scene::ContentStatusService& statusService) { _statusService = &statusService; }
    void Proceed(StepCallback finishCallback) override;

private:
    scene::ContentStatusService* _statusService = nullptr;
};

/// Waits for the course to load. It must be the first step of a course scene, or the load is over before it listens.
class WaitForModeLoadingStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)

public:
    void Inject(scene::ModeStarter& modeStarter) { _modeStarter = &modeStarter; }
    void Proceed(StepCallback finishCallback) override;

private:
    scene::ModeStarter* _modeStarter = nullptr;
};

/// Waits until the catalogue has shown a course, which may have been before this step's turn.
class WaitUntilCoursesLoaded : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)

public:
    void Inject(catalog::CourseSelectionController& selectionController);
    void Proceed(StepCallback finishCallback) override;

private:
    bool _areCoursesLoaded = false;
};

/// Records the tutorial as completed. Steps after it never run.
class FinishStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)

public:
    void Inject(TutorialsService& tutorialsService) { _tutorialsService = &tutorialsService; }
    void Proceed(StepCallback) override;

private:
    TutorialsService* _tutorialsService = nullptr;
};

} // namespace movra::guidance
