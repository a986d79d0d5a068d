#pragma once

#include "classroom/widgets/UnderlinedInput.h"
#include "ui/controls/Button.h"

namespace movra::classroom {

/// A two-digit number field with up and down buttons, which wraps around at its limit.
class MyCounter : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCounterBase)
    Q_PROPERTY(movra::ui::Button* upButton MEMBER _upButton)
    Q_PROPERTY(movra::ui::Button* downButton MEMBER _downButton)
    Q_PROPERTY(movra::classroom::MyInputComponent* inputComponent MEMBER _inputComponent)
    /// 1 or more.
    Q_PROPERTY(int limitExclusive MEMBER _limitExclusive)

public:
    void SetNum(int number);
    int Current() const { return _current; }

protected:
    void Awake() override;
    void OnEnable() override { SetNum(_current); }

private:
    void TakeTyped(const QString& text);

    ui::Button* _upButton = nullptr;
    ui::Button* _downButton = nullptr;
    MyInputComponent* _inputComponent = nullptr;
    int _limitExclusive = 60;
    int _current = 0;
};

} // namespace movra::classroom
