#pragma once

#include "platform/runtime/Task.h"
#include "slides/drawing/CanvasImage.h"

#include <deque>

namespace movra {
class IDevice;
}

namespace movra::slides {

enum class EBrushType { DrawLine = 0, Eraser = 1 };

/// Paints over a picture and remembers the last few strokes. Points and sizes are in the picture's pixels.
/// It raises `Changed` when the history or the whole canvas has changed.
class BrushController : public CanvasImage
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(CanvasImage)

public:
    static constexpr std::size_t NumberOfUndoableActions = 3;

    void Inject(IDevice& device);
    void InitializeDrawCanvas(const QImage& picture);

    /// The diameter.
    void SetBrushSize(double size);
    double BrushSize() const { return _brushSize; }
    void SetBrushColor(const QColor& color);
    void SetBrushType(EBrushType type) { _brushType = type; }
    EBrushType CurrentBrushType() const { return _brushType; }

    /// Paints a segment with round ends, or puts the background back along it.
    void ApplyCurrentBrush(const QPointF& current, const QPointF& previous);
    /// Ends a stroke: the canvas becomes the newest state of the history.
    void CaptureCanvasTexture();

    bool CanBeCancelled() const { return _history.size() > 1; }
    bool CanRedo() const { return !_undone.empty(); }
    void UndoChanges();
    void RedoChanges();
    void ClearCanvas();
    /// Keeps the canvas, and frees everything that could be undone or redone.
    void ClearUndoRedoTextures();

    /// Writes a PNG file.
    Task<> SaveCurrentStateToFile(QString path);

private:
    QBrush CurrentBrush() const;
    void AddToHistory();

    double _brushSize = 0.5;
    QColor _brushColour = Qt::black;
    EBrushType _brushType = EBrushType::DrawLine;
    QImage _background;
    /// Oldest first; the last is the canvas as the last stroke left it.
    std::deque<QImage> _history;
    std::vector<QImage> _undone;
};

} // namespace movra::slides
