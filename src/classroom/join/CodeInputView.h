#pragma once

#include "classroom/widgets/UnderlinedInput.h"
#include "ui/controls/Button.h"

namespace movra::classroom {

/// Takes a role's code, and stays locked from then until it is told the outcome.
class CodeInputView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CodeInputViewBase)
    Q_PROPERTY(movra::classroom::PinInput* pinInput MEMBER _pinInput)
    Q_PROPERTY(movra::ui::Button* button MEMBER _button)

public:
    /// Unlocks the field; a refusal shows the host's reason, or that the code is wrong when it gives none.
    void SetInputCorrectState(bool correct, const QString& reason = {});

signals:
    void OnButtonClickEvent(const QString& code);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    PinInput* _pinInput = nullptr;
    ui::Button* _button = nullptr;
};

} // namespace movra::classroom
