/*
 * Declares a panel that joins several services to controls supplied by QML. Three states of the
 * language are kept apart: the locale in use, held by the localization settings; the one recorded
 * as active in the panel; and the name waiting for the apply button. All services must be injected
 * before `Start`.
 */
#pragma once

#include "guidance/settings/SettingsRecords.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Toggle.h"
#include "ui/windows/View.h"

namespace movra::core {
class Console;
class ILocalizationSettings;
class ILocalSettings;
class SceneLoader;
struct Locale;
} // namespace movra::core
namespace movra::content {
class LocalDataValidator;
}
namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// The settings panel for the language, the frame-rate display, the console and a course's viewport.
/// The frame-rate switch can be changed in developer mode only, where the rate is shown.
class SystemView : public ui::View<SystemData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Dropdown* language MEMBER _language)
    Q_PROPERTY(movra::ui::Button* applyLangButton MEMBER _applyLangButton)
    Q_PROPERTY(movra::ui::Toggle* fpsToggle MEMBER _fpsToggle)
    Q_PROPERTY(movra::ui::Toggle* consoleHotKeys MEMBER _consoleHotKeys)
    Q_PROPERTY(movra::ui::Button* openConsole MEMBER _openConsole)
    Q_PROPERTY(QQuickItem* viewportSettings MEMBER _viewportSettings)
    Q_PROPERTY(QString applyLabel MEMBER _applyLabel NOTIFY Changed)

public:
    void Inject(core::ILocalSettings& localSettings, core::ILocalizationSettings& localizationSettings,
                core::SceneLoader& sceneLoader, content::LocalDataValidator& localDataValidator,
                ui::WindowFactory& windowFactory, core::Console& console);

private:
    void Start() override;
    void Init() override;
    // Replaces the whole list, then selects the recorded language again, because its position may
    // have moved.
    void ShowLanguages(const QList<core::Locale>& locales);
    // Changes the dropdown silently, so that `OnLanguageChosen` doesn't run for it.
    void SelectActiveLanguage();
    void OnLanguageChosen(int index);
    void RefuseLanguage();
    void ApplyLanguage();

    // The services are plain pointers that the panel doesn't own; they must outlive its use of
    // them.
    core::ILocalSettings* _localSettings = nullptr;
    core::ILocalizationSettings* _localizationSettings = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    content::LocalDataValidator* _localDataValidator = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;
    core::Console* _console = nullptr;
    ui::Dropdown* _language = nullptr;
    ui::Button* _applyLangButton = nullptr;
    ui::Toggle* _fpsToggle = nullptr;
    ui::Toggle* _consoleHotKeys = nullptr;
    ui::Button* _openConsole = nullptr;
    QQuickItem* _viewportSettings = nullptr;
    // Reaches QML with the `Changed` raised after each accepted choice.
    QString _applyLabel;
    // Empty until a language is accepted; `ApplyLanguage` looks the locale up by it.
    QString _selectedLanguage;
};

} // namespace movra::guidance
