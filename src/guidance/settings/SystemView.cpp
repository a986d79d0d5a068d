/*
 * Runs the system panel, where most switches act at once but a language change takes two steps.
 * Choosing a language checks that it can be used, records it and offers a button; pressing the
 * button changes the locale and reloads the scenes. `Start` must set the record before anything
 * else, since the other methods read it. The language list is rebuilt whenever the available
 * locales change.
 */
#include "guidance/settings/SystemView.h"

#include "content/cache/LocalDataValidator.h"
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "guidance/settings/TextIds.h"
#include "scene/loading/CameraLoader.h"
#include "ui/message/CustomWindow.h"

namespace movra::guidance {

using core::ILocalSettings;
using core::Locale;
using core::TextFieldData;

void SystemView::Inject(ILocalSettings& localSettings, core::ILocalizationSettings& localizationSettings,
                        core::SceneLoader& sceneLoader, content::LocalDataValidator& localDataValidator,
                        ui::WindowFactory& windowFactory, core::Console& console)
{
    _localSettings = &localSettings;
    _localizationSettings = &localizationSettings;
    _sceneLoader = &sceneLoader;
    _localDataValidator = &localDataValidator;
    _windowFactory = &windowFactory;
    _console = &console;
}

void SystemView::Start()
{
    // The record starts empty and is filled in `Init`. It is set before the locale signal is
    // connected, as `ShowLanguages` writes to it.
    UpdateData(std::make_shared<SystemData>());

    // Set silently and before connecting, so the stored value isn't written back.
    _consoleHotKeys->SetIsOnWithoutNotify(_localSettings->IsConsoleHotkeysEnabled());
    connect(_consoleHotKeys, &ui::Toggle::ValueChanged, _localSettings, &ILocalSettings::EnableConsoleHotkeys);
    connect(_openConsole, &ui::Button::Clicked, this, [this] { _console->Open(true); });
    connect(_localizationSettings, &core::ILocalizationSettings::OnAvaliableLocalesChange, this,
            &SystemView::ShowLanguages);
    _applyLangButton->setVisible(false);
    // Checked once here: without a current camera manager there is no viewport to set up.
    _viewportSettings->setVisible(scene::CameraLoader::CurrentCameraManager() != nullptr);
}

void SystemView::Init()
{
    Data()->SetActiveLanguage(_localizationSettings->SelectedLocale().Name);
    Data()->SetBetaFeatures(_localSettings->IsBetaFeaturesEnabled());
    _fpsToggle->SetIsOnWithoutNotify(_localSettings->IsFPSDisplayEnabled());
    // Only developer mode shows the frame rate, so elsewhere the switch would seem to do nothing.
    _fpsToggle->SetInteractable(core::AppData::IsDevMode);
    ShowLanguages(_localizationSettings->AvailableLocales());

    connect(_fpsToggle, &ui::Toggle::ValueChanged, _localSettings, &ILocalSettings::EnableFPSDisplay);
    connect(_language, &ui::Dropdown::ValueChanged, this, &SystemView::OnLanguageChosen);
    connect(_applyLangButton, &ui::Button::Clicked, this, &SystemView::ApplyLanguage);
}

void SystemView::ShowLanguages(const QList<Locale>& locales)
{
    Data()->Languages.clear();
    for (const Locale& locale : locales)
        Data()->Languages.append(locale.Name);
    _language->SetOptions(Data()->Languages);
    SelectActiveLanguage();
}

void SystemView::SelectActiveLanguage()
{
    // A name missing from the list gives -1, so no language is selected.
    _language->SetValueWithoutNotify(Data()->Languages.indexOf(Data()->ActiveLanguage()));
}

void SystemView::OnLanguageChosen(int index)
{
    // The index fits because `ShowLanguages` fills the dropdown in the order of this list. An
    // index outside it gives a default locale.
    const Locale locale = _localizationSettings->AvailableLocales().value(index);
    if (!_localDataValidator->CanBeLanguageChanged(locale)) {
        // Leaves before the record changes, so it still holds the language to go back to.
        RefuseLanguage();
        return;
    }
    _selectedLanguage = _language->Caption();
    Data()->SetActiveLanguage(_selectedLanguage);
    // A locale may bring its own label for the button; otherwise the general text is used.
    _applyLabel = locale.ReloadLabel.isEmpty() ? TextFieldData::GetText(TextId::ApplyLanguage) : locale.ReloadLabel;
    // Compared with the locale in use: with English in use, choosing German shows the button and
    // choosing English again hides it.
    _applyLangButton->setVisible(_selectedLanguage != _localizationSettings->SelectedLocale().Name);
    emit Changed();
}

void SystemView::RefuseLanguage()
{
    const auto* box =
        ui::CreateCustomWindow(*_windowFactory, {.Title = TextFieldData::GetText(TextId::Attention),
                                                 .Text = TextFieldData::GetText(TextId::NoInternetConnection),
                                                 .Buttons = {{.Label = "OK"}},
                                                 .CloseOnOutsideClick = true});
    // The dropdown keeps showing the refused language until the message closes, then returns to
    // the one in the record.
    connect(box, &ui::IWindow::OnClose, this, &SystemView::SelectActiveLanguage);
    _applyLangButton->setVisible(false);
}

void SystemView::ApplyLanguage()
{
    const QList<Locale>& locales = _localizationSettings->AvailableLocales();
    // Searches by name, since the list may have changed after the choice. A name no longer found
    // passes an empty identifier.
    const auto chosen = std::ranges::find(locales, _selectedLanguage, &Locale::Name);
    // Scenes are reloaded only if the change was accepted, so a failed attempt leaves them
    // running.
    if (_localizationSettings->TryChangeLocale(chosen == locales.end() ? QString() : chosen->Identifier))
        _sceneLoader->ReloadScenes();
}

} // namespace movra::guidance
