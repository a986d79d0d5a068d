#include "content/connectivity/OfflineModeSwitcher.h"

#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Async.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::content {

using core::AppData;

void OfflineModeSwitcher::Inject(core::SceneLoader& sceneLoader, core::IDirectoryPath& directoryPath,
                                 ConnectivityManager& connectivityManager)
{
    _sceneLoader = &sceneLoader;
    _directoryPath = &directoryPath;
    _connectivityManager = &connectivityManager;
}

void OfflineModeSwitcher::Start()
{
    connect(&ui::ItemAs<ui::Toggle>(*this), &ui::Toggle::ValueChanged, this,
            [this](bool isOnline) { Spawn(this, SetOfflineMode(isOnline)); });
    connect(_connectivityManager, &ConnectivityManager::OnServiceAvaliabilityChange, this,
            &OfflineModeSwitcher::UpdateConnectionStatus);
    UpdateConnectionStatus();
}

void OfflineModeSwitcher::UpdateConnectionStatus()
{
    ui::ItemAs<ui::Toggle>(*this).SetIsOnWithoutNotify(IsOnline());
    _isDimmed = !AppData::IsInternetAvailable;
    emit Changed();
}

Task<> OfflineModeSwitcher::SetOfflineMode(bool isOnline)
{
    core::Log::Print("!!! switching mode to " + core::BoolText(isOnline));
    AppData::AutonomousMode.SetValue(isOnline ? "0" : "1");
    // The mode holds for this run even when it cannot be stored.
    Guarded([this] { core::ConfigVar::SaveChangedVars(_directoryPath->k_UserConfigFilename()); });
    co_await NextFrame();
    _sceneLoader->ReloadScenes();
}

} // namespace movra::content
