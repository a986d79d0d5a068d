#include "ui/developer/LowerGraphicOnLowFps.h"

#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/developer/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::ui {

using core::Log;
using core::MessageTag;
using core::TextFieldData;

namespace {

constexpr double FPS_CHECK_TIME = 10;
constexpr double LOW_FPS = 20;
constexpr double FIRST_SUGGESTION_AT = 15;
constexpr double SUGGESTION_DELAY = 20;

} // namespace

void LowerGraphicOnLowFps::Inject(core::ILocalSettings& localSettings, WindowFactory& windowFactory)
{
    _localSettings = &localSettings;
    _windowFactory = &windowFactory;
}

Task<> LowerGraphicOnLowFps::Watch()
{
    const FrameLoop& loop = FrameLoop::Instance();
    double quietUntil = loop.Time(Clock::Real) + FIRST_SUGGESTION_AT;
    for (;;) {
        const qint64 firstFrame = loop.FrameCount();
        co_await DelayRealTime(FPS_CHECK_TIME);
        const double fps = double(loop.FrameCount() - firstFrame) / FPS_CHECK_TIME;
        if (fps > LOW_FPS)
            continue;
        Log::Print(QString("Low fps: %1").arg(fps), MessageTag::Optimization);
        const bool hasLowerLevel =
            _localSettings->GetCurrentQualitySetting() + 1 < _localSettings->GetQualitySettings().size();
        const bool isUserBusy = !_windowFactory->ActiveWindows().empty();
        if (hasLowerLevel && !isUserBusy && loop.Time(Clock::Real) >= quietUntil) {
            co_await Suggest();
            quietUntil = loop.Time(Clock::Real) + SUGGESTION_DELAY;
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
