/*
 * Starts filling the tutorials list on awakening, and closes the panel when a tutorial is selected
 * or the close button clicked.
 */
#include "guidance/training/TrainingCenterView.h"

namespace movra::guidance {

void TrainingCenterView::Awake()
{
    Spawn(this, _tutorialsListView->Init(TutorialsConfig::Load().Tutorials));
    connect(_tutorialsListView, &TutorialsListView::TutorialSelected, this, &TrainingCenterView::Close);
    connect(_close, &ui::Button::Clicked, this, &TrainingCenterView::Close);
}

} // namespace movra::guidance
