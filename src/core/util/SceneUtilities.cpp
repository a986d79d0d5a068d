/*
 * Joins an item's width and height changes into one signal, and answers pointer queries through
 * the interface hit test.
 */
#include "core/util/SceneUtilities.h"

#include "platform/input/InterfaceHitTest.h"

namespace movra::core {

void ResizeCallbackReceiver::Awake()
{
    // A resize that changes both sides emits the signal twice.
    connect(Item(), &QQuickItem::widthChanged, this, &ResizeCallbackReceiver::RectTransformDimensionChanged);
    connect(Item(), &QQuickItem::heightChanged, this, &ResizeCallbackReceiver::RectTransformDimensionChanged);
}

bool IsPointerOverUI::IsPointingOverUI(QPointF pointerPosition, const QQuickItem& layer)
{
    return InterfaceHitTest::IsOver(&layer, pointerPosition);
}

} // namespace movra::core
