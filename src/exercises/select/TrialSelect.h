#pragma once

#include "exercises/trials/ModelTrial.h"
#include "ui/controls/Button.h"

namespace movra {
class PointerRouter;
}
namespace movra::scene {
class SelectionController;
}

namespace movra::exercises {

/// The learner is given the name of a part, selects it on the model and confirms. While it runs, a click goes to the
/// part that is seen through one drawn almost fully see-through. Its look is `SelectPanel`.
class TrialSelect : public ModelTrial
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ModelTrial)
    Q_PROPERTY(movra::ui::Button* confirmSelection MEMBER _confirmSelection)
    /// From the middle of the selected part, in canvas units with y up.
    Q_PROPERTY(QPointF confirmSelectionOffset MEMBER _confirmSelectionOffset)
    Q_PROPERTY(movra::ui::Button* skip MEMBER _skip NOTIFY Changed)
    /// Kept over the selected part; a sibling of the confirm button.
    Q_PROPERTY(QQuickItem* debugRect MEMBER _debugRect)

public:
    static constexpr int MAX_ELEMENTS = 12;

    static TrialAnswerEvents& Answers();

    void Inject(scene::SelectionController& selection, PointerRouter& router)
    {
        _selection = &selection;
        _router = &router;
    }

    int GetTotalQuestionsCount() const override { return static_cast<int>(_trialMeshes.size()); }
    void Begin() override;
    void End() override;

protected:
    void Start() override;
    void LateTick() override { UpdateConfirmButtonPosition(); }

private:
    scene::CourseMeshList GetMeshesForTrial() const;
    void PopNewMeshForQuestion();
    void ConfirmSelectionClick();
    void DoubleClicked();
    void SkipClicked();
    TrialAnswer AnswerWith(const QString& userAnswer, bool isSkip = false) const;
    void UserAnswered(const TrialAnswer& answer);
    void Iterate();

    void ShowConfirmButtonUnderMouse();
    void DisableConfirmButton() { _confirmSelection->setVisible(false); }
    void UpdateConfirmButtonPosition();

    scene::SelectionController* _selection = nullptr;
    PointerRouter* _router = nullptr;
    ui::Button* _confirmSelection = nullptr;
    QPointF _confirmSelectionOffset{0, -65};
    ui::Button* _skip = nullptr;
    QQuickItem* _debugRect = nullptr;

    scene::CourseMeshList _trialMeshes;
    /// Asked from the back.
    scene::CourseMeshList _courseMeshesToSelect;
    const scene::CourseMesh* _currentMeshToSelect = nullptr;
    bool _firstUserAnswer = false;
};

} // namespace movra::exercises
