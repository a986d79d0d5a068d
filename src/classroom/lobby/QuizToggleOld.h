#pragma once

#include "classroom/lobby/RegimeSelection.h"
#include "classroom/widgets/SelectableUiItem.h"
#include "platform/runtime/CallbackList.h"

namespace movra::classroom {

/// A button that unfolds a `RegimeSelection`, which folds again at a choice or when the focus leaves. It starts no
/// quiz.
class QuizToggleOld : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizToggleOldBase)
    Q_PROPERTY(movra::ui::Button* quizButton MEMBER _quizButton)
    Q_PROPERTY(movra::classroom::RegimeSelection* regimeSelection MEMBER _regimeSelection)

protected:
    void Start() override;

private:
    void CloseUnlessSelected();

    ui::Button* _quizButton = nullptr;
    RegimeSelection* _regimeSelection = nullptr;
    QList<SelectableUiItem*> _selectableGroup;
    Registration _closeCheck;
};

} // namespace movra::classroom
