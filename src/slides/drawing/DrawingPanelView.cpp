/*
 * Wires the drawing tools to the brush controller. Toggles go through WhenOn, which acts when one
 * turns on and at once for one that is already on, so the brush starts out matching the panel.
 * Pen, eraser and sizes meet in Choose, which sets type and size together. The undo and redo
 * buttons follow the brush's Changed signal, while clearing asks first and saving goes through a
 * file dialog.
 */
#include "slides/drawing/DrawingPanelView.h"

#include "core/files/IDirectoryPath.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "slides/drawing/TextIds.h"
#include "ui/files/FileDialogs.h"
#include "ui/message/CustomWindow.h"

namespace movra::slides {

using core::TextFieldData;

namespace {

// Both tables are indexed by the place of the size toggle, so they need an entry for each: place 2
// is 10 for the pen and 30 for the eraser.
constexpr std::array PEN_SIZES{3, 5, 10, 20};
constexpr std::array ERASER_SIZES{10, 20, 30, 48};

} // namespace

void DrawingPanelView::Inject(ui::WindowFactory& windows, ui::FileDialogs& dialogs, core::IDirectoryPath& paths)
{
    _windows = &windows;
    _dialogs = &dialogs;
    _paths = &paths;
}

void DrawingPanelView::Awake()
{
    WhenOn(_pen, [this] { Choose(EBrushType::DrawLine, _sizeIndex); });
    WhenOn(_eraser, [this] { Choose(EBrushType::Eraser, _sizeIndex); });
    // The tool toggles come first, since a size toggle that is already on keeps the type they have
    // set.
    for (int index = 0; const ui::Toggle* size : _sizeToggles.Live())
        WhenOn(size, [this, chosen = index++] { Choose(_brush->CurrentBrushType(), chosen); });
    for (const ui::Toggle* color : _colorToggles.Live())
        WhenOn(color, [this, color] { _brush->SetBrushColor(color->property("color").value<QColor>()); });

    connect(_undo, &ui::Button::Clicked, _brush, &BrushController::UndoChanges);
    connect(_redo, &ui::Button::Clicked, _brush, &BrushController::RedoChanges);
    connect(_clear, &ui::Button::Clicked, this, &DrawingPanelView::AskToClear);
    connect(_save, &ui::Button::Clicked, this, &DrawingPanelView::SavePicture);
    _save->setVisible(false);
    connect(_brush, &Widget::Changed, this, &DrawingPanelView::UpdateUndoRedo);
    // The signal tells only of later changes, so the buttons get their first state here.
    UpdateUndoRedo();
}

void DrawingPanelView::WhenOn(const ui::Toggle* toggle, const std::function<void()>& action)
{
    connect(toggle, &ui::Toggle::ValueChanged, this, [action](bool isOn) {
        if (isOn)
            action();
    });
    if (toggle->IsOn())
        action();
}

void DrawingPanelView::Choose(EBrushType type, int sizeIndex)
{
    _sizeIndex = sizeIndex;
    _brush->SetBrushType(type);
    _brush->SetBrushSize((type == EBrushType::Eraser ? ERASER_SIZES : PEN_SIZES).at(sizeIndex));
}

void DrawingPanelView::UpdateUndoRedo()
{
    _undo->SetInteractable(_brush->CanBeCancelled());
    _redo->SetInteractable(_brush->CanRedo());
}

void DrawingPanelView::AskToClear()
{
    // At most one question stays open; one that is already closing is left to finish.
    if (_confirmation && !_confirmation->IsClosing())
        _confirmation->Close();
    // The window may outlive the brush, so the answer holds a pointer that turns null with it.
    const auto clear = [brush = QPointer(_brush)] {
        if (brush)
            brush->ClearCanvas();
    };
    _confirmation = ui::CreateCustomWindow(*_windows, {.Title = TextFieldData::GetText(TextId::ClearDrawing),
                                                       .Text = TextFieldData::GetText(TextId::ClearDrawingQuestion),
                                                       .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                                                    .MainButton = true,
                                                                    .DestructiveButton = true,
                                                                    .OnClick = clear},
                                                                   {.Label = TextFieldData::GetText(TextId::No)}},
                                                       .CloseOnOutsideClick = true});
}

void DrawingPanelView::SavePicture()
{
    _dialogs->SaveFile(this, "Save picture", _paths->Root(), "Untitled", "png", [this](const QString& path) {
        if (!path.isEmpty())
            Spawn(_brush, _brush->SaveCurrentStateToFile(path));
    });
}

} // namespace movra::slides
