#pragma once

#include "platform/runtime/Task.h"
#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra {
class IReachability;
}

namespace movra::core {
class ILocalizationDataProvider;
class ILocalizationSettings;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {

class WindowFactory;

/// Notices that interface texts are missing, and offers once in a process to download them again.
/// Its own texts are English, since the translated ones are what is damaged.
class BooksReloader : public QObject
{
public:
    BooksReloader(core::SceneLoader& sceneLoader, WindowFactory& windowFactory,
                  core::ILocalizationDataProvider& dataProvider, core::ILocalizationSettings& localizationSettings,
                  IReachability& reachability);

    void AskUserToRecover();
    /// Downloads the texts and restarts. They count as damaged until the download has succeeded.
    void ReloadBooks() { Spawn(this, Reload()); }

private:
    Task<> CheckTranslation();
    Task<> Reload();

    core::SceneLoader& _sceneLoader;
    WindowFactory& _windowFactory;
    core::ILocalizationDataProvider& _dataProvider;
    core::ILocalizationSettings& _localizationSettings;
    IReachability& _reachability;
};

/// Shows its button only while texts are damaged. A click starts the repair and locks it until the next scene.
class BooksReloaderButton : public ComponentOn<Button>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(BooksReloader& booksReloader, core::SceneLoader& sceneLoader);

protected:
    void Awake() override;

private:
    BooksReloader* _booksReloader = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
};

} // namespace movra::ui
