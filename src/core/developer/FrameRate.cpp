/*
 * Measures the frame rate from the durations of frames on the real clock, and sets the display's
 * target rate. FpsView divides frames by elapsed time, while FpsCalculator averages the rates of
 * single frames, so the two can differ over the same frames.
 */
#include "core/developer/FrameRate.h"

#include "core/config/AppData.h"
#include "core/settings/ILocalSettings.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "platform/system/IDisplay.h"

#include <cmath>

namespace movra::core {

namespace {

constexpr double FPS_SAMPLE_PERIOD = 0.5;
constexpr double FPS_CHECK_PERIODICITY = 3;

double LastFrameSeconds()
{
    return FrameLoop::Instance().DeltaTime(Clock::Real);
}

} // namespace

double LastFrameRate()
{
    // A frame of no length gives 0 instead of a division by zero.
    return LastFrameSeconds() > 0 ? 1 / LastFrameSeconds() : 0;
}

void FpsView::Awake()
{
    connect(_localSettings, &ILocalSettings::FPSDisplayEnabledChanged, this, &FpsView::Apply);
    Apply(_localSettings->IsFPSDisplayEnabled());
}

void FpsView::Apply(bool isEnabled)
{
    setVisible(isEnabled && AppData::IsDevMode);
}

void FpsView::Tick()
{
    ++_frames;
    _seconds += LastFrameSeconds();
    if (_seconds < FPS_SAMPLE_PERIOD)
        return;
    // For example, 31 frames in 0.51 seconds make 60.8, shown as "61 FPS".
    _fps = QString("%1 FPS").arg(std::nearbyint(_frames / _seconds));
    _frames = 0;
    _seconds = 0;
    emit Changed();
}

void FpsCalculator::Tick()
{
    _sum += LastFrameRate();
    ++_samples;
    _seconds += LastFrameSeconds();
    if (_seconds < FPS_CHECK_PERIODICITY)
        return;
    // Short frames weigh more here than in FpsView: equal numbers of 0.1 and 0.3 second frames
    // give (10 + 3.3) / 2 = 6.7, where FpsView would give 2 / 0.4 = 5.
    _averageFps = std::exchange(_sum, 0) / std::exchange(_samples, 0);
    _seconds = 0;
    emit OnAverageFpsUpdate(_averageFps);
}

void FramerateLimiter::LimitFps()
{
    // A limit below DEFAULT_FRAME_RATE is raised to that default.
    _display->SetTargetFrameRate(std::max(_limit, IDisplay::DEFAULT_FRAME_RATE));
}

void FramerateLimiter::Start()
{
    if (_isAuthoring) {
        LimitFps();
        return;
    }
    _display->SetTargetFrameRate(IDisplay::DEFAULT_FRAME_RATE);
    Destroy(Item());
}

} // namespace movra::core
