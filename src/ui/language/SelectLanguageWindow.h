#pragma once

#include "ui/controls/Dropdown.h"
#include "ui/windows/WindowFactory.h"

namespace movra::core {
class ILocalizationSettings;
}

namespace movra::ui {

/// Asks for the interface language at the first start, and restarts in it.
class SelectLanguageWindow : public Window<>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(movra::ui::Dropdown* dropdown MEMBER _dropdown)
    Q_PROPERTY(movra::ui::Button* apply MEMBER _apply)
    /// In the language that the dropdown shows.
    Q_PROPERTY(QString applyLabel MEMBER _applyLabel NOTIFY Changed)

public:
    void Inject(core::ILocalizationSettings& localizationSettings, core::SceneLoader& sceneLoader);

protected:
    void Init() override;

private:
    void FillUpOptions();
    void ShowApplyLabel();
    void OnLanguageSelect();

    core::ILocalizationSettings* _localizationSettings = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    QPointer<Dropdown> _dropdown;
    QPointer<Button> _apply;
    QString _applyLabel;
};

SelectLanguageWindow* CreateSelectLanguageWindow(WindowFactory& factory);

} // namespace movra::ui
