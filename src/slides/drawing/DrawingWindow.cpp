/*
 * Fills the window from its init data and closes it by the finish button or when a side toggle
 * turns off; ShowSideButtons decides which of the two is seen.
 */
#include "slides/drawing/DrawingWindow.h"

namespace movra::slides {

void DrawingWindow::Awake()
{
    connect(_finish, &ui::Button::Clicked, this, &DrawingWindow::Close);
    for (const ui::Toggle* side : _sideButtons.Live()) {
        connect(side, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
            if (!isOn)
                Close();
        });
    }
}

void DrawingWindow::Init()
{
    _brush->InitializeDrawCanvas(Data()->InitialTexture);
    _finish->setVisible(!Data()->ShowSideButtons);
    _sideButtons.SetVisible(Data()->ShowSideButtons);
}

// Moves the data into shared ownership, so it can outlive the caller's copy.
DrawingWindow* CreateDrawingWindow(ui::WindowFactory& factory, DrawInitData data)
{
    return factory.Create<DrawingWindow>({"slides/drawing/DrawingTemplate.qml"},
                                         std::make_shared<const DrawInitData>(std::move(data)));
}

} // namespace movra::slides
