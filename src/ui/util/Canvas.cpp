/*
 * Looks up the overlay layer and scale of the stage that an object belongs to, and converts input
 * positions into window positions.
 */
#include "ui/util/Canvas.h"

#include "platform/input/Input.h"
#include "platform/stage/Stage.h"

namespace movra::ui {

QQuickItem& Canvas::Of(const QObject& object)
{
    return *Stage::Of(&object)->OverlayLayer();
}

void Canvas::Fill(QQuickItem& item, QQuickItem& layer)
{
    const auto follow = [&item, &layer] {
        item.setImplicitWidth(layer.width());
        item.setImplicitHeight(layer.height());
    };
    // With `item` as the context, both connections end when it is destroyed, before its captured
    // reference could dangle.
    QObject::connect(&layer, &QQuickItem::widthChanged, &item, follow);
    QObject::connect(&layer, &QQuickItem::heightChanged, &item, follow);
    follow();
}

double Canvas::Scale(const QObject& object)
{
    return Stage::Of(&object)->CanvasScale();
}

QPointF Canvas::FlipY(const QPointF& screenPoint)
{
    // In a window 1080 high, y 100 becomes 980.
    return {screenPoint.x(), Input::ScreenSize().height() - screenPoint.y()};
}

QPointF Canvas::Pointer()
{
    return FlipY(Input::MousePosition());
}

} // namespace movra::ui
