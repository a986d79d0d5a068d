/*
 * Collects a name and an e-mail address into the window's data object and passes that object on
 * with OnSendClick. Edits are written to it as they happen, and the validity of the address
 * decides whether the send button can be used.
 */
#include "ui/mail/SendEmailWindow.h"

namespace movra::ui {

void SendEmailWindow::Init()
{
    _name->SetText(Data()->Name);
    // An address that the field already holds takes precedence over the one in the data.
    if (_email->GetValue().isEmpty())
        _email->Field().SetText(Data()->Email);
}

void SendEmailWindow::Start()
{
    (_name->isVisible() ? *_name : _email->Field()).Select();
    connect(_send, &Button::Clicked, this, &SendEmailWindow::Send);
    connect(&_email->Field(), &InputField::Submitted, _send, &Button::Click);
    connect(_name, &InputField::ValueChanged, this, [this](const QString& name) { Data()->Name = name; });
    connect(_email, &InputFieldEmail::OnValueChange, this, [this](const QString& email, bool isValid) {
        Data()->Email = email;
        _send->SetInteractable(isValid);
    });
    // The signal reports later changes only, so the button's first state is set here.
    _send->SetInteractable(_email->IsValueValid());
}

void SendEmailWindow::Send()
{
    // With its row hidden, the name is the caller's, who may have set it since the window opened.
    if (_name->isVisible())
        Data()->Name = _name->Text();
    Data()->Email = _email->GetValue();
    emit OnSendClick(Data());
}

void SendEmailWindow::ShowNameError(const QString& error, const QList<Selectable*>& itemsToDisable)
{
    // The name's error display is looked up as a component of the field, while the e-mail field
    // gives access to its own.
    GetComponent<InputFieldError>(*_name)->ShowError(error, itemsToDisable);
}

void SendEmailWindow::ShowEmailError(const QString& error, const QList<Selectable*>& itemsToDisable)
{
    _email->ErrorDisplay().ShowError(error, itemsToDisable);
}

SendEmailWindow* CreateSendMailWindow(WindowFactory& factory, std::shared_ptr<SendEmailData> data)
{
    return factory.Create<SendEmailWindow>({"ui/mail/SendEmailTemplate.qml"}, std::move(data));
}

} // namespace movra::ui
