/*
 * Shows the regime selection at a click of the quiz button and hides it again at a choice, or
 * shortly after no item below it is selected.
 */
#include "classroom/lobby/QuizToggleOld.h"

#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

void QuizToggleOld::Start()
{
    _regimeSelection->setVisible(false);
    connect(_quizButton, &ui::Button::Clicked, this, [this] { _regimeSelection->setVisible(true); });
    connect(_regimeSelection, &RegimeSelection::OnRegimeChoose, this, [this] { _regimeSelection->setVisible(false); });

    // Gathered once, so an item added later is not watched.
    _selectableGroup = findChildren<SelectableUiItem*>();
    for (const SelectableUiItem* item : _selectableGroup)
        connect(item, &SelectableUiItem::OnDeselectEvent, this, &QuizToggleOld::CloseUnlessSelected);
}

void QuizToggleOld::CloseUnlessSelected()
{
    // Waits because a move between two items may deselect the first before it selects the second.
    _closeCheck = FrameLoop::Instance().After(100ms, Clock::Scene, [this] {
        if (std::ranges::none_of(_selectableGroup, &SelectableUiItem::IsSelected))
            _regimeSelection->setVisible(false);
    });
}

} // namespace movra::classroom
