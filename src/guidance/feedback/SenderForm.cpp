/*
 * Ties the two controls of the form to the stored permission and to one signal.
 */
#include "guidance/feedback/SenderForm.h"

#include "platform/system/IPreferences.h"

namespace movra::guidance {

namespace {

constexpr auto PERMISSION_KEY = "feedback_email_permission";

}

void SenderForm::Awake()
{
    // Set before the connection below, so that restoring the answer neither writes it back nor
    // emits Edited.
    _giveEmailPermission->SetIsOn(_preferences->GetInt(PERMISSION_KEY) != 0);
    connect(_giveEmailPermission, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        _preferences->SetInt(PERMISSION_KEY, isOn ? 1 : 0);
        emit Edited();
    });
    connect(_inputFieldEmail, &ui::InputFieldEmail::OnValueChange, this, &SenderForm::Edited);
}

} // namespace movra::guidance
