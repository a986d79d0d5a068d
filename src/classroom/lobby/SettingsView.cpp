/*
 * Loads the stored time at the start, then changes, stores and announces it at each click.
 */
#include "classroom/lobby/SettingsView.h"

#include "platform/system/IPreferences.h"

namespace movra::classroom {

void SettingsView::Awake()
{
    // The value held so far goes along as the fallback, and no OnTimerChange is emitted for a
    // loaded value.
    ChangeTimerWithoutNotify(_preferences->GetInt(TIMER_SECONDS, _seconds));
    connect(_add, &ui::Button::Clicked, this, [this] { ChangeSeconds(CHANGE_PER_CLICK); });
    connect(_subtract, &ui::Button::Clicked, this, [this] { ChangeSeconds(-CHANGE_PER_CLICK); });
}

void SettingsView::ChangeSeconds(int changeBy)
{
    // Adds in 64 bits so that the sum cannot overflow before it is limited: 298 + 5 gives 300.
    ChangeTimerWithoutNotify(
        static_cast<int>(std::clamp<qint64>(qint64(_seconds) + changeBy, SECONDS_MIN, SECONDS_MAX)));
    _preferences->SetInt(TIMER_SECONDS, _seconds);
    emit OnTimerChange(_seconds);
}

void SettingsView::ChangeTimerWithoutNotify(int seconds)
{
    _seconds = seconds;
    emit Changed();
}

} // namespace movra::classroom
