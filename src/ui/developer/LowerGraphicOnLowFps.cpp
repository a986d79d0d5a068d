#include "ui/developer/LowerGraphicOnLowFps.h"

#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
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
constexpr double LOW_FPS = 20;
constexpr double FIRST_SUGGESTION_AT = 15;

} // namespace

void LowerGraphicOnLowFps::Inject(core::ILocalSettings& localSettings, WindowFactory& windowFactory)
{
    _localSettings = &localSettings;
    _windowFactory = &windowFactory;
}

void LowerGraphicOnLowFps::Tick()
{
    _isSampleDisturbed = _isSampleDisturbed || IsUserBusy();
}

bool LowerGraphicOnLowFps::IsUserBusy() const
{
    return !_windowFactory->ActiveWindows().empty() || Engagements::Instance().IsAnyActive();
}

Task<> LowerGraphicOnLowFps::Watch()
{
    const FrameLoop& loop = FrameLoop::Instance();
    const double quietUntil = loop.Time(Clock::Real) + FIRST_SUGGESTION_AT;
    for (;;) {
        _isSampleDisturbed = IsUserBusy();
        const qint64 firstFrame = loop.FrameCount();
        co_await DelayRealTime(FPS_CHECK_TIME);
        const double fps = double(loop.FrameCount() - firstFrame) / FPS_CHECK_TIME;
        if (fps > LOW_FPS)
            continue;
        Log::Print(QString("Low fps: %1").arg(fps), MessageTag::Optimization);
        const bool hasLowerLevel =
            _localSettings->GetCurrentQualitySetting() + 1 < _localSettings->GetQualitySettings().size();
        const bool isSampleClean = !_isSampleDisturbed && !IsUserBusy();
        if (hasLowerLevel && isSampleClean && loop.Time(Clock::Real) >= quietUntil
            && !core::AppData::IsUserAskedToLowerQuality) {
            core::AppData::IsUserAskedToLowerQuality = true;
            co_await Suggest();
        }
    }
}

Task<> LowerGraphicOnLowFps::Suggest()
{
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
    return NextSignal(question, &WindowBase::OnClose);
}

} // namespace movra::ui
