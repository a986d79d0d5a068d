/*
 * Runs an exercise in which labels are dropped on the parts of a model. Once the colliders are
 * ready it builds a lookup from object to part and a screen rectangle for each object. Begin picks
 * the parts and hands their labels to the strip. Dragging a label selects the part it covers, and
 * the drop judges that selection without searching again. A wrongly placed label stays for another
 * try, a right one is removed, and End clears what is left of the round.
 */
#include "exercises/labels/TrialLabels.h"

#include "core/config/AppData.h"
#include "core/texts/TextFieldData.h"
#include "exercises/trials/TextIds.h"
#include "exercises/trials/WorldObjectToUi.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"
#include "platform/world/World.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "ui/util/Extensions.h"
#include "ui/util/Random.h"

namespace movra::exercises {
namespace {

using scene::CourseMesh;

/// It leaves the strip at once, so that the strip never counts it again.
void Discard(TrialLabelsItem* label)
{
    label->setParentItem(nullptr);
    Destroy(label);
}

} // namespace

TrialAnswerEvents& TrialLabels::Answers()
{
    static TrialAnswerEvents events;
    return events;
}

void TrialLabels::Start()
{
    // The colliders may be ready before or after this point, and OnInit covers the second case.
    if (Colliders().IsInit())
        InitAllCourseMeshes();
    else
        connect(&Colliders(), &scene::ObjectCollidersController::OnInit, this, &TrialLabels::InitAllCourseMeshes);
}

void TrialLabels::InitAllCourseMeshes()
{
    _allCourseMeshes = Colliders().CourseMeshes();
    for (const CourseMesh* part : _allCourseMeshes) {
        for (const Node* object : part->AssociatedObjects) {
            // QHash::insert would overwrite an earlier entry, so without this check an object
            // listed by part A and later by part B would move from A to B.
            if (!IsMainMesh(object))
                _partOfObject.insert(object, part);
        }
    }
    SetupForDevMode();
    // Needs the finished lookup, because GetNonMainMeshChildren asks it which children are listed
    // by a part.
    CreateRectsForMeshes();
}

void TrialLabels::SetupForDevMode()
{
    _drawnRectsContent->setVisible(core::AppData::IsDevMode);
}

void TrialLabels::CreateRectsForMeshes()
{
    for (const CourseMesh* part : _allCourseMeshes) {
        // The reference stays valid because the outer vector does not grow until the next part.
        auto& rects = _meshesWithRect.emplace_back(part).DrawnRects;
        for (Node* object : part->AssociatedObjects) {
            // A child that is listed by a part gets a rectangle of its own, so only the other
            // children share the one of this object.
            std::vector<Node*> covered = GetNonMainMeshChildren(*object);
            covered.insert(covered.begin(), object);
            rects.push_back({Instantiate(*_rectTemplate, _drawnRectsContent), std::move(covered)});
        }
    }
}

std::vector<Node*> TrialLabels::GetNonMainMeshChildren(const Node& object) const
{
    std::vector<Node*> children = object.GetAllChildren();
    std::erase_if(children, [this](const Node* child) { return IsMainMesh(child); });
    return children;
}

scene::CourseMeshList TrialLabels::GetMeshesForTrial() const
{
    return ui::Extensions::GetRandom(_allCourseMeshes, MAX_ELEMENTS);
}

void TrialLabels::Begin()
{
    _selection->ResetSelection();
    // Also gives GetTotalQuestionsCount its value, so it is filled before OnBeginInvoke.
    _trialMeshes = GetMeshesForTrial();
    CreateLabels(_trialMeshes);
    _labelsContent->Init(_labels);
    ShowContent(true);
    OnBeginInvoke();
    // A round without labels gets no answer that could finish it, so it is completed here.
    if (_labels.empty() && IsRunning())
        Complete();
}

void TrialLabels::End()
{
    _trialMeshes.clear();
    // The member is emptied before the labels are discarded, so it never holds one that is already
    // gone.
    std::ranges::for_each(std::exchange(_labels, {}), Discard);
    // The set compares addresses, and a label of a later round could reuse one and lose its first
    // answer.
    _wronglyGuessed.clear();
    ShowContent(false);
    OnEndInvoke();
}

void TrialLabels::CreateLabels(const scene::CourseMeshList& parts)
{
    for (const CourseMesh* part : parts) {
        auto* label = static_cast<TrialLabelsItem*>(Instantiate(*_labelTemplate, this));
        label->Init(part);
        connect(label, &TrialLabelsItem::OnPointerDown_, this, &TrialLabels::ItemPicked);
        connect(label, &TrialLabelsItem::OnDrag_, this, [this, label] { ItemDragged(*label); });
        connect(label, &TrialLabelsItem::OnPointerUp_, this, [this, label] { ItemDropped(*label); });
        connect(label, &TrialLabelsItem::OnDragCancelled, _selection, &scene::SelectionController::ResetSelection);
        _labels.push_back(label);
    }
}

void TrialLabels::ItemPicked()
{
    _selection->ResetSelection();
}

void TrialLabels::ItemDragged(const TrialLabelsItem& label)
{
    if (const CourseMesh* part = GetClosestIntersectingMesh(label))
        _selection->Select(part);
    else
        _selection->ResetSelection();
}

void TrialLabels::ItemDropped(TrialLabelsItem& label)
{
    // With nothing selected the drop is no answer, and the label returns to the row.
    if (const CourseMesh* part = _selection->SelectedObject())
        UserAnswered(label, *part);
    _selection->ResetSelection();
}

const CourseMesh* TrialLabels::GetClosestIntersectingMesh(const TrialLabelsItem& label)
{
    if (const CourseMesh* part = GetMeshUnderCursor(label))
        return part;
    // Runs only when the ray finds no part. It must precede the search, which measures the
    // rectangles as they stand.
    RedrawRects();
    return GetMeshWithLargestIntersection(label);
}

const CourseMesh* TrialLabels::GetMeshUnderCursor(const TrialLabelsItem& label) const
{
    // The label's own part serves only to reach the world here, and it must have at least one
    // object.
    const World& world = label.CourseMesh()->AssociatedObjects.front()->GetWorld();
    const QPointF centre = Stage::Of(this)->ToScreen(&label, label.boundingRect().center());
    const auto hit = world.RaycastSeen(world.MainCamera()->ScreenPointToRay({centre.x(), centre.y()}));
    // A hit on an object outside the lookup also gives null, which sends the caller on to the
    // rectangles.
    return hit ? _partOfObject.value(hit->node) : nullptr;
}

const CourseMesh* TrialLabels::GetMeshWithLargestIntersection(const TrialLabelsItem& label) const
{
    const double canvasScale = Stage::Of(this)->CanvasScale();
    const QRectF labelRect = ui::Extensions::GetScaledRect(label, canvasScale);
    const CourseMesh* best = nullptr;
    double largestArea = 0;
    for (const auto& [part, rects] : _meshesWithRect) {
        for (const DrawnRect& drawn : rects) {
            const QRectF overlap =
                ui::Extensions::GetInteraction(labelRect, ui::Extensions::GetScaledRect(*drawn.Rect, canvasScale));
            // An overlap needs an area above zero to win, and on a tie the earlier part stays.
            // Rectangles are not summed: a part with two overlaps of 30 loses to one with a single
            // overlap of 40.
            if (const double area = overlap.width() * overlap.height(); area > largestArea) {
                largestArea = area;
                best = part;
            }
        }
    }
    return best;
}

void TrialLabels::RedrawRects()
{
    for (const MeshWithRect& mesh : _meshesWithRect) {
        for (const DrawnRect& drawn : mesh.DrawnRects)
            WorldObjectToUi::DrawUiOverMeshes(drawn.AssociatedTransforms, *drawn.Rect);
    }
}

void TrialLabels::UserAnswered(TrialLabelsItem& label, const CourseMesh& part)
{
    const TrialAnswer answer{.TrialName = core::TextFieldData::GetText(TextId::ExerciseLabels),
                             .CorrectAnswer = part.Data.name,
                             .UserAnswer = label.Name()};
    // Asked before a wrong answer is recorded below. For a wrong try followed by a right one, the
    // first event carries only the wrong one and the other event carries both.
    if (IsFirstAnswer(label))
        emit Answers().OnFirstUserAnswer(GetInfo(), answer);
    emit Answers().OnAnyUserAnswer(GetInfo(), answer);
    if (answer.IsCorrect())
        CountCorrectAnswer(label);
    else
        _wronglyGuessed.insert(&label);
}

void TrialLabels::CountCorrectAnswer(TrialLabelsItem& label)
{
    // Taken out before the label is discarded, so that End does not discard it twice. After the
    // last label MoveOn receives false.
    std::erase(_labels, &label);
    Discard(&label);
    MoveOn(!_labels.empty());
}

} // namespace movra::exercises
