/*
 * Joins three things: the two presentations of the list, the playback, and the button that asks
 * the learner to act. Once a course is there, it creates a pair of items for each entry, ties the
 * two together and connects them to the playback. From then on control runs in a circle: a toggle
 * plays or pauses, the playback reports a finished frame, and that switches on the next item or
 * puts the action button in between. The interaction mode decides whether questions and action
 * buttons take part.
 */
#include "study/frames/AnimationsListsMediator.h"

#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "platform/runtime/Ownership.h"
#include "scene/modes/ModeStarter.h"
#include "study/playback/AnimationPlaybackController.h"
#include "ui/controls/Button.h"
#include "ui/lists/FollowTransformOnScreen.h"

namespace movra::study {

namespace {

/// Also when it is on already, as the only frame of a course always is.
void SwitchOnAgain(FrameListItem* item)
{
    // Null arrives here when the list is empty and even the wrapped lookup finds nothing.
    if (!item)
        return;
    // Cleared silently, so that the toggle below is a change again and listeners hear no switching
    // off in between.
    item->Control().SetIsOnWithoutNotify(false);
    item->Toggle();
}

template <class View> View* Filled(QQuickItem* item, const typename View::Record& record)
{
    auto* view = qobject_cast<View*>(item);
    view->UpdateData(record);
    return view;
}

} // namespace

void AnimationsListsMediator::Inject(AnimationPlaybackController& playbackController, scene::ModeStarter& modeStarter,
                                     core::ILocalSettings& localSettings)
{
    _playbackController = &playbackController;
    _modeStarter = &modeStarter;
    _localSettings = &localSettings;
}

void AnimationsListsMediator::Awake()
{
    _modeStarter->WithCourse(this, [this](const scene::CourseStatePtr& state) { Init(*state); });
    connect(_playbackController, &AnimationPlaybackController::OnPlayStarted, this,
            &AnimationsListsMediator::RemoveActionButton);
    connect(_playbackController, &AnimationPlaybackController::OnCurrentFrameFinished, this,
            &AnimationsListsMediator::AnimationFrameFinished);
    connect(_localSettings, &core::ILocalSettings::InteractiveChanged, this,
            &AnimationsListsMediator::ChangeInteractionMode);
}

void AnimationsListsMediator::Init(const content::LoadedCoursesState& state)
{
    const std::vector<FrameOrQuestion> sequence = UniteForListView(*state.InteractiveAnimations);
    const Items horizontal = CreateItems(sequence, *_horizontalFrame, *_horizontalQuestion, _horizontalGroup);
    const Items vertical = CreateItems(sequence, *_verticalFrame, *_verticalQuestion, _verticalGroup);
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        // The twins can listen to each other without an endless loop, because each takes the
        // other's state without a notification of its own.
        horizontal[index]->Synchronize(*vertical[index]);
        vertical[index]->Synchronize(*horizontal[index]);
        // Last of all listeners: a frame without a length moves on at once, and the list must know by then from where.
        DrivePlayback(*horizontal[index]);
        // One click still drives the playback once: only the clicked toggle reports a changed
        // value, while its twin is set silently.
        DrivePlayback(*vertical[index]);
        if (auto* frame = qobject_cast<InteractiveAnimationView*>(vertical[index]))
            frame->ShowId();
    }
    // Needs the question views that CreateItems has collected, so it can only come after both
    // calls.
    ChangeInteractionMode(_localSettings->IsInteractive());
    _animationListController->Init(horizontal, vertical);
}

AnimationsListsMediator::Items AnimationsListsMediator::CreateItems(const std::vector<FrameOrQuestion>& sequence,
                                                                    QQmlComponent& frameTemplate,
                                                                    QQmlComponent& questionTemplate,
                                                                    ui::ToggleGroup& group)
{
    Items items;
    for (const FrameOrQuestion& entry : sequence) {
        if (const auto* frame = std::get_if<content::AnimationFrameData>(&entry)) {
            items.push_back(Filled<InteractiveAnimationView>(Instantiate(frameTemplate, this), *frame));
        } else {
            items.push_back(Filled<InteractiveQuestionView>(Instantiate(questionTemplate, this),
                                                            std::get<content::QuestionData>(entry)));
            // CreateItems runs once for each presentation, so this ends up holding both twins of a
            // question, and a change of mode reaches the strip and the column alike.
            _questionViews.push_back(items.back());
        }
        // Each presentation has its own group, since an item and its twin are on at the same time.
        items.back()->Control().SetGroup(&group);
    }
    return items;
}

void AnimationsListsMediator::DrivePlayback(FrameListItem& item)
{
    const auto* frame = qobject_cast<InteractiveAnimationView*>(&item);
    connect(&item.Control(), &ui::Toggle::ValueChanged, this, [this, frame](bool isOn) {
        // Switching off is ignored: when the mark moves on, the item left behind must not disturb
        // what the new one has started.
        if (isOn && frame)
            _playbackController->PlayAnimationById(frame->FrameId());
        else if (isOn)
            _playbackController->PauseAnimation();
    });
}

void AnimationsListsMediator::PlayCurrentAnimation()
{
    FrameListItem* active = _animationListController->GetActiveElement();
    if (auto* frame = qobject_cast<InteractiveAnimationView*>(active)) {
        // A finished frame is still switched on, so a plain toggle would not replay it. While an
        // action button is waiting, the replay is left out.
        if (_playbackController->State() == AnimationPlaybackState::Finished && !_interactiveButton)
            SwitchOnAgain(frame);
        else
            frame->Toggle();
    } else if (!active) {
        PlayNextAnimation();
    }
    // With a question active neither branch above applies, and this is the only step that acts.
    if (_playbackController->IsPaused())
        _playbackController->OnPlaySwitch();
}

void AnimationsListsMediator::PauseCurrentAnimation()
{
    _playbackController->PauseAnimation();
}

void AnimationsListsMediator::PlayNextAnimation()
{
    FrameListItem* next = _animationListController->GetNextElement();
    // Past the end the lookup gives null, and the first item follows the last one.
    SwitchOnAgain(next ? next : _animationListController->GetFirstElement());
}

void AnimationsListsMediator::PlayPreviousAnimation()
{
    FrameListItem* previous = _animationListController->GetPreviousElement();
    SwitchOnAgain(previous ? previous : _animationListController->GetLastVisibleElement());
}

void AnimationsListsMediator::AnimationFrameFinished()
{
    // Questions that are switched off stand after the last frame too, and must not keep the list from its start.
    if (_animationListController->GetActiveElement() != _animationListController->GetLastVisibleElement()) {
        ProceedToNextAction();
        return;
    }
    // The last item loses its mark, and must answer a click like any other item without one.
    if (!_animationListController->IsFirstElementActive()) {
        _horizontalGroup.SetAllTogglesOff(false);
        _verticalGroup.SetAllTogglesOff(false);
    }
    // Comes after the groups are switched off, so that the first item is the active one in the
    // end. When the first item is also the last visible one, it stays switched on.
    _animationListController->FadeToFirstElement();
}

void AnimationsListsMediator::ProceedToNextAction()
{
    // The cast gives null for a question or for no item at all, so an action button can only
    // precede a frame; a question is switched on directly.
    const auto* next = qobject_cast<InteractiveAnimationView*>(_animationListController->GetNextElement());
    if (next && next->Data()->HasAction() && _localSettings->IsInteractive())
        ShowActionButton(*next->Data());
    else
        _animationListController->ActivateNextElement();
}

void AnimationsListsMediator::ChangeInteractionMode(bool value)
{
    core::Log::Print(QString("Interaction: %1").arg(value ? "True" : "False"));
    for (FrameListItem* question : _questionViews)
        question->SetActive(value);
}

void AnimationsListsMediator::ShowActionButton(const content::AnimationFrameData& frame)
{
    // At most one button exists at a time.
    RemoveActionButton();
    // The part may be missing from the model; the button is told so through followsPart and is
    // shown all the same.
    Node* part = _modeStarter->GetCurrentLoadedCourseState()->Model->Find(frame.mesh);
    _interactiveButton =
        Instantiate(*_actionButtonTemplate, this, {{"text", frame.GetActionText()}, {"followsPart", part != nullptr}});
    ui::GetComponent<ui::FollowTransformOnScreen>(*_interactiveButton)->Init(part);
    // The old button goes before the next item is switched on. A frame without a length finishes
    // at once and may show a button of its own, which a later removal would take away.
    connect(qobject_cast<ui::Button*>(_interactiveButton), &ui::Button::Clicked, this, [this] {
        RemoveActionButton();
        _animationListController->ActivateNextElement();
    });
}

void AnimationsListsMediator::RemoveActionButton()
{
    if (_interactiveButton)
        _interactiveButton->setVisible(false);
    // The member is emptied before the button is destroyed, so a null member reliably means that
    // no action is pending.
    Destroy(std::exchange(_interactiveButton, nullptr));
}

} // namespace movra::study
