#pragma once

#include "guidance/tutorials/ITutorialStep.h"
#include "guidance/tutorials/TutorialRecords.h"
#include "platform/runtime/Task.h"

namespace movra::core {
class DirectoryPath;
}

namespace movra::guidance {

class TutorialController;

/// Knows the active tutorial, decides whether one may start, runs it and stores how it ended.
class TutorialsService : public QObject
{
    Q_OBJECT

public:
    explicit TutorialsService(core::DirectoryPath& directoryPath) : _directoryPath(directoryPath) {}

    /// Loads the catalogue, and begins to load the progress.
    void Init();
    bool IsTutorialProgressLoaded() const { return _isTutorialProgressLoaded; }
    bool IsAnyTutorialActive() const { return _isAnyTutorialActive; }
    TutorialStates GetTutorialsProgress(const QString& tutorialName) const;

    /// The active tutorial goes on in every scene that has a part of it; otherwise only a new one starts by itself.
    bool ShouldStartTutorial(const QString& tutorialName, bool isAutostart) const;
    /// Skips another tutorial that is active. Throws for a name that the catalogue lacks.
    void StartTutorial(const QString& tutorialName, TutorialSteps tutorialSteps);
    /// Abandons the running step and records nothing; the tutorial stays active.
    void StopController();
    /// These two do nothing while no tutorial is active.
    void SkipCurrentTutorial();
    void SetTutorialFinished();

    guidance::TutorialsConfig TutorialsConfig;

signals:
    /// A tutorial was skipped or completed.
    void TutorialStateChanged(const movra::guidance::TutorialProgressState& state);

private:
    Task<> LoadFinishedTutorials();
    Task<> SaveTutorialsProgress();
    TutorialProgressState Record(TutorialStates state);

    core::DirectoryPath& _directoryPath;
    TutorialsProgress _tutorialsProgress;
    TutorialData _currentTutorial;
    TutorialController* _tutorialController = nullptr;
    bool _isAnyTutorialActive = false;
    bool _isTutorialProgressLoaded = false;
};

} // namespace movra::guidance
