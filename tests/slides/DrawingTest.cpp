/*
 * Draws with a simulated mouse in the drawing window and reads the result back from the brush's
 * canvas. Each test starts with a fresh window over a plain cyan image, and a pixel counts as
 * painted once it differs from that image. The tests cover the undo history, the brush sizes and
 * saving to a file.
 */
#include "slides/drawing/DrawingWindow.h"
#include "tests/ui/support/FakeFileDialogs.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <QFile>

namespace movra::slides {
namespace {

using namespace test;

class Drawing : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        context.BindInstance<ui::IFileDialogs>(dialogs);
        background.fill(Qt::cyan);
        CreateDrawingWindow(Windows(), {background, false});
        brush = user.Find<BrushController>();
    }

    // The line runs from x 200 to 400, so the pixel at x 300 that IsPainted samples is in its
    // middle.
    void Stroke(int y, Qt::MouseButton button = Qt::LeftButton) { user.Drag({200, y}, {400, y}, button, 2); }
    bool IsPainted(int y) const { return brush->Canvas().pixel(300, y) != background.pixel(300, y); }

    FakeFileDialogs dialogs;
    QImage background{1280, 720, QImage::Format_RGB32};
    BrushController* brush = nullptr;
};

TEST_F(Drawing, ThreeStrokesCanBeUndoneAndANewOneEndsRedoing)
{
    Stroke(50, Qt::RightButton);
    EXPECT_FALSE(brush->CanBeCancelled());
    for (const int y : {100, 200, 300, 400, 500})
        Stroke(y);
    // Five strokes were drawn but only three can be taken back: 500, 400 and 300 go, and the
    // fourth click changes nothing.
    for (int click = 0; click < 4; ++click)
        user.Click("undo");
    EXPECT_TRUE(IsPainted(200) && !IsPainted(300));
    EXPECT_FALSE(Get<ui::Button>("undo").IsInteractable());
    user.Click("redo");
    EXPECT_TRUE(IsPainted(300) && !IsPainted(400));
    Stroke(550);
    EXPECT_FALSE(Get<ui::Button>("redo").IsInteractable());

    // Low memory empties the history, yet strokes made afterwards can be undone again.
    emit system.device.LowMemory();
    EXPECT_FALSE(Get<ui::Button>("undo").IsInteractable());
    Stroke(580);
    user.Click("undo");
    EXPECT_TRUE(IsPainted(550) && !IsPainted(580));
}

TEST_F(Drawing, TheSizeIsADiameterWhosePlacePenAndEraserShare)
{
    user.Click("size4");
    Stroke(100);
    EXPECT_TRUE(IsPainted(91) && !IsPainted(88));
    user.Click("size2");
    user.Click("eraser");
    EXPECT_EQ(brush->BrushSize(), 20);
    // With a size of 20 around y 90 the eraser reaches from 80 to 100, so 98 is cleared and 102
    // keeps its paint.
    Stroke(90);
    EXPECT_TRUE(!IsPainted(98) && IsPainted(102));

    dialogs.answer = {directoryPath.Root() + "/drawing.png"};
    EXPECT_FALSE(user.Sees("saveDrawing") || user.Sees("stopDrawingLeft"));
    // The signal is emitted directly because the user cannot click a button that is not visible.
    emit Get<ui::Button>("saveDrawing").Clicked();
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(dialogs.answer.first()); }));
    EXPECT_EQ(QImage(dialogs.answer.first()).convertToFormat(QImage::Format_RGB32), brush->Canvas());
    user.Click("finishDrawing");
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

} // namespace
} // namespace movra::slides
