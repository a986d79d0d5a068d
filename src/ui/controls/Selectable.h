#pragma once

#include "platform/stage/Widget.h"

namespace movra::ui {

/// Base of all controls: hover, press, keyboard focus ("selected") and the interactable flag.
///
/// A control that is not interactable still takes the pointer, so that it shows its tooltip and nothing behind it is
/// hit.
class Selectable : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY StateChanged)
    Q_PROPERTY(bool usable READ IsUsable NOTIFY StateChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY StateChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY StateChanged)
    Q_PROPERTY(bool visualFocus READ HasVisualFocus NOTIFY StateChanged)

public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    explicit Selectable(QQuickItem* parent = nullptr);
    ~Selectable() override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, and not inside an item that is disabled.
    bool IsUsable() const { return _interactable && isEnabled(); }
    bool IsHovered() const { return _hovered && IsUsable(); }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return hasActiveFocus(); }
    /// Selected from the keyboard: only then is the focus drawn and do Space and Return operate the control.
    bool HasVisualFocus() const { return _keyboardFocus && hasActiveFocus(); }
    State CurrentState() const;

    void Select(Qt::FocusReason reason = Qt::OtherFocusReason);
    void Deselect();

signals:
    void StateChanged();
    void Selected();
    void Deselected();

protected:
    /// A click, or Space or Return.
    virtual void Activate() {}
    /// The left button went down, or moved while down.
    virtual void PointerPressed(const QPointF&) {}
    virtual void PointerMoved(const QPointF&) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetFlag(bool& flag, bool value);
    void SelectionChanged(bool selected);

    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    bool _held = false;
    bool _keyboardFocus = false;
};

} // namespace movra::ui
