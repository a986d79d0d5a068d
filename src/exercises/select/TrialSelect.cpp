/*
 * Runs an exercise in which the learner finds named parts on the model. Begin draws the parts to
 * ask for, and each question takes one from the back of the list. An answer comes from the confirm
 * button, a double click or the skip button, and goes out through the shared Answers() events. A
 * right answer or a skip leads through Iterate to the next question, while a wrong one leaves the
 * question open for another try. Every frame the confirm button is placed again at the selected
 * part.
 */
#include "exercises/select/TrialSelect.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/trials/TextIds.h"
#include "exercises/trials/WorldObjectToUi.h"
#include "platform/input/PointerRouter.h"
#include "platform/world/Node.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "ui/util/Random.h"

namespace movra::exercises {
namespace {

/// The meshes of the part's own nodes, or for a part that is a mere group, those below them.
WorldObjectToUi::PlacedMeshes MeshesOf(const scene::CourseMesh& part)
{
    if (auto own = WorldObjectToUi::GetAllTransformsWithMeshes(part.AssociatedObjects); !own.empty())
        return own;
    std::vector<Node*> below;
    for (const Node* object : part.AssociatedObjects)
        std::ranges::copy(object->GetAllChildren(), std::back_inserter(below));
    return WorldObjectToUi::GetAllTransformsWithMeshes(below);
}

} // namespace

TrialAnswerEvents& TrialSelect::Answers()
{
    // One object serves every instance, so listeners can connect without having an exercise at
    // hand.
    static TrialAnswerEvents events;
    return events;
}

void TrialSelect::Start()
{
    using scene::SelectionController;
    DisableConfirmButton();
    connect(_selection, &SelectionController::SelectableClicked, this, &TrialSelect::ShowConfirmButtonUnderMouse);
    connect(_selection, &SelectionController::SelectableDoubleClicked, this, &TrialSelect::DoubleClicked);
    connect(_selection, &SelectionController::Deselected, this, &TrialSelect::DisableConfirmButton);
    connect(_confirmSelection, &ui::Button::Clicked, this, &TrialSelect::ConfirmSelectionClick);
    connect(_skip, &ui::Button::Clicked, this, &TrialSelect::SkipClicked);
}

scene::CourseMeshList TrialSelect::GetMeshesForTrial() const
{
    // The list is drawn anew for each run and its length becomes the total number of questions.
    return ui::Extensions::GetRandom(Colliders().CourseMeshes(), MAX_ELEMENTS);
}

void TrialSelect::Begin()
{
    // Two copies: one is used up question by question, the other stays whole so that the total
    // keeps its value during the run.
    _courseMeshesToSelect = _trialMeshes = GetMeshesForTrial();
    // The answer is the part that the learner sees, also through a clear cover in front of it.
    _router->LookThroughClearObjectsFor(this);
    ShowContent(true);
    // Goes before the first question, since the statistic starts its record afresh on begin and
    // would wipe the name of a part announced earlier.
    OnBeginInvoke();
    if (!_courseMeshesToSelect.empty())
        PopNewMeshForQuestion();
    else if (IsRunning())
        Complete();
}

void TrialSelect::End()
{
    // All state is cleared before the end is announced, so a listener to it already finds a total
    // of 0.
    _trialMeshes.clear();
    _courseMeshesToSelect.clear();
    _currentMeshToSelect = nullptr;
    _firstUserAnswer = false;
    _router->LookThroughClearObjectsFor(nullptr);
    ShowContent(false);
    OnEndInvoke();
}

void TrialSelect::PopNewMeshForQuestion()
{
    // Set before the question is announced. The list must not be empty here, which both callers
    // check first.
    _firstUserAnswer = true;
    _currentMeshToSelect = _courseMeshesToSelect.back();
    _courseMeshesToSelect.pop_back();
    OnNewMeshQuestionInvoke(_currentMeshToSelect);
}

void TrialSelect::ConfirmSelectionClick()
{
    if (!IsRunning() || !_selection->SelectedObject())
        return;
    // Kept in a local, since Iterate replaces the part that the answer is compared with.
    const TrialAnswer answer = AnswerWith(_selection->SelectedObject()->Data.name);
    UserAnswered(answer);
    if (answer.IsCorrect())
        Iterate();
}

void TrialSelect::DoubleClicked()
{
    if (!IsRunning())
        return;
    ConfirmSelectionClick();
    // After a wrong answer nothing else clears the selection; after a right one Iterate has
    // already done so.
    _selection->ResetSelection();
}

void TrialSelect::SkipClicked()
{
    // A skip is reported only as a first answer. After a wrong try the question has been counted,
    // so the skip just moves on.
    if (_firstUserAnswer)
        UserAnswered(AnswerWith(core::TextFieldData::GetText(TextId::AnswerSkipped), true));
    Iterate();
}

TrialAnswer TrialSelect::AnswerWith(const QString& userAnswer, bool isSkip) const
{
    // Needs an open question, as the current part is null before the first one and after End.
    return {.TrialName = core::TextFieldData::GetText(TextId::Select),
            .CorrectAnswer = _currentMeshToSelect->Data.name,
            .UserAnswer = userAnswer,
            .IsSkip = isSkip};
}

void TrialSelect::UserAnswered(const TrialAnswer& answer)
{
    // The flag drops before the signal goes out, and the first answer is announced ahead of the
    // general one, so a count of first answers is up to date when the second signal arrives.
    if (std::exchange(_firstUserAnswer, false))
        emit Answers().OnFirstUserAnswer(GetInfo(), answer);
    emit Answers().OnAnyUserAnswer(GetInfo(), answer);
}

void TrialSelect::Iterate()
{
    // The part that was right for the last question would be a wrong answer to the next one.
    _selection->ResetSelection();
    // Read before the pop: with one part left this is true, though the list is empty by the time
    // MoveOn is called.
    const bool partsLeft = !_courseMeshesToSelect.empty();
    if (partsLeft)
        PopNewMeshForQuestion();
    MoveOn(partsLeft);
}

void TrialSelect::ShowConfirmButtonUnderMouse()
{
    _confirmSelection->setVisible(true);
    UpdateConfirmButtonPosition();
}

void TrialSelect::UpdateConfirmButtonPosition()
{
    if (!IsRunning() || !_selection->SelectedObject())
        return;
    WorldObjectToUi::DrawUiOverMeshes(MeshesOf(*_selection->SelectedObject()), *_debugRect);

    // The offset has y up and the canvas y down, hence the minus. With the middle of the part at
    // (400, 300), an offset of (0, -65) and a button of 120 by 40, the corner is (340, 345).
    const QPointF corner = _debugRect->position() + _debugRect->boundingRect().center()
                           + QPointF(_confirmSelectionOffset.x(), -_confirmSelectionOffset.y())
                           - _confirmSelection->boundingRect().center();
    // The middle of a part that is seen from close by may be off the screen.
    const QSizeF room = (_confirmSelection->parentItem()->size() - _confirmSelection->size()).expandedTo({0, 0});
    // In a parent 1000 wide, a button 200 wide has 800 of room, so an x of 950 becomes 800. Room
    // is never negative, because std::clamp needs its upper bound to be no less than the lower.
    _confirmSelection->setPosition(
        {std::clamp(corner.x(), 0.0, room.width()), std::clamp(corner.y(), 0.0, room.height())});
}

} // namespace movra::exercises
