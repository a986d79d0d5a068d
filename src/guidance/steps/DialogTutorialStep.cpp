/*
 * Puts a tutorial message in a window and turns the way it ends into going on or skipping.
 * `_callback` marks a showing as still open: going on or closing from code empties it, so a close
 * signal that follows does nothing. A new `Proceed` ends the former showing before it opens its
 * own.
 */
#include "guidance/steps/DialogTutorialStep.h"

#include "core/texts/TextFieldData.h"
#include "guidance/tutorials/TutorialsService.h"
#include "ui/message/CustomWindow.h"

namespace movra::guidance {

using core::TextFieldData;

void DialogTutorialStep::Inject(ui::WindowFactory& windowFactory, TutorialsService& tutorialsService)
{
    _windowFactory = &windowFactory;
    _tutorialsService = &tutorialsService;
    connect(_tutorialsService, &TutorialsService::TutorialStateChanged, this, &DialogTutorialStep::CloseBox);
}

void DialogTutorialStep::Proceed(StepCallback finishCallback)
{
    CloseBox();
    _callback = std::move(finishCallback);
    // The box keeps this handler and may outlive the step, so the step is held weakly.
    const auto goOn = [step = QPointer(this)] {
        if (step)
            step->GoOn();
    };
    _box = ui::CreateCustomWindow(
        *_windowFactory,
        {.Title = TextFieldData::GetText(_titleTextCode),
         .Text = TextFieldData::GetText(_messageTextCode),
         .Buttons = {{.Label = TextFieldData::GetText(_buttonTextCode), .MainButton = true, .OnClick = goOn}},
         .HasCloseButton = true});
    connect(_box, &ui::IWindow::OnClose, this, &DialogTutorialStep::OnBoxClosed, Qt::SingleShotConnection);
}

void DialogTutorialStep::GoOn()
{
    if (const StepCallback callback = std::exchange(_callback, nullptr))
        callback();
}

void DialogTutorialStep::OnBoxClosed()
{
    if (_callback && _closeButtonSkipsTutorial)
        _tutorialsService->SkipCurrentTutorial();
    else
        GoOn();
}

void DialogTutorialStep::CloseBox()
{
    // Emptied before `Close`, or `OnBoxClosed` would take this for the user's own closing and go
    // on or skip.
    _callback = nullptr;
    if (_box && !_box->IsClosing())
        _box->Close();
}

} // namespace movra::guidance
