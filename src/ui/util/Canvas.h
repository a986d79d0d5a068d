#pragma once

#include <QQuickItem>

namespace movra::ui {

/// The canvas as interface components see it.
namespace Canvas {

/// The order of what lies in the stage's overlay layer.
inline constexpr double WindowsZ = 100;
inline constexpr double PopupZ = 900;
inline constexpr double TooltipZ = 950;

/// The overlay layer above an object made from a template. It is as large as the canvas.
QQuickItem& Of(const QObject& object);
/// Keeps the implicit size of `item` that of `layer`.
void Fill(QQuickItem& item, QQuickItem& layer);
/// Window pixels per canvas unit.
double Scale(const QObject& object);
/// Turns a point counted from the window's bottom left, as input and cameras give it, into one from its top left.
QPointF FlipY(const QPointF& screenPoint);
/// The pointer in window pixels from the top left.
QPointF Pointer();

} // namespace Canvas

} // namespace movra::ui
