#pragma once

#include "platform/stage/Widget.h"

#include <QPointer>

namespace movra::ui {

/// Shows its `panel` over everything else, below `anchorItem` or, without room there, above it.
///
/// A `modal` popup covers the canvas, reports a press outside or Escape as `Dismissed`, and walks its controls with
/// the arrow keys.
class Popup : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupBase)
    Q_PROPERTY(QQuickItem* anchorItem MEMBER _anchorItem NOTIFY Changed)
    Q_PROPERTY(QQuickItem* panel MEMBER _panel NOTIFY Changed)
    Q_PROPERTY(bool modal MEMBER _modal NOTIFY Changed)
    Q_PROPERTY(bool open READ IsOpen WRITE SetOpen NOTIFY OpenChanged)

public:
    explicit Popup(QQuickItem* parent = nullptr);

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);
    QQuickItem* Panel() const { return _panel; }

signals:
    void Dismissed();
    void OpenChanged();

protected:
    void LateTick() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(_modal); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Place();
    void StepSelection(int step);

    QPointer<QQuickItem> _anchorItem;
    QPointer<QQuickItem> _panel;
    bool _modal = true;
    bool _open = false;
};

} // namespace movra::ui
