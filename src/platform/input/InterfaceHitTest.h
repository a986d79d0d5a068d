#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

/// Finds the interface under a point, given in window pixels from the bottom left. The answer is kept for the frame.
namespace movra::InterfaceHitTest {

/// Every visible item there that accepts mouse buttons or has a pointer handler, topmost first.
QList<QQuickItem*> ItemsAt(QPointF position);
/// The item, or one inside it, is among ItemsAt.
bool IsOver(const QQuickItem* item, QPointF position);
/// One of them is enabled, and so keeps the pointer from the 3D view.
bool IsOverInterface(QPointF position);

void SetRoot(QQuickItem* root);
/// Drops the kept answer.
void Forget();

} // namespace movra::InterfaceHitTest
