/*
 * Turns a click on one of the three buttons, or a close without one, into a single OnTrialChoose
 * signal.
 */
#include "exercises/session/TrialWindow.h"

namespace movra::exercises {

void TrialWindow::Awake()
{
    WindowBase::Awake();
    for (const auto& [button, type] :
         {std::pair{_assembly, TrialType::Assembly}, {_select, TrialType::Select}, {_labels, TrialType::Label}}) {
        connect(button, &ui::Button::Clicked, this, [this, type] {
            Report(type);
            Close();
        });
    }
}

void TrialWindow::Close()
{
    // After a button click this does nothing, because Report has already set _trialChosen; on a
    // plain close it sends None.
    Report(TrialType::None);
    WindowBase::Close();
}

// Once only: the buttons still take clicks while the window fades out.
void TrialWindow::Report(TrialType type)
{
    if (!std::exchange(_trialChosen, true))
        emit OnTrialChoose(type);
}

TrialWindow* CreateTrialWindow(ui::WindowFactory& factory)
{
    return factory.Create<TrialWindow>({"exercises/session/TrialWindowTemplate.qml"});
}

} // namespace movra::exercises
