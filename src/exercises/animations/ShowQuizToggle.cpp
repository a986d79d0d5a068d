/*
 * Sets the toggle from the saved setting, then stores each change and passes it to the frame list.
 * The list may become ready before or after this component, so the state is applied both at once
 * and on the list's OnInit.
 */
#include "exercises/animations/ShowQuizToggle.h"

#include "core/settings/ILocalSettings.h"
#include "platform/runtime/Ownership.h"
#include "scene/modes/ModeStarter.h"

namespace movra::exercises {

void ShowQuizToggle::Inject(core::ILocalSettings& localSettings, scene::ModeStarter& modeStarter)
{
    _localSettings = &localSettings;
    _modeStarter = &modeStarter;
}

void ShowQuizToggle::Awake()
{
    // Set before the connection below, so that the loaded value isn't taken for a change and saved
    // again.
    Own().SetIsOn(_localSettings->IsInteractive());
    connect(&Own(), &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        _localSettings->SetInteractive(isOn);
        ShowQuestions();
    });
    connect(_animationListController, &study::AnimationListInfo::OnInit, this, &ShowQuizToggle::ShowQuestions);
    ShowQuestions();

    _modeStarter->WithCourse(this, [this](const scene::CourseStatePtr& course) {
        const auto& animations = course->InteractiveAnimations;
        if (!animations || (!animations->HasAnyQuestions() && !animations->HasAnyActions()))
            Destroy(&Own());
    });
}

void ShowQuizToggle::ShowQuestions()
{
    if (_animationListController->IsInit())
        _animationListController->ShowQuestions(Own().IsOn());
}

} // namespace movra::exercises
