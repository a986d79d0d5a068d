#include "guidance/update/AppUpdateWindow.h"

#include "content/store/HttpDownloader.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "platform/system/IDevice.h"
#include "platform/system/IInstallers.h"
#include "platform/system/IUrlOpener.h"

#include <QFile>

namespace movra::guidance {

using core::AppData;

namespace {

constexpr auto QUIT_DELAY = 2000ms;

QString InstallerFileName(const QUrl& link)
{
    if (link.scheme() != "https")
        throw Error("An installer is only downloaded over HTTPS");
    const QString name = link.fileName();
    if (name.isEmpty() || name.endsWith('.'))
        throw Error("The link names no file");
    return RequireSafePathPart(name);
}

} // namespace

void AppUpdateWindow::Inject(core::IDirectoryPath& directoryPath, IInstallers& installers, IUrlOpener& urlOpener,
                             IDevice& device)
{
    _directoryPath = &directoryPath;
    _installers = &installers;
    _urlOpener = &urlOpener;
    _device = &device;
}

void AppUpdateWindow::Init()
{
    emit Changed();
    connect(_cancelButton, &ui::Button::Clicked, this, &AppUpdateWindow::Close);
    connect(this, &AppUpdateWindow::OnClose, this, [this] { _cancellation.Cancel(); });
    Spawn(this, Update(_cancellation.Token()));
}

Task<> AppUpdateWindow::Update(CancellationToken ct)
{
    try {
        co_await Download(ct);
        StartInstaller();
    } catch (const Error& error) {
        if (!_fileLocation.isEmpty())
            QFile::remove(_fileLocation);
        if (!ct.IsCancelled()) {
            // The running version goes on.
            core::Log::PrintWarning("Error downloading update: " + error.Message());
            Close();
        }
        co_return;
    }
    _cancelButton->SetInteractable(false);
    AppData::ForceUpdateDate.SetValue(AppData::PendingForceUpdateDate);
    // The installer is running, so the application has to make way whether or not the date can be stored.
    Guarded([this] { core::ConfigVar::SaveChangedVars(_directoryPath->k_UserConfigFilename()); });
    co_await DelayRealTime(QUIT_DELAY);
    _device->Quit();
}

Task<> AppUpdateWindow::Download(CancellationToken ct)
{
    _fileLocation = CombinePath(_directoryPath->Update(), InstallerFileName(Data()->updateLink));
    co_await content::HttpDownloader::DownloadFileAsync(
        Data()->updateLink, _fileLocation, [this](float done) { _progressBar->SetValue(done); }, ct);
    if (!_installers->HasValidSignature(_fileLocation))
        throw Error("The installer has no valid signature");
}

void AppUpdateWindow::StartInstaller()
{
    core::Log::Print(_fileLocation + " is downloaded. Opening...");
    if (!_urlOpener->Open(QUrl::fromLocalFile(_fileLocation)))
        throw Error("The installer could not be started");
}

AppUpdateWindow* CreateAppUpdateWindow(ui::WindowFactory& factory, const UpdateWindowData& data)
{
    return factory.Create<AppUpdateWindow>({"guidance/update/AppUpdateTemplate.qml"},
                                           std::make_shared<UpdateWindowData>(data));
}

} // namespace movra::guidance
