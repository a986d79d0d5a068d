#pragma once

#include "platform/stage/Component.h"

namespace movra::core {

/// Tells its template that its item is being destroyed.
class OnDestroyEventTrigger : public Component
{
    Q_OBJECT
    QML_ELEMENT

signals:
    void destroyAction();

protected:
    void OnDestroy() override { emit destroyAction(); }
};

/// Tells whenever the size of its item changes.
class ResizeCallbackReceiver : public Component
{
    Q_OBJECT
    QML_ELEMENT

signals:
    void RectTransformDimensionChanged();

protected:
    void Awake() override;
};

namespace IsPointerOverUI {

/// Whether an item inside `layer`, one of the stage's layers, takes the pointer at a screen position.
bool IsPointingOverUI(QPointF pointerPosition, const QQuickItem& layer);

} // namespace IsPointerOverUI

} // namespace movra::core
