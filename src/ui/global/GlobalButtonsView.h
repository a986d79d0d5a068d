#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/tooltips/HoverEffects.h"

namespace movra::ui {

class GlobalButtons;

/// The bar of buttons that stays on screen in every scene.
class GlobalButtonsView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Button* close MEMBER _close)
    Q_PROPERTY(movra::ui::Button* back MEMBER _back)

public:
    void Inject(GlobalButtons& globalButtons) { _globalButtons = &globalButtons; }

protected:
    void Awake() override;

private:
    GlobalButtons* _globalButtons = nullptr;
    QPointer<Button> _close;
    QPointer<Button> _back;
};

/// Base of the components that give the global buttons one of the brand's two looks.
class GlobalButtonLook : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Whether the look is `Push`; the brand's choice unless the template overrides it.
    Q_PROPERTY(bool push MEMBER _isPush NOTIFY Changed)

public:
    GlobalButtonLook();

protected:
    bool _isPush;
};

/// The default look shows hover content, and keeps it shown while a toggle is on. The push look shows none.
class GlobalButtonsHover : public GlobalButtonLook
{
    Q_OBJECT
    QML_ELEMENT
    /// Hover elements that are declared in buttons or toggles.
    Q_PROPERTY(QQmlListProperty<movra::ui::EnableOnHover> globalButtons READ Elements)

protected:
    void Start() override;

private:
    QQmlListProperty<EnableOnHover> Elements() { return _globalButtons.Property(this); }

    ObjectList<EnableOnHover> _globalButtons;
};

/// In the push look, swaps the backgrounds of the toggle or button that it is declared in and moves its icons.
class GlobalButtonStyle : public GlobalButtonLook
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backgroundOff MEMBER _backgroundOff)
    Q_PROPERTY(QQuickItem* backgroundOn MEMBER _backgroundOn)
    /// What the template moves the icons by.
    Q_PROPERTY(QPointF iconOffset MEMBER _iconOffset NOTIFY IconOffsetChanged)

signals:
    void IconOffsetChanged();

protected:
    void Start() override;

private:
    void PushValueChanged(bool isPushed);

    QPointer<QQuickItem> _backgroundOff;
    QPointer<QQuickItem> _backgroundOn;
    QPointF _iconOffset;
    bool _value = false;
};

} // namespace movra::ui
