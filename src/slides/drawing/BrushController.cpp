/*
 * Paints brush strokes on a canvas image and keeps snapshots of it for undo and redo. The last
 * entry of the history is the canvas as last captured, the entries before it are the undo steps,
 * and the undone list holds the redo steps. A stroke may take many calls of ApplyCurrentBrush and
 * becomes one undo step through CaptureCanvasTexture. A new picture, a cleared canvas or low
 * memory starts the history over.
 */
#include "slides/drawing/BrushController.h"

#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDevice.h"

#include <QBuffer>
#include <QPainter>

namespace movra::slides {

using core::Log;

void BrushController::Inject(IDevice& device)
{
    connect(&device, &IDevice::LowMemory, this, &BrushController::ClearUndoRedoTextures);
}

void BrushController::InitializeDrawCanvas(const QImage& picture)
{
    _background = picture.convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1, painter coordinates are image pixels, whatever ratio the picture came
    // with.
    _background.setDevicePixelRatio(1);
    ClearCanvas();
}

void BrushController::SetBrushSize(double size)
{
    _brushSize = size;
    Log::Print(QString("Brush size = %1").arg(size));
}

void BrushController::SetBrushColor(const QColor& color)
{
    _brushColour = color;
    Log::Print("Brush color = " + color.name());
}

QBrush BrushController::CurrentBrush() const
{
    switch (_brushType) {
    case EBrushType::DrawLine:
        return _brushColour;
    case EBrushType::Eraser:
        // The eraser paints with the original picture as a texture, so it brings back the pixels
        // under the stroke.
        return _background;
    }
    throw Error("The brush type is out of range");
}

void BrushController::ApplyCurrentBrush(const QPointF& current, const QPointF& previous)
{
    const QPen pen(CurrentBrush(), _brushSize, Qt::SolidLine, Qt::RoundCap);
    // Half the pen's width plus one pixel for the antialiased edge. A size of 10 gives 6, so a dot
    // at (50, 50) passes Change a rectangle from 44 to 56 on both axes.
    const double reach = _brushSize / 2 + 1;
    QPainter painter(
        &Change(QRectF(previous, current).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    // A press without movement gives two equal points and still leaves a round dot.
    if (current == previous)
        painter.drawPoint(current);
    else
        painter.drawLine(previous, current);
}

void BrushController::CaptureCanvasTexture()
{
    // A new stroke makes the redo steps meaningless, since they continue from a canvas that is no
    // longer current.
    _undone.clear();
    AddToHistory();
}

void BrushController::AddToHistory()
{
    _history.push_back(Canvas());
    // One entry more than the limit, because the current canvas takes one: a limit of 5 would keep
    // 6 snapshots.
    if (_history.size() > NumberOfUndoableActions + 1)
        _history.pop_front();
    Log::Print(QString("Textures count = %1").arg(_history.size() + _undone.size()));
    emit Changed();
}

void BrushController::UndoChanges()
{
    if (!CanBeCancelled())
        return;
    _undone.push_back(_history.back());
    _history.pop_back();
    // With the current snapshot gone, the last entry is the state before it.
    SetCanvas(_history.back());
    emit Changed();
}

void BrushController::RedoChanges()
{
    if (!CanRedo())
        return;
    SetCanvas(_undone.back());
    _undone.pop_back();
    // Calls AddToHistory and not CaptureCanvasTexture, which would clear the redo steps that are
    // left.
    AddToHistory();
}

void BrushController::ClearCanvas()
{
    SetCanvas(_background);
    ClearUndoRedoTextures();
}

void BrushController::ClearUndoRedoTextures()
{
    Log::Print("Clearing undo-redo textures");
    // The drawing itself stays; the canvas is added again below as the base to which the next
    // stroke can be undone.
    _history.clear();
    _undone.clear();
    // It shares the canvas's memory.
    AddToHistory();
}

Task<> BrushController::SaveCurrentStateToFile(QString path)
{
    co_await EndOfFrame();
    // The lambda holds its own QImage, which shares pixels until one side is changed, so strokes
    // painted during the encoding do not reach the file.
    const QByteArray png = co_await RunOnWorker([picture = Canvas()] {
        QBuffer buffer;
        picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        return buffer.data();
    });
    co_await core::FileHandler::WriteBytesFileAsync(path, png);
}

} // namespace movra::slides
