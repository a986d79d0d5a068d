/*
 * Asks for all mouse buttons and hover, without which Qt would pass them to items behind.
 */
#include "ui/controls/Panel.h"

#include <QCursor>

namespace movra::ui {

Panel::Panel(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit PointerDown();
}

} // namespace movra::ui
