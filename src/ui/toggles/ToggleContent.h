#pragma once

#include "ui/toggles/ToggleReaction.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Shows `content` while its toggle is on, or with `reversed` while it is off.
class ToggleContent : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)
    Q_PROPERTY(bool reversed MEMBER _reversed)
    /// A press outside the toggle and its content switches the toggle off.
    Q_PROPERTY(bool closeOnScreenClick MEMBER _closeOnScreenClick)
    Q_PROPERTY(bool alwaysOpen MEMBER _alwaysOpen)

signals:
    /// Raised by every change that leaves the content shown, before it is shown.
    void OnToggleActiveEvent();

protected:
    void Start() override;
    void Tick() override;
    void Toggled(bool isOn) override;

private:
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }

    ObjectList<QQuickItem> _content;
    bool _reversed = false;
    bool _closeOnScreenClick = false;
    bool _alwaysOpen = false;
};

/// Fades `content` in and out with its toggle. The first state is the template's.
class ToggleContentAnimated : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)

protected:
    void Toggled(bool isOn) override;
    void OnDestroy() override;

private:
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }

    ObjectList<QQuickItem> _content;
};

} // namespace movra::ui
