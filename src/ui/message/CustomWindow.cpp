/*
 * Builds a message box from a `CustomWindowData` record and runs the actions in it.
 * `CreateCustomWindow` moves the record into shared ownership, and `Init` then makes a view for
 * each button record. The actions go through `Run`, whose result decides whether a button click
 * closes the box.
 */
#include "ui/message/CustomWindow.h"

namespace movra::ui {

namespace {

/// False when the action failed.
bool Run(const std::function<void()>& action)
{
    // A missing action counts as a success, so a button without `OnClick` simply closes the box.
    return !action || Guarded(action);
}

} // namespace

void CustomWindow::Init()
{
    connect(this, &WindowBase::OnClose, this, [this] { Run(Data()->OnCloseEvent); });
    for (const auto& record : Data()->Buttons) {
        auto* view =
            static_cast<CustomWindowButtonView*>(Instantiate("ui/message/CustomWindowButtonTemplate.qml", _buttonRow));
        view->UpdateData(record);
        connect(view->GetButton(), &Button::Clicked, this, [this, view] {
            // The second click of a double click lands while the box is still fading out.
            if (!IsClosing() && Run(view->Data()->OnClick))
                Close();
        });
    }
    emit Changed();
}

void CustomWindow::OutsideClick()
{
    // Keeps the action from running again while the box closes.
    if (IsClosing())
        return;
    Run(Data()->OnOutsideClickEvent);
    if (Data()->CloseOnOutsideClick)
        Close();
}

Button::Kind CustomWindowButtonView::Kind() const
{
    if (Data() && Data()->DestructiveButton)
        return Button::Destructive;
    return Data() && Data()->MainButton ? Button::Main : Button::Standard;
}

CustomWindow* CreateCustomWindow(WindowFactory& factory, CustomWindowData data)
{
    return factory.Create<CustomWindow>({"ui/message/CustomWindowTemplate.qml", WindowKind::Many},
                                        std::make_shared<CustomWindowData>(std::move(data)));
}

} // namespace movra::ui
