/*
 * Ties the test toggle to the window that offers the exercises and to the exercises themselves.
 * Switching the toggle on opens the window, the choice made there begins an exercise, and the end
 * of that exercise switches the toggle off. Cancelling asks first and then ends the exercise,
 * which leads down the same path.
 */
#include "exercises/session/TrialToggle.h"

#include "core/scenes/SceneLoader.h"
#include "exercises/quiz/CancelQuestion.h"

namespace movra::exercises {

using TrialType = TrialWindow::TrialType;

void TrialToggle::Inject(ui::WindowFactory& windowFactory, core::SceneLoader& sceneLoader)
{
    _windowFactory = &windowFactory;
    _sceneLoader = &sceneLoader;
}

void TrialToggle::Start()
{
    connect(_toggle, &ui::Toggle::ValueChanged, this, &TrialToggle::ValueChanged);
    connect(&Trial::Events(), &TrialEvents::OnEnd, this, &TrialToggle::TrialEnded);
    connect(_cancelTrial, &ui::Button::Clicked, this, &TrialToggle::CancelTrialClick);
    connect(_sceneLoader, &core::SceneLoader::OnModeSceneClose, this, &TrialToggle::OnModeSceneClosing);
}

void TrialToggle::ValueChanged(bool isOn)
{
    // Switching off needs no work here; it also follows from the end of an exercise or from a
    // choice of none.
    if (!isOn)
        return;
    _trialWindow = CreateTrialWindow(*_windowFactory);
    // Unique, so that a window handed out a second time would not report one choice twice.
    connect(_trialWindow, &TrialWindow::OnTrialChoose, this, &TrialToggle::TrialChosen, Qt::UniqueConnection);
    _trialWindow->SetAssemblyButtonEnabled(_trialAssembly->IsCourseEligible());
}

void TrialToggle::TrialChosen(TrialType type)
{
    // Forgotten before the exercise begins, so a later close of the scene leaves this window
    // alone.
    _trialWindow.clear();
    _activeTrial = TrialOf(type);
    // Without an exercise no end event will come, so the toggle has to be reset here.
    if (_activeTrial)
        _activeTrial->Begin();
    else
        _toggle->SetIsOn(false);
}

Trial* TrialToggle::TrialOf(TrialType type) const
{
    switch (type) {
    case TrialType::Assembly:
        return _trialAssembly;
    case TrialType::Select:
        return _trialSelect;
    case TrialType::Label:
        return _trialLabel;
    case TrialType::None:
        break;
    }
    return nullptr;
}

void TrialToggle::TrialEnded()
{
    _activeTrial = nullptr;
    _toggle->SetIsOn(false);
}

void TrialToggle::CancelTrialClick()
{
    AskToCancelTest(*_windowFactory, this, [this] {
        // The last piece may have glided home while the question was open.
        if (_activeTrial)
            _activeTrial->End();
    });
}

void TrialToggle::OnModeSceneClosing()
{
    if (_trialWindow)
        _trialWindow->Close();
}

} // namespace movra::exercises
