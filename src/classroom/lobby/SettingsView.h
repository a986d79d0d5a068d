/*
 * Holds the answer time in seconds and shows it as text. The buttons go through ChangeSeconds,
 * which limits, stores and announces the value, while ChangeTimerWithoutNotify only sets it and
 * refreshes the text.
 */
#pragma once

#include "classroom/model/Durations.h"
#include "ui/controls/Button.h"

namespace movra {
class IPreferences;
}

namespace movra::classroom {

/// The time to answer one question, which is remembered between runs.
class SettingsView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Button* add MEMBER _add)
    Q_PROPERTY(movra::ui::Button* subtract MEMBER _subtract)
    Q_PROPERTY(QString timer READ Timer NOTIFY Changed)

public:
    static constexpr int SECONDS_MIN = 10;
    static constexpr int SECONDS_MAX = 300;
    // In seconds; the subtract button passes it negated.
    static constexpr int CHANGE_PER_CLICK = 5;
    // The key in the preferences; under another key, a time already stored would no longer be
    // found.
    static constexpr auto TIMER_SECONDS = "quiz_online_timer_seconds";

    // Must come before Awake, which reads the preferences unchecked.
    void Inject(IPreferences& preferences) { _preferences = &preferences; }

    int Seconds() const { return _seconds; }
    QString Timer() const { return ShortStopwatchText(_seconds); }
    void ChangeSeconds(int changeBy);
    /// Neither limits nor stores the value.
    void ChangeTimerWithoutNotify(int seconds);

signals:
    // Carries the value after limiting, and is emitted even when a click at a limit changes
    // nothing.
    void OnTimerChange(int seconds);

protected:
    void Awake() override;

private:
    IPreferences* _preferences = nullptr;
    ui::Button* _add = nullptr;
    ui::Button* _subtract = nullptr;
    int _seconds = 60;
};

} // namespace movra::classroom
