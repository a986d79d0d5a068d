/*
 * Keeps the user's tutorial progress and runs at most one tutorial at a time. Init loads the
 * catalogue and starts reading the progress, and a flag tells waiting coroutines when that is
 * over. StartTutorial hands the steps to a new controller; finishing or skipping then stops it,
 * records the outcome, announces it and saves. A further start under the current name replaces
 * just the controller, so one tutorial can go on with the steps of another starter.
 */
#include "guidance/tutorials/TutorialsService.h"

#include "core/files/DirectoryPath.h"
#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "guidance/tutorials/TutorialController.h"
#include "platform/runtime/Ownership.h"
#include "platform/system/Files.h"

namespace movra::guidance {

using core::FileHandler;
using core::Log;

void TutorialsService::Init()
{
    TutorialsConfig = TutorialsConfig::Load();
    Spawn(this, LoadFinishedTutorials());
}

Task<> TutorialsService::LoadFinishedTutorials()
{
    _isTutorialProgressLoaded = false;
    try {
        const QString path = _directoryPath.TutorialsProgress();
        const QString text = co_await FileHandler::ReadTextFileAsync(path);
        _tutorialsProgress = ParseJson(text.toUtf8(), path).get<TutorialsProgress>();
    } catch (const std::exception& failure) {
        // A first start has no progress yet, which is no fault.
        if (dynamic_cast<const FileNotFoundError*>(&failure))
            Log::Print(failure.what());
        else
            Log::PrintWarning(QString(failure.what()) + "; the tutorials start over");
        Log::Print("Tutorials progress is not loaded!");
        _tutorialsProgress = {};
    }
    // Set after a failure too, or whoever waits for the progress would wait forever.
    _isTutorialProgressLoaded = true;
}

Task<> TutorialsService::SaveTutorialsProgress()
{
    try {
        co_await FileHandler::WriteTextFileAsync(_directoryPath.TutorialsProgress(), WriteJson(_tutorialsProgress));
    } catch (const std::exception& failure) {
        // What is in memory is written again with the next change.
        Log::PrintWarning(QString("Tutorials progress is not saved: ") + failure.what());
    }
}

TutorialStates TutorialsService::GetTutorialsProgress(const QString& tutorialName) const
{
    const auto entry = _tutorialsProgress.Tutorials.find(tutorialName);
    // A tutorial without an entry counts as not played.
    return entry == _tutorialsProgress.Tutorials.end() ? TutorialStates::NotPlayed : entry->second.State;
}

bool TutorialsService::ShouldStartTutorial(const QString& tutorialName, bool isAutostart) const
{
    // While a tutorial is active, only starters of the same name may run, whatever their autostart
    // flag or the recorded state. That carries a tutorial on into the next scene and keeps others
    // from breaking in.
    if (_isAnyTutorialActive)
        return tutorialName == _currentTutorial.Name;
    return isAutostart && GetTutorialsProgress(tutorialName) == TutorialStates::NotPlayed;
}

void TutorialsService::StartTutorial(const QString& tutorialName, TutorialSteps tutorialSteps)
{
    // Has to happen while the current tutorial is still the old one, because the skip is recorded
    // under its name. Under the same name nothing is skipped.
    if (tutorialName != _currentTutorial.Name)
        SkipCurrentTutorial();
    StopController();
    // Cleared before the lookup, so that an unknown name throws with no tutorial left active.
    _isAnyTutorialActive = false;

    const auto data = std::ranges::find(TutorialsConfig.Tutorials, tutorialName, &TutorialData::Name);
    if (data == TutorialsConfig.Tutorials.end())
        throw Error("Unknown tutorial exception: " + tutorialName);
    _currentTutorial = *data;
    _isAnyTutorialActive = true;
    // Leaves an existing entry alone: a completed tutorial that is replayed stays completed until
    // this run is finished or skipped.
    _tutorialsProgress.Tutorials.try_emplace(tutorialName, TutorialProgressState{*data});

    _tutorialController = new TutorialController(*data, std::move(tutorialSteps), this);
    // Runs after the members are set, since a first step may finish the tutorial within this call
    // and StopController must then find the controller.
    _tutorialController->ExecuteTutorialSteps();
}

void TutorialsService::SkipCurrentTutorial()
{
    // Reading and clearing the flag in one step makes a repeated call do nothing, so an outcome is
    // recorded once per run.
    if (!std::exchange(_isAnyTutorialActive, false))
        return;
    StopController();
    const TutorialProgressState entry = Record(TutorialStates::Skipped);
    Log::Print(_currentTutorial.Name + " tutorial was skipped!");
    emit TutorialStateChanged(entry);
    Spawn(this, SaveTutorialsProgress());
}

void TutorialsService::SetTutorialFinished()
{
    if (!std::exchange(_isAnyTutorialActive, false))
        return;
    // The finish step never calls back, and would hold the learner's attention as long as its scene lasts.
    StopController();
    const TutorialProgressState entry = Record(TutorialStates::Completed);
    Log::Print("Tutorial " + _currentTutorial.Name + " is finished!");
    Spawn(this, SaveTutorialsProgress());
    emit TutorialStateChanged(entry);
}

TutorialProgressState TutorialsService::Record(TutorialStates state)
{
    // Overwrites any earlier state and returns a copy, which stays the same for listeners even if
    // the map changes meanwhile.
    return _tutorialsProgress.Tutorials[_currentTutorial.Name] = {_currentTutorial, state};
}

void TutorialsService::StopController()
{
    // The member is cleared first, so a nested call made while the step is being skipped finds
    // nothing to stop.
    if (TutorialController* controller = std::exchange(_tutorialController, nullptr)) {
        controller->Stop();
        Destroy(controller);
    }
}

} // namespace movra::guidance
