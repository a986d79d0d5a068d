#pragma once

#include "platform/system/IDevice.h"

#include "ui/tooltips/HoverComponent.h"
#include "ui/util/ObjectList.h"

#include <QColor>
#include <QQuickItem>

namespace movra::ui {

/// Slides a hint open beside an icon, and recolours the icon, while the pointer is over its item.
class HintOnMouseOver : public HoverComponent
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(HoverComponent)
    /// The clipping item whose width grows to that of `backgroundGraphic`.
    Q_PROPERTY(QQuickItem* mask MEMBER _mask)
    Q_PROPERTY(QQuickItem* backgroundGraphic MEMBER _backgroundGraphic)
    Q_PROPERTY(QQuickItem* iconGraphic MEMBER _iconGraphic)
    Q_PROPERTY(int defaultConfig MEMBER _defaultConfig)
    Q_PROPERTY(int defaultVariation MEMBER _defaultVariation)
    Q_PROPERTY(QColor defaultIcon MEMBER _defaultIcon)
    Q_PROPERTY(int activeConfig MEMBER _activeConfig)
    Q_PROPERTY(int activeVariation MEMBER _activeVariation)
    Q_PROPERTY(QColor activeIcon MEMBER _activeIcon)

public:
    static constexpr double SHOW_TIME = 0.3;

    void Inject(IDevice& device) { _touchDevice = device.HasTouch(); }
    void Show();
    void Hide();
    /// Switching the hint off closes it and keeps it closed.
    void Enable(bool value);

protected:
    void Start() override;
    void OnPointerEnter() override { Show(); }
    void OnPointerExit() override { Hide(); }

private:
    void Animate(double width, const QColor& iconColor);

    QPointer<QQuickItem> _mask;
    QPointer<QQuickItem> _backgroundGraphic;
    QPointer<QQuickItem> _iconGraphic;
    int _defaultConfig = 0;
    int _defaultVariation = 0;
    QColor _defaultIcon = Qt::white;
    int _activeConfig = 0;
    int _activeVariation = 0;
    QColor _activeIcon = Qt::white;
    bool _disabled = false;
    bool _touchDevice = false;
};

/// Shows `content` when the pointer enters its item and hides it when the pointer leaves, or the `reverse`.
class ShowOnMouseOver : public HoverComponent
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(HoverComponent)
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)
    Q_PROPERTY(bool reverse MEMBER _reverse)

public:
    void Inject(IDevice& device) { _touchDevice = device.HasTouch(); }

protected:
    void Start() override;
    void OnPointerEnter() override { _content.SetVisible(!_reverse); }
    void OnPointerExit() override { _content.SetVisible(_reverse); }

private:
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }

    ObjectList<QQuickItem> _content;
    bool _reverse = false;
    bool _touchDevice = false;
};

/// Shows `content` while its item is hovered, unless a lock says otherwise. With touch input the content stays as
/// authored.
class EnableOnHover : public HoverComponent
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(HoverComponent)
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)

public:
    void Inject(IDevice& device) { _disableForever |= device.HasTouch(); }
    /// Keeps the content shown; wins over `LockDisable`.
    void LockEnable(bool locked) { _lockEnable = locked; }
    void LockDisable(bool locked) { _lockDisable = locked; }
    void DisableForever();
    /// The pointer is over the item, even where something else covers it.
    bool IsMouseOver() const;

protected:
    void Tick() override;
    void OnPointerEnter() override { _isHovering = true; }

private:
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }

    ObjectList<QQuickItem> _content;
    bool _disableForever = false;
    bool _lockEnable = false;
    bool _lockDisable = false;
    bool _isHovering = false;
    bool _currentState = false;
};

/// Reports the pointer entering and leaving its item.
class OnSliderHover : public HoverComponent
{
    Q_OBJECT
    QML_ELEMENT

signals:
    void OnHover(bool hovered);

protected:
    void OnPointerEnter() override { emit OnHover(true); }
    void OnPointerExit() override { emit OnHover(false); }
};

} // namespace movra::ui
