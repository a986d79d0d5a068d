/*
 * Reacts to corrupted interface texts by asking the user to download them again. The event from
 * `TextFieldData` starts `CheckTranslation`, which waits for the start-up to finish before it
 * asks. The question and `BooksReloaderButton` both lead to `Reload`, which fetches the texts,
 * clears `CorruptedTextFound` and reloads the scenes. That shared flag also decides whether the
 * button is visible.
 */
#include "ui/recovery/BooksReloader.h"

#include "core/config/AppData.h"
#include "core/localization/ILocalizationDataProvider.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Async.h"
#include "platform/system/IReachability.h"
#include "ui/message/CustomWindow.h"

namespace movra::ui {

using core::TextFieldData;
using core::TextFieldEvents;

BooksReloader::BooksReloader(core::SceneLoader& sceneLoader, WindowFactory& windowFactory,
                             core::ILocalizationDataProvider& dataProvider,
                             core::ILocalizationSettings& localizationSettings, IReachability& reachability)
    : _sceneLoader(sceneLoader),
      _windowFactory(windowFactory),
      _dataProvider(dataProvider),
      _localizationSettings(localizationSettings),
      _reachability(reachability)
{
    connect(&TextFieldData::Events(), &TextFieldEvents::OnCorruptedTextFound, this,
            [this] { Spawn(this, CheckTranslation()); });
}

Task<> BooksReloader::CheckTranslation()
{
    if (!TextFieldData::CorruptedTextFound)
        co_return;
    core::Log::Print("Interface translation is corrupted");
    // The lookup comes from the middle of making a window, which the question must lie above.
    co_await NextFrame();
    // The start-up would end the question by loading the main menu.
    const std::function<bool()> hasStarted = [this] {
        return _sceneLoader.ActiveSceneName() != core::SceneLoader::BOOTSTRAP_SCENE_NAME;
    };
    co_await WaitUntil(hasStarted);
    // Tested again because the texts may have been repaired during the waits. Several checks can
    // be waiting at once, and the first to get here sets the flag that silences the others.
    if (TextFieldData::CorruptedTextFound && !std::exchange(core::AppData::IsUserAskedToRecover, true))
        AskUserToRecover();
}

void BooksReloader::AskUserToRecover()
{
    // `ReloadBooks` only starts the download, so Yes closes the box without waiting for it.
    CreateCustomWindow(
        _windowFactory,
        {
            .Title = "Translation files are corrupted",
            .Text = "Recover files and reload?",
            .Buttons = {{.Label = "Yes", .MainButton = true, .OnClick = [this] { ReloadBooks(); }}, {.Label = "No"}},
            .CloseOnOutsideClick = true,
        });
}

Task<> BooksReloader::Reload()
{
    if (!_reachability.IsReachable()) {
        CreateCustomWindow(_windowFactory, {.Title = "No internet connection", .Buttons = {{.Label = "OK"}}});
        co_return;
    }
    // If this throws, the lines below are skipped and the texts still count as corrupted.
    co_await _dataProvider.ReloadBooks(_localizationSettings.SelectedLocaleCode());
    // Cleared before the reload, so that buttons made with the new scenes start out hidden.
    TextFieldData::CorruptedTextFound = false;
    _sceneLoader.ReloadScenes();
}

void BooksReloaderButton::Inject(BooksReloader& booksReloader, core::SceneLoader& sceneLoader)
{
    // Must happen before `Awake`, which connects to the scene loader.
    _booksReloader = &booksReloader;
    _sceneLoader = &sceneLoader;
}

void BooksReloaderButton::Awake()
{
    const auto show = [this] { Own().setVisible(TextFieldData::CorruptedTextFound); };
    // Applies the present state, since the corruption may have been found before this button
    // existed.
    show();
    connect(&TextFieldData::Events(), &TextFieldEvents::OnCorruptedTextFound, this, show);
    connect(&TextFieldData::Events(), &TextFieldEvents::OnDataLoaded, this, show);
    connect(_sceneLoader, &core::SceneLoader::OnSceneLoad, this, [this] { Own().SetInteractable(true); });
    connect(&Own(), &Button::Clicked, this, [this] {
        Own().SetInteractable(false);
        _booksReloader->ReloadBooks();
    });
}

} // namespace movra::ui
