#pragma once

#include "core/loading/ILoadingSource.h"
#include "platform/runtime/Task.h"

#include <QVersionNumber>

namespace movra {
class IDevice;
class IInstallers;
class IUrlOpener;
} // namespace movra

namespace movra::core {
class ILocalSettings;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// One published build.
struct AppUpdateLinkData
{
    /// Platform and channel, such as "linux_beta".
    QString linkType;
    QString link;
    QString version;
};

/// Looks for a newer version of the application, and offers it.
class UpdateManager : public core::ILoadingTextSource
{
public:
    UpdateManager(core::IRemoteConfigProvider& remoteConfigProvider, ui::WindowFactory& windowFactory,
                  core::ILocalSettings& settings, IDevice& device, IInstallers& installers, IUrlOpener& urlOpener);

    /// Ends when the user has answered and the update window is gone. Every failure is only logged.
    Task<> CheckAppVersion();
    /// The build for this platform and channel; throws when there is none.
    AppUpdateLinkData ParseResponse(const QString& response) const;
    bool InstalledViaStore() const;
    QString LoadingText() const override;

    /// "2.3.1f4" is 2.3.1.1004: the build number plus 10 for alpha, 100 for beta, 1000 for final. Throws for a text of
    /// another form.
    static QVersionNumber ConvertVersion(const QString& version);
    /// Negative when the first is older, 0 when they are the same.
    static int CompareStringVersions(const QString& first, const QString& second);
    static int CompareAppVersions(const AppUpdateLinkData& first, const AppUpdateLinkData& second);

private:
    Task<> Offer(AppUpdateLinkData build);
    Task<bool> AskUser();

    core::IRemoteConfigProvider& _remoteConfigProvider;
    ui::WindowFactory& _windowFactory;
    core::ILocalSettings& _settings;
    IDevice& _device;
    IInstallers& _installers;
    IUrlOpener& _urlOpener;
};

} // namespace movra::guidance
