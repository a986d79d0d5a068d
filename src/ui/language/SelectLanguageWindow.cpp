/*
 * Fills a dropdown with the available locales, keeps the button's label in the language being
 * shown, and applies the choice on a click. The dropdown holds only names, so its index finds the
 * label and its caption finds the locale to apply.
 */
#include "ui/language/SelectLanguageWindow.h"

#include "core/localization/ILocalizationSettings.h"
#include "core/scenes/SceneLoader.h"

namespace movra::ui {

using core::Locale;

void SelectLanguageWindow::Inject(core::ILocalizationSettings& localizationSettings, core::SceneLoader& sceneLoader)
{
    _localizationSettings = &localizationSettings;
    _sceneLoader = &sceneLoader;
}

void SelectLanguageWindow::Init()
{
    FillUpOptions();
    // Called by hand because the first value is set without a notification.
    ShowApplyLabel();
    connect(_dropdown, &Dropdown::ValueChanged, this, &SelectLanguageWindow::ShowApplyLabel);
    connect(_apply, &Button::Clicked, this, &SelectLanguageWindow::OnLanguageSelect);
}

void SelectLanguageWindow::FillUpOptions()
{
    const QList<Locale>& locales = _localizationSettings->AvailableLocales();
    QStringList names;
    for (const Locale& locale : locales)
        names.append(locale.Name);
    _dropdown->SetOptions(names);
    // A selected locale that is not in the list gives -1, which becomes the first entry.
    _dropdown->SetValueWithoutNotify(std::max(0, int(locales.indexOf(_localizationSettings->SelectedLocale()))));
}

void SelectLanguageWindow::ShowApplyLabel()
{
    // An index out of range yields a default Locale instead of failing.
    _applyLabel = _localizationSettings->AvailableLocales().value(_dropdown->Value()).ReloadLabel;
    emit Changed();
}

void SelectLanguageWindow::OnLanguageSelect()
{
    const QList<Locale>& locales = _localizationSettings->AvailableLocales();
    const auto chosen = std::ranges::find(locales, _dropdown->Caption(), &Locale::Name);
    // Scenes are reloaded only if the change is accepted; an unknown caption is passed on as an
    // empty identifier.
    if (_localizationSettings->TryChangeLocale(chosen == locales.end() ? QString() : chosen->Identifier))
        _sceneLoader->ReloadScenes();
}

SelectLanguageWindow* CreateSelectLanguageWindow(WindowFactory& factory)
{
    return factory.Create<SelectLanguageWindow>({"ui/language/SelectLanguageWindowTemplate.qml"});
}

} // namespace movra::ui
