#pragma once

#include "guidance/training/TutorialsListView.h"
#include "ui/controls/Toggle.h"

namespace movra::guidance {

/// The panel with the list of all tutorials. It is shown by a toggle, and closes when one is chosen.
class TrainingCenterView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::guidance::TutorialsListView* tutorialsListView MEMBER _tutorialsListView)
    Q_PROPERTY(movra::ui::Button* close MEMBER _close)
    Q_PROPERTY(movra::ui::Toggle* trainingCenterToggle MEMBER _trainingCenterToggle)

public:
    void Close() { _trainingCenterToggle->SetIsOn(false); }

private:
    void Awake() override;

    TutorialsListView* _tutorialsListView = nullptr;
    ui::Button* _close = nullptr;
    ui::Toggle* _trainingCenterToggle = nullptr;
};

} // namespace movra::guidance
