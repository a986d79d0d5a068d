#pragma once

#include "platform/stage/Component.h"
#include "ui/panels/OnDragObject.h"

#include <QPointer>

namespace movra::ui {

/// Moves a panel by a handle and keeps it on the canvas. It sets `x` and `y`, so the panel must not be anchored.
class DraggableWindow : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::OnDragObject* dragEventObject MEMBER _dragEventObject)
    /// What is moved, and the area that must stay on the canvas; by default both are the component's item.
    Q_PROPERTY(QQuickItem* objectToDrag MEMBER _objectToDrag)
    Q_PROPERTY(QQuickItem* inScreenLimiter MEMBER _inScreenLimiter)
    /// The distances kept from the edges of the canvas, in its units.
    Q_PROPERTY(double offsetLeft MEMBER _offsetLeft)
    Q_PROPERTY(double offsetRight MEMBER _offsetRight)
    Q_PROPERTY(double offsetTop MEMBER _offsetTop)
    Q_PROPERTY(double offsetBottom MEMBER _offsetBottom)
    Q_PROPERTY(bool setFirstOnDrag MEMBER _setFirstOnDrag)

public:
    /// Moves the panel by window pixels, y down, and pushes it back inside the canvas.
    void UpdatePosition(const QPointF& mouseShift);
    void SetFirst();

protected:
    void Awake() override;
    void Tick() override;

private:
    QPointer<OnDragObject> _dragEventObject;
    QPointer<QQuickItem> _objectToDrag;
    QPointer<QQuickItem> _inScreenLimiter;
    double _offsetLeft = 0;
    double _offsetRight = 0;
    double _offsetTop = 80;
    double _offsetBottom = 0;
    bool _setFirstOnDrag = false;
    QRectF _lastCanvas;
    QSizeF _lastSize;
};

/// Resizes its item by a corner handle, between two sizes or, with `useRelativeScale`, two multiples of its first size.
class ScalableWindow : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::OnDragObject* dragEventObject MEMBER _dragEventObject)
    Q_PROPERTY(QSizeF minSize MEMBER _minSize)
    Q_PROPERTY(QSizeF maxSize MEMBER _maxSize)
    Q_PROPERTY(bool useRelativeScale MEMBER _useRelativeScale)
    Q_PROPERTY(QSizeF minScale MEMBER _minScale)
    Q_PROPERTY(QSizeF maxScale MEMBER _maxScale)

protected:
    void Start() override;

private:
    void Resize(const DragEvent& event);
    QSizeF Limit(const QSizeF& size, const QSizeF& scale) const;

    QPointer<OnDragObject> _dragEventObject;
    QSizeF _minSize{0, 0};
    QSizeF _maxSize{1920, 1080};
    bool _useRelativeScale = false;
    QSizeF _minScale{1, 1};
    QSizeF _maxScale{1, 1};
    QSizeF _initialSize;
};

/// A handle that moves `root` without limits; `root` returns to its place whenever the handle is shown.
class DraggablePanel : public OnDragObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER _root)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    QPointer<QQuickItem> _root;
};

} // namespace movra::ui
