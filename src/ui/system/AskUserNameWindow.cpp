/*
 * Leads the user from the name to the group and then to the accept button, and raises one signal
 * for the chosen button before closing.
 */
#include "ui/system/AskUserNameWindow.h"

namespace movra::ui {

void AskUserNameWindow::Start()
{
    connect(_accept, &Button::Clicked, this, &AskUserNameWindow::Accept);
    connect(_cancel, &Button::Clicked, this, &AskUserNameWindow::Cancel);
    connect(_userName, &InputField::Submitted, this, [this] { _group->Select(); });
    // Submitting the group clicks the button instead of calling Accept, so both ways run the same
    // code.
    connect(_group, &InputField::Submitted, _accept, &Button::Click);
    _userName->Select();
}

void AskUserNameWindow::Accept()
{
    // A second click during closing must not raise another signal.
    if (IsClosing())
        return;
    *Data() = {_userName->Text(), _group->Text()};
    emit OnAccept(*Data());
    Close();
}

void AskUserNameWindow::Cancel()
{
    if (IsClosing())
        return;
    emit OnCancel();
    Close();
}

AskUserNameWindow* CreateAskUserNameWindow(WindowFactory& factory)
{
    return factory.Create<AskUserNameWindow>({"ui/system/AskUserNameTemplate.qml"});
}

} // namespace movra::ui
