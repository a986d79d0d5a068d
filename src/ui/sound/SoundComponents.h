#pragma once

#include "ui/controls/Slider.h"
#include "ui/util/ComponentOn.h"

#include <QPointer>

namespace movra::core {
class ILocalSettings;
}

namespace movra::ui {

/// Plays a sound when the pointer enters its control and when the control is clicked.
class SelectableSound : public ComponentOn<Selectable>
{
    Q_OBJECT
    QML_ELEMENT
    /// Names in the interface's sound bank.
    Q_PROPERTY(QString hoverSound MEMBER _hoverSound)
    Q_PROPERTY(QString clickSound MEMBER _clickSound)

protected:
    void Awake() override;

private:
    QString _hoverSound = "hover";
    QString _clickSound = "click";
    bool _isHovered = false;
};

/// Base of the components that wait until the stored settings are initialised.
class SettingsComponent : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Component)

public:
    void Inject(core::ILocalSettings& localSettings) { _localSettings = &localSettings; }

protected:
    void Start() override;
    virtual void SettingsReady(core::ILocalSettings& settings) = 0;

private:
    core::ILocalSettings* _localSettings = nullptr;
};

/// Ties a slider to the master volume.
class MasterVolumeView : public SettingsComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Slider* volumeSlider MEMBER _volumeSlider)

private:
    void SettingsReady(core::ILocalSettings& settings) override;

    QPointer<Slider> _volumeSlider;
};

/// Shows one of two images by the master volume at start; it does not follow later changes.
class MasterVolumeStartImageView : public SettingsComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* audibleImage MEMBER _on)
    Q_PROPERTY(QQuickItem* mutedImage MEMBER _off)

private:
    void SettingsReady(core::ILocalSettings& settings) override;

    QPointer<QQuickItem> _on;
    QPointer<QQuickItem> _off;
};

} // namespace movra::ui
