#include "guidance/tutorials/TutorialStarter.h"

#include "core/log/Log.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Async.h"
#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

void TutorialStarter::Inject(TutorialsService& tutorialsService, ui::WindowFactory& windowFactory)
{
    _tutorialsService = &tutorialsService;
    _windowFactory = &windowFactory;
}

Task<> TutorialStarter::StartIfDue()
{
    // Without the progress, a finished tutorial would count as new.
    co_await WaitUntil([this] { return _tutorialsService->IsTutorialProgressLoaded(); });
    if (_tutorialsService->ShouldStartTutorial(_tutorialName, _autostart))
        StartTutorial();
}

void TutorialStarter::StartTutorial()
{
    core::Log::Print("Starting tutorial - " + _tutorialName);
    TutorialSteps steps;
    for (QQuickItem* child : childItems()) {
        auto* step = qobject_cast<ITutorialStep*>(child);
        if (!step)
            throw Error(
                QString("%1 in the tutorial %2 is no step").arg(child->metaObject()->className(), _tutorialName));
        steps.emplace_back(step);
    }
    // First, or an earlier run would take the closing of its message box for the user's answer.
    _tutorialsService->StopController();
    _windowFactory->CloseAllActiveWindows();
    _tutorialsService->StartTutorial(_tutorialName, std::move(steps));
}

} // namespace movra::guidance
