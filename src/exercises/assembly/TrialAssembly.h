#pragma once

#include "exercises/trials/ModelTrial.h"

#include <QHash>
#include <QSet>

namespace movra {
class PointerRouter;
}
namespace movra::study {
class ManualAssembly;
}

namespace movra::exercises {

/// The learner drags the scattered pieces back into their sockets. The first release of each piece is scored, and the
/// exercise is complete when every piece has had one. While it runs, a press takes the piece that is seen through one
/// drawn almost fully see-through.
class TrialAssembly : public ModelTrial
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ModelTrial)

public:
    static constexpr int CORRECT_ANSWERS_FOR_HINT_DISABLE = 3;

    static TrialAnswerEvents& Answers();

    void Inject(study::ManualAssembly& assemblyManager, PointerRouter& router)
    {
        _assemblyManager = &assemblyManager;
        _router = &router;
    }

    int GetTotalQuestionsCount() const override { return static_cast<int>(_partNames.size()); }
    void Begin() override;
    void End() override;
    bool IsCourseEligible() const;

private:
    scene::CourseMeshList GetMeshesForTrial() const;
    void AssebmlyStateChanged(Node* object, bool dragStarted);
    void AnswerWithNestedPieces(Node& released);
    void UserAnswered(Node& object, bool isCorrectAnswer);
    void Iterate() { MoveOn(_answeredObjects.size() < _partNames.size()); }

    study::ManualAssembly* _assemblyManager = nullptr;
    PointerRouter* _router = nullptr;

    /// Of each piece to be placed.
    QHash<const Node*, QString> _partNames;
    QSet<const Node*> _heldObjects;
    QSet<const Node*> _answeredObjects;
    int _correctAnswers = 0;
};

} // namespace movra::exercises
