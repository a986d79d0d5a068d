/*
 * Declares the panel that sets the brush's tool, size and colour and offers undo, redo and
 * clearing. QML fills in the brush and controls through properties, and Inject supplies the
 * services. Awake needs the brush and controls in place, as it connects them and reads the
 * toggles' state.
 */
#pragma once

#include "slides/drawing/BrushController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ObjectList.h"

namespace movra::core {
class IDirectoryPath;
}
namespace movra::ui {
class FileDialogs;
class WindowBase;
class WindowFactory;
} // namespace movra::ui

namespace movra::slides {

/// The tools of the drawing window. Pen and eraser share the place of the chosen size, not the size.
class DrawingPanelView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::slides::BrushController* brush MEMBER _brush)
    Q_PROPERTY(movra::ui::Toggle* pen MEMBER _pen)
    Q_PROPERTY(movra::ui::Toggle* eraser MEMBER _eraser)
    /// Four, the smallest first.
    Q_PROPERTY(QQmlListProperty<movra::ui::Toggle> sizeToggles READ SizeToggles)
    /// Each has a `color`.
    Q_PROPERTY(QQmlListProperty<movra::ui::Toggle> colorToggles READ ColorToggles)
    Q_PROPERTY(movra::ui::Button* undo MEMBER _undo)
    Q_PROPERTY(movra::ui::Button* redo MEMBER _redo)
    Q_PROPERTY(movra::ui::Button* clear MEMBER _clear)
    Q_PROPERTY(movra::ui::Button* save MEMBER _save)

public:
    void Inject(ui::WindowFactory& windows, ui::FileDialogs& dialogs, core::IDirectoryPath& paths);

private:
    void Awake() override;
    void WhenOn(const ui::Toggle* toggle, const std::function<void()>& action);
    // Passing the current tool with a new size, or the current size with a new tool, changes one
    // and keeps the other.
    void Choose(EBrushType type, int sizeIndex);
    void UpdateUndoRedo();
    void AskToClear();
    void SavePicture();
    QQmlListProperty<ui::Toggle> SizeToggles() { return _sizeToggles.Property(this); }
    QQmlListProperty<ui::Toggle> ColorToggles() { return _colorToggles.Property(this); }

    ui::WindowFactory* _windows = nullptr;
    ui::FileDialogs* _dialogs = nullptr;
    core::IDirectoryPath* _paths = nullptr;
    BrushController* _brush = nullptr;
    ui::Toggle* _pen = nullptr;
    ui::Toggle* _eraser = nullptr;
    ui::ObjectList<ui::Toggle> _sizeToggles;
    ui::ObjectList<ui::Toggle> _colorToggles;
    ui::Button* _undo = nullptr;
    ui::Button* _redo = nullptr;
    ui::Button* _clear = nullptr;
    ui::Button* _save = nullptr;
    // The place among the size toggles, 0 to 3, which is also the place in both size tables.
    int _sizeIndex = 0;
    // Turns null once the window is destroyed, so a later question does not try to close a dead
    // one.
    QPointer<ui::WindowBase> _confirmation;
};

} // namespace movra::slides
