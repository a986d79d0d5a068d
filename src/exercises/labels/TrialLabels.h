/*
 * Declares an exercise whose data has two lifetimes. The list of all parts, the object lookup and
 * the rectangles are prepared from the colliders and outlast a round, while the chosen parts,
 * labels and wrong guesses are cleared in End. The selection links the steps of a drag, since
 * ItemDragged sets it and ItemDropped reads it.
 */
#pragma once

#include "exercises/labels/LabelsContent.h"
#include "exercises/trials/ModelTrial.h"

#include <QQmlComponent>
#include <QSet>

namespace movra::scene {
class SelectionController;
}

namespace movra::exercises {

/// The learner drags the names of parts from a strip onto the model. Its look is `LabelsPanel`.
class TrialLabels : public ModelTrial
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ModelTrial)
    Q_PROPERTY(QQmlComponent* labelTemplate MEMBER _labelTemplate)
    Q_PROPERTY(movra::exercises::LabelsContent* labelsContent MEMBER _labelsContent)
    Q_PROPERTY(QQmlComponent* rectTemplate MEMBER _rectTemplate)
    /// Shown in developer mode only.
    Q_PROPERTY(QQuickItem* drawnRectsContent MEMBER _drawnRectsContent)

public:
    static constexpr int MAX_ELEMENTS = 12;

    // One sender shared by all trials, so that a listener can connect without knowing any of them.
    static TrialAnswerEvents& Answers();

    // Must run before Begin, which dereferences the selection.
    void Inject(scene::SelectionController& selection) { _selection = &selection; }

    // Counts the chosen parts and not the labels left, so it stays the same while labels are
    // placed and is 0 after End.
    int GetTotalQuestionsCount() const override { return static_cast<int>(_trialMeshes.size()); }
    void Begin() override;
    void End() override;

protected:
    void Start() override;

private:
    struct DrawnRect
    {
        QQuickItem* Rect;
        // The object itself comes first, followed by its children that no part lists.
        std::vector<Node*> AssociatedTransforms;
    };

    struct MeshWithRect
    {
        const scene::CourseMesh* CourseMesh;
        std::vector<DrawnRect> DrawnRects;
    };

    void InitAllCourseMeshes();
    void CreateRectsForMeshes();
    void SetupForDevMode();
    // Tells whether any part lists the node, so the answer holds only once the lookup is filled.
    bool IsMainMesh(const Node* node) const { return _partOfObject.contains(node); }
    std::vector<Node*> GetNonMainMeshChildren(const Node& object) const;

    scene::CourseMeshList GetMeshesForTrial() const;
    void CreateLabels(const scene::CourseMeshList& parts);
    void ItemPicked();
    void ItemDragged(const TrialLabelsItem& label);
    void ItemDropped(TrialLabelsItem& label);

    // Not const, because it may redraw the rectangles before it measures them.
    const scene::CourseMesh* GetClosestIntersectingMesh(const TrialLabelsItem& label);
    const scene::CourseMesh* GetMeshUnderCursor(const TrialLabelsItem& label) const;
    const scene::CourseMesh* GetMeshWithLargestIntersection(const TrialLabelsItem& label) const;
    void RedrawRects();

    void UserAnswered(TrialLabelsItem& label, const scene::CourseMesh& part);
    bool IsFirstAnswer(const TrialLabelsItem& label) const { return !_wronglyGuessed.contains(&label); }
    void CountCorrectAnswer(TrialLabelsItem& label);

    scene::SelectionController* _selection = nullptr;
    QQmlComponent* _labelTemplate = nullptr;
    LabelsContent* _labelsContent = nullptr;
    QQmlComponent* _rectTemplate = nullptr;
    QQuickItem* _drawnRectsContent = nullptr;

    scene::CourseMeshList _allCourseMeshes;
    /// The first part that lists each object.
    QHash<const Node*, const scene::CourseMesh*> _partOfObject;
    std::vector<MeshWithRect> _meshesWithRect;

    scene::CourseMeshList _trialMeshes;
    /// Those still to be placed.
    std::vector<TrialLabelsItem*> _labels;
    QSet<const TrialLabelsItem*> _wronglyGuessed;
};

} // namespace movra::exercises
