/*
 * Runs the life of a step that shows a cover around a control and a text bubble, and defines two
 * such steps. `Proceed` stores the callback and calls the subclass's `Show`. The bubble's buttons,
 * a subclass's watcher or a change of tutorial state then lead to `ClearAll`, which takes
 * everything down and calls `StopWatching`. A set `_callback` means that the step is shown, so
 * clearing again does nothing.
 */
#include "guidance/steps/HighlightStep.h"

#include "catalog/course/CourseWindow.h"
#include "catalog/grid/CoursesScrollerController.h"
#include "core/texts/TextFieldData.h"
#include "guidance/steps/TargetRetrieves.h"
#include "guidance/steps/TextIds.h"
#include "guidance/tutorials/FindControl.h"
#include "guidance/tutorials/TutorialLayer.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Ownership.h"
#include "ui/controls/Toggle.h"
#include "ui/highlight/UIHighlight.h"
#include "ui/util/Extensions.h"
#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

namespace {

constexpr QPointF BELOW_THE_ROW(0, -40);

QQuickItem* CanvasRoot(QQuickItem& step)
{
    for (QQuickItem* parent : ui::Extensions::GetAllParents(step)) {
        if (qobject_cast<TutorialLayer*>(parent))
            return parent;
    }
    return &step;
}

} // namespace

void HighlightStep::Inject(TutorialsService& tutorialsService)
{
    _tutorialsService = &tutorialsService;
    connect(_tutorialsService, &TutorialsService::TutorialStateChanged, this, &HighlightStep::ClearAll);
}

void HighlightStep::Proceed(StepCallback finishCallback)
{
    // Set before `Show`, which may go to the next step at once when its control is not on screen.
    _callback = std::move(finishCallback);
    Show();
}

void HighlightStep::GoToNextStep()
{
    // Copied because `ClearAll` empties the field. Clearing comes before the call, so the next
    // step does not start under this one's cover.
    const StepCallback callback = _callback;
    ClearAll();
    if (callback)
        callback();
}

void HighlightStep::CancelTutorial()
{
    ClearAll();
    _tutorialsService->SkipCurrentTutorial();
}

void HighlightStep::ClearAll()
{
    // The state signal also reaches steps that are not shown; they leave here without touching the
    // bubble.
    if (!std::exchange(_callback, nullptr))
        return;
    RemoveHighlight();
    if (_textPopup)
        _textPopup->Close();
    StopWatching();
}

void HighlightStep::Highlight(QQuickItem& target)
{
    RemoveHighlight();
    // At z -1 the cover lies beneath siblings at z 0. The template's root must be a `UIHighlight`,
    // as the cast gives null for any other type.
    _uiHighlight = qobject_cast<ui::UIHighlight*>(Instantiate(_highlightTemplate, CanvasRoot(*this), {{"z", -1}}));
    _uiHighlight->HighlightTargetUIObject(&target);
}

void HighlightStep::RemoveHighlight()
{
    Destroy(std::exchange(_uiHighlight, nullptr));
}

void HighlightStep::OpenPopup()
{
    _textPopup->SetText(_textCode == -1 ? _text : core::TextFieldData::GetText(_textCode));
    // The bubble outlasts a showing, so without the unique flag a step shown twice would handle
    // each click twice.
    connect(_textPopup, &TutorialTextPopup::OnNext, this, &HighlightStep::GoToNextStep, Qt::UniqueConnection);
    connect(_textPopup, &TutorialTextPopup::OnSkip, this, &HighlightStep::CancelTutorial, Qt::UniqueConnection);
    _textPopup->Open();
}

void SkipableTextAndHighlightStep::Show()
{
    QQuickItem* const target = FindControl(*this, _targetUi);
    if (!target || !target->isVisible()) {
        GoToNextStep();
        return;
    }
    OpenPopup();
    if (_adjustPopupPosition)
        _textPopup->LevelWith(*target);
    // Switching the toggle on removes the cover, while the bubble stays until the user goes on.
    if (const auto* toggle = qobject_cast<ui::Toggle*>(target)) {
        _toggleWatch = connect(toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
            if (isOn)
                RemoveHighlight();
        });
    }
    if (!_withoutHighlight)
        Highlight(*target);
}

void OpenCourseTutorialStep::Show()
{
    QQuickItem& firstRow = CourseGrid(*this).GetFirstCourseButtonRect();
    Highlight(firstRow);
    // Replaces whatever `textCode` was set to, and must come before `OpenPopup`, which reads it.
    _textCode = TextId::OpenACourse;
    _textPopup->StandBeside(firstRow, BELOW_THE_ROW);
    OpenPopup();
    connect(_windowFactory, &ui::WindowFactory::OnWindowOpened, this, [this](ui::IWindow* window) {
        if (qobject_cast<catalog::CourseWindow*>(window))
            GoToNextStep();
    });
}

void OpenCourseTutorialStep::StopWatching()
{
    // Drops every connection from the factory to this step. Qt's unique flag does not work for
    // lambdas, so each `Show` adds a new one.
    _windowFactory->disconnect(this);
}

} // namespace movra::guidance
