#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Fades a group in and out with its toggle. Hiding the toggle switches it off.
class ToggleCanvasGroupAlpha : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER _canvasGroup)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(bool isOn);

    QPointer<QQuickItem> _canvasGroup;
};

/// Gives an icon one of two glyphs by the state of its toggle.
class ToggleSpriteSwitcher : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spriteOn MEMBER _on)
    Q_PROPERTY(QString spriteOff MEMBER _off)
    /// The one to show.
    Q_PROPERTY(QString sprite MEMBER _sprite NOTIFY Changed)

protected:
    void Awake() override { Show(Own().IsOn()); }
    void OnEnable() override { connect(&Own(), &Toggle::ValueChanged, this, &ToggleSpriteSwitcher::Show); }
    void OnDisable() override { disconnect(&Own(), &Toggle::ValueChanged, this, nullptr); }

private:
    void Show(bool isOn);

    QString _on;
    QString _off;
    QString _sprite;
};

/// Shows items while a toggle is on. When it is disabled, the toggle goes back to its earlier state and they are
/// hidden.
class ToggleSwitchForArray : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* control MEMBER _control)
    Q_PROPERTY(QQmlListProperty<QQuickItem> objects READ Objects)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QQmlListProperty<QQuickItem> Objects() { return _objects.Property(this); }

    QPointer<Toggle> _control;
    ObjectList<QQuickItem> _objects;
    bool _toggleDefaultState = false;
};

} // namespace movra::ui
