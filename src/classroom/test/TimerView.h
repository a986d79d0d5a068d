#pragma once

#include "platform/stage/Widget.h"

namespace movra::classroom {

/// The time left to answer a question, in warning colours for the last seconds. A time of 0 never runs out.
class TimerView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TimerViewBase)
    Q_PROPERTY(QString timer READ Timer NOTIFY Changed)
    Q_PROPERTY(double fill READ Fill NOTIFY Changed)
    Q_PROPERTY(bool littleTimeMode READ IsLittleTimeMode NOTIFY Changed)

public:
    void Begin(double seconds);
    void Pause(bool value) { _paused = value; }
    void Complete() { emit OnComplete(); }
    /// Stops without an event.
    void Clear() { Begin(0); }

    QString Timer() const;
    double Fill() const;
    bool IsLittleTimeMode() const;

signals:
    void OnComplete();

protected:
    void Tick() override;

private:
    double _totalSeconds = 0;
    double _secondsLeft = 0;
    bool _paused = false;
};

} // namespace movra::classroom
