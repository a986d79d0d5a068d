#pragma once

#include "platform/stage/Widget.h"

namespace movra::classroom {

/// Counts whole seconds down to 1, then hides itself.
class CountDownView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CountDownViewBase)
    Q_PROPERTY(int timer MEMBER _timer NOTIFY Changed)

public:
    void Begin(double seconds);

signals:
    void OnBegin(double seconds);
    void OnCoplete();

protected:
    void Tick() override;

private:
    void SetSecondsLeft(double seconds);

    double _secondsLeft = 0;
    int _timer = 0;
};

} // namespace movra::classroom
