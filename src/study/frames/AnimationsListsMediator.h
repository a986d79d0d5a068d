#pragma once

#include "content/records/LoadedCoursesState.h"
#include "study/frames/AnimationListController.h"
#include "study/frames/FrameSequence.h"

#include <QQmlComponent>

namespace movra::core {
class ILocalSettings;
}

namespace movra::scene {
class ModeStarter;
}

namespace movra::study {

class AnimationPlaybackController;

/// Builds the lists of frames and questions and lets them drive the playback: a frame item plays, a question item
/// pauses, and a finished frame leads to the next item. It fills the canvas, and is where the action button appears.
class AnimationsListsMediator : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::study::AnimationListController* listController MEMBER _animationListController NOTIFY Changed)
    Q_PROPERTY(QQmlComponent* horizontalFrame MEMBER _horizontalFrame)
    Q_PROPERTY(QQmlComponent* horizontalQuestion MEMBER _horizontalQuestion)
    Q_PROPERTY(QQmlComponent* verticalFrame MEMBER _verticalFrame)
    Q_PROPERTY(QQmlComponent* verticalQuestion MEMBER _verticalQuestion)
    Q_PROPERTY(QQmlComponent* actionButton MEMBER _actionButtonTemplate)

public:
    using Widget::Widget;

    void Inject(AnimationPlaybackController& playbackController, scene::ModeStarter& modeStarter,
                core::ILocalSettings& localSettings);

    void PlayCurrentAnimation();
    void PauseCurrentAnimation();
    /// Both wrap around.
    void PlayNextAnimation();
    void PlayPreviousAnimation();

    /// Switches the next item on, or first shows its action button. The quiz calls this when a single question is over.
    void ProceedToNextAction();

    /// The quiz calls this when it begins.
    void RemoveActionButton();

private:
    using Items = AnimationListInfo::Items;

    void Awake() override;
    void Init(const content::LoadedCoursesState& state);
    Items CreateItems(const std::vector<FrameOrQuestion>& sequence, QQmlComponent& frameTemplate,
                      QQmlComponent& questionTemplate, ui::ToggleGroup& group);
    void DrivePlayback(FrameListItem& item);
    void AnimationFrameFinished();
    void ChangeInteractionMode(bool value);
    void ShowActionButton(const content::AnimationFrameData& frame);

    AnimationPlaybackController* _playbackController = nullptr;
    scene::ModeStarter* _modeStarter = nullptr;
    core::ILocalSettings* _localSettings = nullptr;
    AnimationListController* _animationListController = nullptr;
    QQmlComponent* _horizontalFrame = nullptr;
    QQmlComponent* _horizontalQuestion = nullptr;
    QQmlComponent* _verticalFrame = nullptr;
    QQmlComponent* _verticalQuestion = nullptr;
    QQmlComponent* _actionButtonTemplate = nullptr;

    ui::ToggleGroup _horizontalGroup;
    ui::ToggleGroup _verticalGroup;
    Items _questionViews;
    QPointer<QQuickItem> _interactiveButton;
};

} // namespace movra::study
