#pragma once

#include "guidance/feedback/Sender.h"
#include "ui/controls/Toggle.h"
#include "ui/profiles/InputFieldEmail.h"

namespace movra {
class IPreferences;
}

namespace movra::guidance {

/// Asks whether feedback may carry the user's address, and remembers the answer for the next time.
class SenderForm : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SenderFormBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Toggle* giveEmailPermission MEMBER _giveEmailPermission)
    Q_PROPERTY(movra::ui::InputFieldEmail* inputFieldEmail MEMBER _inputFieldEmail)

public:
    void Inject(IPreferences& preferences) { _preferences = &preferences; }

    /// The permission is off, or the address is valid.
    bool IsComplete() const { return !_giveEmailPermission->IsOn() || _inputFieldEmail->IsValueValid(); }
    Sender GetSender() const { return {!_giveEmailPermission->IsOn(), _inputFieldEmail->GetValue()}; }

signals:
    void Edited();

protected:
    void Awake() override;

private:
    IPreferences* _preferences = nullptr;
    QPointer<ui::Toggle> _giveEmailPermission;
    QPointer<ui::InputFieldEmail> _inputFieldEmail;
};

} // namespace movra::guidance
