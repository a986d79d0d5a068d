/*
 * Times single mouse moves on a pressed volume slider, starting 99 pixels left of its centre and
 * going one pixel further right each time, so no position repeats.
 */
#include "bench/Bench.h"
#include "tests/journeys/support/Journey.h"

namespace movra::bench {

using SettingsBench = test::Journey;

TEST_F(SettingsBench, DraggingAVolumeSlider)
{
    Start();
    user().Click("settingsToggle");
    user().Click("outputSettings");
    const QPoint middle = user().CentreOf(user().Find("musicVolume"));
    user().Press(middle);
    int offset = -100;
    Report("settings.volume_drag_frame", Milliseconds([&] { user().MoveTo(middle + QPoint(++offset, 0)); }, 201), "ms");
}

} // namespace movra::bench
