#pragma once

#include "ui/controls/ProgressBar.h"
#include "ui/windows/WindowFactory.h"

namespace movra {
class IDevice;
class IInstallers;
class IUrlOpener;
} // namespace movra

namespace movra::core {
class IDirectoryPath;
}

namespace movra::guidance {

struct UpdateWindowData
{
    QString currentVersion;
    QString newVesion;
    QString updateLink;
};

/// Downloads the installer of a new version, starts it if it is signed, and quits. Closing cancels the download.
class AppUpdateWindow : public ui::Window<UpdateWindowData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(QString newVersion READ NewVersion NOTIFY Changed)
    Q_PROPERTY(movra::ui::ProgressBar* progressBar MEMBER _progressBar)
    Q_PROPERTY(movra::ui::Button* cancelButton MEMBER _cancelButton)

public:
    AppUpdateWindow() { _closeOnSceneChange = false; }

    void Inject(core::IDirectoryPath& directoryPath, IInstallers& installers, IUrlOpener& urlOpener, IDevice& device);

protected:
    void Init() override;

private:
    QString NewVersion() const { return Data() ? Data()->newVesion : QString(); }
    Task<> Update(CancellationToken ct);
    Task<> Download(CancellationToken ct);
    void StartInstaller();

    core::IDirectoryPath* _directoryPath = nullptr;
    IInstallers* _installers = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    IDevice* _device = nullptr;
    CancellationSource _cancellation;
    QString _fileLocation;
    QPointer<ui::ProgressBar> _progressBar;
    QPointer<ui::Button> _cancelButton;
};

AppUpdateWindow* CreateAppUpdateWindow(ui::WindowFactory& factory, const UpdateWindowData& data);

} // namespace movra::guidance
