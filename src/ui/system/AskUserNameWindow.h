#pragma once

#include "ui/controls/InputField.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {

struct AskUserNameData
{
    QString Name{};
    QString Group{};
};

/// Asks for a name and a group, both of which may stay empty. Only the cancel button raises `OnCancel`.
class AskUserNameWindow : public Window<AskUserNameData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* userName MEMBER _userName)
    Q_PROPERTY(movra::ui::InputField* group MEMBER _group)
    Q_PROPERTY(movra::ui::Button* accept MEMBER _accept)
    Q_PROPERTY(movra::ui::Button* cancel MEMBER _cancel)

signals:
    void OnAccept(const movra::ui::AskUserNameData& data);
    void OnCancel();

protected:
    void Start() override;
    void OutsideClick() override { Close(); }

private:
    void Accept();
    void Cancel();

    QPointer<InputField> _userName;
    QPointer<InputField> _group;
    QPointer<Button> _accept;
    QPointer<Button> _cancel;
};

AskUserNameWindow* CreateAskUserNameWindow(WindowFactory& factory);

} // namespace movra::ui
