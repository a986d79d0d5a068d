/*
 * Turns mouse positions into picture pixels and paints a dot at the press, then joined segments
 * while dragging; the left button's release puts the stroke into the history.
 */
#include "slides/drawing/DrawInputHandler.h"

#include <QCursor>

namespace movra::slides {

namespace {

/// Far less than elsewhere, so that small letters can be written.
constexpr double DRAG_THRESHOLD = 3;

} // namespace

DrawInputHandler::DrawInputHandler()
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setKeepMouseGrab(true);
    setCursor(Qt::CrossCursor);
}

// On an item 800 wide, x = 200 over a picture 1600 wide gives 400.
QPointF DrawInputHandler::PixelAt(const QMouseEvent& event) const
{
    const QSize picture = _brush->PictureSize();
    return {event.position().x() * picture.width() / width(), event.position().y() * picture.height() / height()};
}

void DrawInputHandler::mousePressEvent(QMouseEvent* event)
{
    _previous = PixelAt(*event);
    _isDragging = false;
    _brush->ApplyCurrentBrush(_previous, _previous);
}

void DrawInputHandler::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF current = PixelAt(*event);
    // Until the threshold is reached, _previous stays at the press: a move from x = 100 to 102
    // paints nothing, then 104 paints from 100.
    _isDragging = _isDragging || QLineF(_previous, current).length() >= DRAG_THRESHOLD;
    if (_isDragging)
        _brush->ApplyCurrentBrush(current, std::exchange(_previous, current));
}

void DrawInputHandler::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _brush->CaptureCanvasTexture();
}

} // namespace movra::slides
