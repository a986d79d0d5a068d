#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::core {
class IDirectoryPath;
class SceneLoader;
} // namespace movra::core

namespace movra::content {

class ConnectivityManager;

/// Makes the toggle that it is declared in show whether the application works online. Flipping the toggle stores the
/// choice of mode and starts the application anew in it.
class OfflineModeSwitcher : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    /// The services cannot be reached, whichever mode is chosen.
    Q_PROPERTY(bool dimmed READ IsDimmed NOTIFY Changed)

public:
    void Inject(core::SceneLoader& sceneLoader, core::IDirectoryPath& directoryPath,
                ConnectivityManager& connectivityManager);

    bool IsDimmed() const { return _isDimmed; }

protected:
    void Start() override;

private:
    void UpdateConnectionStatus();
    Task<> SetOfflineMode(bool isOnline);

    core::SceneLoader* _sceneLoader = nullptr;
    core::IDirectoryPath* _directoryPath = nullptr;
    ConnectivityManager* _connectivityManager = nullptr;
    bool _isDimmed = true;
};

} // namespace movra::content
