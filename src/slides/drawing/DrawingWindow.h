#pragma once

#include "slides/drawing/BrushController.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ObjectList.h"
#include "ui/windows/WindowFactory.h"

namespace movra::slides {

struct DrawInitData
{
    /// The picture to paint over.
    QImage InitialTexture;
    bool ShowSideButtons = false;
};

/// Covers the screen with a picture to paint on. It is left by a toggle at either side, or else by a finish button.
class DrawingWindow : public ui::Window<const DrawInitData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::slides::BrushController* brush MEMBER _brush)
    Q_PROPERTY(QQmlListProperty<movra::ui::Toggle> sideButtons READ SideButtons)
    Q_PROPERTY(movra::ui::Button* finish MEMBER _finish)

public:
    DrawingWindow() { _animateWindow = false; }

private:
    void Awake() override;
    void Init() override;
    QQmlListProperty<ui::Toggle> SideButtons() { return _sideButtons.Property(this); }

    BrushController* _brush = nullptr;
    ui::ObjectList<ui::Toggle> _sideButtons;
    ui::Button* _finish = nullptr;
};

DrawingWindow* CreateDrawingWindow(ui::WindowFactory& factory, DrawInitData data);

} // namespace movra::slides
