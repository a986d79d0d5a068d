#pragma once

#include "study/frames/AnimationListController.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::core {
class ILocalSettings;
}
namespace movra::scene {
class ModeStarter;
}

namespace movra::exercises {

/// Lets its toggle show or hide the questions in the frame lists, and remembers the choice.
/// The toggle goes for a course with neither questions nor actions.
class ShowQuizToggle : public ui::ComponentOn<ui::Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::study::AnimationListController* animationListController MEMBER _animationListController)

public:
    void Inject(core::ILocalSettings& localSettings, scene::ModeStarter& modeStarter);

protected:
    void Awake() override;

private:
    void ShowQuestions();

    core::ILocalSettings* _localSettings = nullptr;
    scene::ModeStarter* _modeStarter = nullptr;
    study::AnimationListController* _animationListController = nullptr;
};

} // namespace movra::exercises
