#pragma once

#include "ui/profiles/InputFieldEmail.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {

struct SendEmailData
{
    QString Name{};
    QString Email{};
};

/// Asks for a name and an address before results are mailed. It writes them into its caller's record, and leaves
/// sending and closing to that caller.
class SendEmailWindow : public Window<SendEmailData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* name MEMBER _name)
    Q_PROPERTY(movra::ui::InputFieldEmail* email MEMBER _email)
    Q_PROPERTY(movra::ui::Button* send MEMBER _send)

public:
    void ShowNameError(const QString& error, const QList<Selectable*>& itemsToDisable = {});
    void ShowEmailError(const QString& error, const QList<Selectable*>& itemsToDisable = {});
    void EnableNameInput(bool enable) { _name->setVisible(enable); }

signals:
    void OnSendClick(const std::shared_ptr<movra::ui::SendEmailData>& data);

protected:
    void Init() override;
    void Start() override;
    void OutsideClick() override { Close(); }

private:
    void Send();

    QPointer<InputField> _name;
    QPointer<InputFieldEmail> _email;
    QPointer<Button> _send;
};

SendEmailWindow* CreateSendMailWindow(WindowFactory& factory, std::shared_ptr<SendEmailData> data);

} // namespace movra::ui
