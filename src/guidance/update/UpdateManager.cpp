#include "guidance/update/UpdateManager.h"

#include "core/brand/AppConfig.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "guidance/update/AppUpdateWindow.h"
#include "guidance/update/TextIds.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDevice.h"
#include "platform/system/IInstallers.h"
#include "platform/system/IUrlOpener.h"
#include "ui/message/CustomWindow.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace movra::guidance {

using core::Log;
using core::TextFieldData;

namespace {

/// No build is published for this platform and channel, as for the test channel between two test builds.
class NoBuildPublished : public Error
{
public:
    using Error::Error;
};

/// The stores that update the application themselves.
const QStringList APP_STORES{"com.android.vending"};

QStringList ChannelKeys(PlatformKind platform, bool isTestChannel)
{
    const auto keys = [&](const QString& name, const QString& olderStableKey) -> QStringList {
        if (isTestChannel)
            return {name + "_alpha", name + "_beta"};
        return {name + "_final", olderStableKey};
    };
    switch (platform) {
    case PlatformKind::MacOS:
        return keys("mac", "url_mac");
    case PlatformKind::Windows:
        return keys("windows", "url_win");
    case PlatformKind::Android:
        return keys("android", "url_android");
    case PlatformKind::Linux:
        return keys("linux", "url_linux");
    case PlatformKind::IOS:
        break;
    }
    throw Error("This platform has no update channel");
}

Task<> Gone(QPointer<ui::IWindow> window)
{
    return WaitUntil([window] { return !window; });
}

} // namespace

UpdateManager::UpdateManager(core::IRemoteConfigProvider& remoteConfigProvider, ui::WindowFactory& windowFactory,
                             core::ILocalSettings& settings, IDevice& device, IInstallers& installers,
                             IUrlOpener& urlOpener)
    : _remoteConfigProvider(remoteConfigProvider),
      _windowFactory(windowFactory),
      _settings(settings),
      _device(device),
      _installers(installers),
      _urlOpener(urlOpener)
{}

Task<> UpdateManager::CheckAppVersion()
{
    if (core::AppData::IsDeepLinkLoaded || (_device.Kind() == PlatformKind::Android && InstalledViaStore()))
        co_return;
    try {
        const QString running = QCoreApplication::applicationVersion();
        const AppUpdateLinkData build =
            ParseResponse(co_await _remoteConfigProvider.GetTitleData(core::AppConfig::GetInstance().UpdatesKey));
        if (CompareStringVersions(running, build.version) >= 0)
            Log::Print("App version " + running + " is up to date with web response(" + build.version + ')');
        else
            co_await Offer(build);
    } catch (const NoBuildPublished& none) {
        Log::Print(none.Message() + ", so there is nothing to update to");
    } catch (const Error& error) {
        // The start-up goes on with the version that runs.
        Log::PrintWarning("Error during update check: " + error.Message());
    }
}

Task<> UpdateManager::Offer(AppUpdateLinkData build)
{
    Log::Print("Newer app version detected: " + build.version);
    if (!co_await AskUser())
        Log::Print("User skipped update");
    else if (_device.Kind() == PlatformKind::Windows)
        co_await Gone(
            CreateAppUpdateWindow(_windowFactory, {QCoreApplication::applicationVersion(), build.version, build.link}));
    else if (!_urlOpener.Open(build.link))
        throw Error("No program opens " + LoggableUrl(build.link));
}

Task<bool> UpdateManager::AskUser()
{
    const auto consents = std::make_shared<bool>(false);
    co_await Gone(ui::CreateCustomWindow(_windowFactory, {.Title = TextFieldData::GetText(TextId::UpdateTitle),
                                                          .Text = TextFieldData::GetText(TextId::UpdateQuestion),
                                                          .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                                                       .MainButton = true,
                                                                       .OnClick = [consents] { *consents = true; }},
                                                                      {.Label = TextFieldData::GetText(TextId::No)}}}));
    co_return *consents;
}

AppUpdateLinkData UpdateManager::ParseResponse(const QString& response) const
{
    const bool isTestChannel = _settings.IsBetaFeaturesEnabled();
    const QStringList keys = ChannelKeys(_device.Kind(), isTestChannel);
    std::optional<AppUpdateLinkData> chosen;
    for (const Json& entry : Field<std::vector<Json>>(ParseJson(response.toUtf8(), "The update links"), "download")) {
        const AppUpdateLinkData build{Field<QString>(entry, "linkType"), Field<QString>(entry, "link"),
                                      Field<QString>(entry, "version")};
        if (keys.contains(build.linkType) && (!chosen || (isTestChannel && CompareAppVersions(build, *chosen) >= 0)))
            chosen = build;
    }
    if (!chosen)
        throw NoBuildPublished("No build is published as " + keys.join(" or "));
    return *chosen;
}

bool UpdateManager::InstalledViaStore() const
{
    const QString installer = _installers.InstallerName().toLower();
    const auto store = std::ranges::find_if(APP_STORES, [&](const QString& name) { return installer.contains(name); });
    const bool isStore = store != APP_STORES.end();
    Log::Print("App installer is " + installer + ", resolves as: " + (isStore ? *store : "none"));
    return isStore;
}

QString UpdateManager::LoadingText() const
{
    return TextFieldData::GetText(TextId::CheckingForUpdates);
}

QVersionNumber UpdateManager::ConvertVersion(const QString& version)
{
    static const QRegularExpression form(R"(^(\d{1,9}(?:\.\d{1,9}){0,2})([abf])(\d{1,9})$)");
    static const QHash<QString, int> stageOffsets{{"a", 10}, {"b", 100}, {"f", 1000}};
    const auto match = form.match(version.trimmed());
    if (!match.hasMatch())
        throw Error('"' + version + "\" is no version");
    return QVersionNumber(QVersionNumber::fromString(match.captured(1)).segments()
                          << match.captured(3).toInt() + stageOffsets[match.captured(2)]);
}

int UpdateManager::CompareStringVersions(const QString& first, const QString& second)
{
    return QVersionNumber::compare(ConvertVersion(first), ConvertVersion(second));
}

int UpdateManager::CompareAppVersions(const AppUpdateLinkData& first, const AppUpdateLinkData& second)
{
    return CompareStringVersions(first.version, second.version);
}

} // namespace movra::guidance
