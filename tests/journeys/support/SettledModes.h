#pragma once

#include "tests/journeys/support/Presenter.h"

#include <functional>

namespace movra::test {

/// The engine course open in each of its modes, with and without a box over it, and a molecule, as they are when
/// nobody is at the machine.
class SettledModes : public Presenter<CourseJourney>
{
protected:
    struct Mode
    {
        QString name;
        std::function<void()> open;
    };

    /// Each opens its mode from the main menu, and `LeaveForTheMenu` goes back there.
    std::vector<Mode> Modes();
    void LeaveForTheMenu();

    /// Flights and a box's entrance end within a second, and the animation's player fades after a rest of five.
    static constexpr Duration SETTLING = 7s;

private:
    void AskAQuestion();
    void PauseAStep();
};

} // namespace movra::test
