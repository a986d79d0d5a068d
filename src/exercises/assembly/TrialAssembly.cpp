/*
 * Scores a drag exercise from the state reports of the manual assembly. Begin notes the name of
 * each piece to place and connects to the reports; a piece that was grabbed and then released is
 * judged together with the pieces below it. The first answer of each piece moves the exercise on,
 * while later ones are only announced. End drops the connection and resets the router and the
 * hints.
 */
#include "exercises/assembly/TrialAssembly.h"

#include "core/texts/TextFieldData.h"
#include "exercises/trials/TextIds.h"
#include "platform/input/PointerRouter.h"
#include "platform/world/Node.h"
#include "scene/parts/ObjectCollidersController.h"
#include "study/sockets/ManualAssembly.h"
#include "study/sockets/SocketController.h"
#include "ui/util/Random.h"

namespace movra::exercises {

using study::SocketController;

TrialAnswerEvents& TrialAssembly::Answers()
{
    static TrialAnswerEvents events;
    return events;
}

bool TrialAssembly::IsCourseEligible() const
{
    return Colliders().IsCourseEligibleForAssembly();
}

scene::CourseMeshList TrialAssembly::GetMeshesForTrial() const
{
    return ui::Extensions::Shuffle(Colliders().CourseMeshes());
}

void TrialAssembly::Begin()
{
    ShowContent(true);
    _correctAnswers = 0;
    _partNames.clear();
    for (const scene::CourseMesh* part : GetMeshesForTrial()) {
        // A part may own several nodes; each is a piece of its own to place, under the same name.
        for (const Node* object : part->AssociatedObjects)
            _partNames.insert(object, part->Data.name);
    }
    connect(_assemblyManager, &study::ManualAssembly::StateChanged, this, &TrialAssembly::AssebmlyStateChanged,
            Qt::UniqueConnection);
    // The piece to take is the one that the learner sees, also through a clear cover in front of it.
    _router->LookThroughClearObjectsFor(this);
    OnBeginInvoke();
    // With nothing to place no answer would ever come, so the exercise completes at once.
    if (_partNames.empty())
        Complete();
}

void TrialAssembly::End()
{
    // Disconnected first, so that the resets below can't bring in another answer.
    _assemblyManager->disconnect(this);
    _router->LookThroughClearObjectsFor(nullptr);
    _assemblyManager->EnableHintMode(true);
    _assemblyManager->SetEnabledManualAssembly(true);
    _answeredObjects.clear();
    _heldObjects.clear();
    OnEndInvoke();
    ShowContent(false);
}

// Pieces are also reported when one above them moves; only the one in the learner's hand gives an answer of its own.
void TrialAssembly::AssebmlyStateChanged(Node* object, bool dragStarted)
{
    const auto& socket = *object->GetComponent<SocketController>();
    // A release isn't judged while the snap tween runs: the piece stays in `_heldObjects` until a
    // report arrives with the tween over. The removal is tested last and succeeds once for each
    // grab.
    if (dragStarted && socket.IsGrabbed())
        _heldObjects.insert(object);
    else if (!dragStarted && !socket.IsGrabbed() && !socket.IsSnapTweenRunning() && _heldObjects.remove(object))
        AnswerWithNestedPieces(*object);
}

void TrialAssembly::AnswerWithNestedPieces(Node& released)
{
    for (Node* piece : released.Subtree()) {
        const auto* socket = piece->GetComponent<SocketController>();
        // An earlier answer in this loop may have ended the exercise, so IsRunning is asked for
        // each piece. A nested piece counts only when in place, so it is never marked wrong here.
        if (socket && IsRunning() && (piece == &released || socket->IsInPlace()))
            UserAnswered(*piece, socket->IsInPlace());
    }
}

void TrialAssembly::UserAnswered(Node& object, bool isCorrectAnswer)
{
    const QString name = _partNames.value(&object);
    const TrialAnswer answer{.TrialName = core::TextFieldData::GetText(TextId::ExerciseAssembly),
                             .CorrectAnswer = name,
                             .UserAnswer = isCorrectAnswer ? name : QString()};
    if (answer.IsCorrect()) {
        for (auto* socket : object.GetComponents<SocketController>())
            socket->SwitchManipulationMode(study::ManipulationMode::Disabled);
    }
    if (!_answeredObjects.contains(&object)) {
        _answeredObjects.insert(&object);
        // Only first answers that are correct count, so a piece placed right on its second try
        // doesn't. The third one switches the hints off.
        if (answer.IsCorrect() && ++_correctAnswers >= CORRECT_ANSWERS_FOR_HINT_DISABLE)
            _assemblyManager->EnableHintMode(false);
        emit Answers().OnFirstUserAnswer(GetInfo(), answer);
        // The piece is already in the set here: with 5 pieces, the last first answer compares 5 <
        // 5 and passes false.
        Iterate();
    }
    emit Answers().OnAnyUserAnswer(GetInfo(), answer);
}

} // namespace movra::exercises
