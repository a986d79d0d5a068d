/*
 * Measures the frame rate in samples taken one after another and, after a low one, may ask whether
 * to lower the quality. `Watch` is the long-running loop that samples, decides and waits, while
 * `Tick` records disturbances alongside it. They share `_isSampleDisturbed` and `_lastStirTime`.
 */
#include "ui/developer/LowerGraphicOnLowFps.h"

#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/input/Input.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/developer/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/util/Engagements.h"

namespace movra::ui {

using core::Log;
using core::MessageTag;
using core::TextFieldData;

namespace {

constexpr double FPS_CHECK_TIME = 10;
// The limit itself counts as low: 200 frames in 10 seconds give 20 and pass as low, 201 do not.
constexpr double LOW_FPS = 20;
constexpr double FIRST_SUGGESTION_AT = 15;
/// A click that is on its way when the question opens would land on it.
constexpr double QUIET_TIME = 3;

double Now()
{
    return FrameLoop::Instance().Time(Clock::Real);
}

bool IsAnythingPressed()
{
    return Input::AnyKeyDown() || Input::GetMouseButton(Qt::LeftButton) || Input::GetMouseButton(Qt::RightButton)
           || Input::GetMouseButton(Qt::MiddleButton) || Input::TouchCount() > 0;
}

} // namespace

void LowerGraphicOnLowFps::Inject(core::ILocalSettings& localSettings, WindowFactory& windowFactory)
{
    _localSettings = &localSettings;
    _windowFactory = &windowFactory;
}

void LowerGraphicOnLowFps::Tick()
{
    const bool isUserBusy = IsUserBusy();
    // One busy frame spoils the whole sample; only `Watch` clears the flag, when the next sample
    // starts.
    _isSampleDisturbed = _isSampleDisturbed || isUserBusy;
    // What is open counts until it closes, so that the pause begins with its close.
    if (isUserBusy || IsAnythingPressed())
        _lastStirTime = Now();
}

bool LowerGraphicOnLowFps::IsQuiet() const
{
    return Now() - _lastStirTime >= QUIET_TIME;
}

bool LowerGraphicOnLowFps::IsUserBusy() const
{
    return Engagements::Instance().IsUserBusy(*_windowFactory);
}

Task<> LowerGraphicOnLowFps::Watch()
{
    const FrameLoop& loop = FrameLoop::Instance();
    // Counted from the start of the watch. The first sample ends after about 10 seconds, before
    // this time, so the second is the earliest that can lead to the question.
    const double quietUntil = Now() + FIRST_SUGGESTION_AT;
    _lastStirTime = Now();
    for (;;) {
        _isSampleDisturbed = IsUserBusy();
        const qint64 firstFrame = loop.FrameCount();
        co_await DelayRealTime(FPS_CHECK_TIME);
        const double fps = double(loop.FrameCount() - firstFrame) / FPS_CHECK_TIME;
        if (fps > LOW_FPS)
            continue;
        Log::Print(QString("Low fps: %1").arg(fps), MessageTag::Optimization);
        // A higher index means lower quality. With four levels, index 3 is the last: 3 + 1 < 4
        // fails and there is nothing to offer.
        const bool hasLowerLevel =
            _localSettings->GetCurrentQualitySetting() + 1 < _localSettings->GetQualitySettings().size();
        const bool isSampleClean = !_isSampleDisturbed && !IsUserBusy();
        if (!hasLowerLevel || !isSampleClean || Now() < quietUntil || core::AppData::IsUserAskedToLowerQuality)
            continue;
        // While something is open `Tick` keeps renewing the stir time, so waiting for quiet alone
        // would last until after it closed.
        co_await WaitUntil([this] { return IsQuiet() || IsUserBusy(); });
        // What opened meanwhile has the learner's attention, and a new sample begins after it.
        if (IsUserBusy())
            continue;
        // Set before the question opens, so that no answer to it can lead to a second one. Later
        // samples are still taken and logged.
        core::AppData::IsUserAskedToLowerQuality = true;
        co_await Suggest();
    }
}

Task<> LowerGraphicOnLowFps::Suggest()
{
    // Captures the settings rather than the component, and reads the level at the click, so a
    // change made while the question is open is taken into account.
    const auto lower = [settings = _localSettings] {
        settings->SetQualitySettings(settings->GetCurrentQualitySetting() + 1);
        Log::Print(QString("Quality settings lowered to level %1.").arg(settings->GetCurrentQualitySetting()),
                   MessageTag::Optimization);
    };
    const WindowBase* question = CreateCustomWindow(
        *_windowFactory,
        {
            .Title = TextFieldData::GetText(TextId::LowFrameRate),
            .Text = TextFieldData::GetText(TextId::LowerQualityQuestion),
            .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes), .MainButton = true, .OnClick = lower},
                        {.Label = TextFieldData::GetText(TextId::No)}},
        });
    // The task ends when the window closes, and `Watch` takes no sample until then.
    return NextSignal(question, &WindowBase::OnClose);
}

} // namespace movra::ui
