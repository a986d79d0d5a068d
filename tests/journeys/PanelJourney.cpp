/*
 * Checks how the panels around a course behave in the window: sizing and dragging the description,
 * the tooltips of the side toggles, and the parts list with its search field. Rectangles are read
 * from the live items and compared in pixels, so frames or scene time are let pass between an
 * action and the check of its result. The layout check is repeated over languages and sizes, with
 * left and right exchanged for Arabic.
 */
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"
#include "ui/util/Extensions.h"

#include <QQuickWindow>

namespace movra::test {
namespace {

class PanelJourney : public CourseJourney
{
protected:
    // Reads the item anew on each call, so it has to be called again after a drag or resize.
    // Rounding to whole pixels is why the callers allow a difference of 1 or 2.
    QRect RectOf(const QString& name) { return ui::Extensions::GetGlobalRect(*user().Find(name)).toRect(); }
    // The grip belongs at the panel's right edge, or at its left edge in Arabic, and the scrolled
    // text may not reach under it.
    void ExpectTheGripsCornerClear(const QString& language)
    {
        const QRect grip = RectOf("descriptionGrip");
        const QRect panel = RectOf("descriptionPanel");
        EXPECT_FALSE(grip.intersects(RectOf("descriptionScroll"))) << language.toStdString();
        const bool rightToLeft = language == "ar";
        EXPECT_NEAR(rightToLeft ? grip.left() : grip.right(), rightToLeft ? panel.left() : panel.right(), 1);
        EXPECT_EQ(user().Find("descriptionGrip")->property("atLeft").toBool(), rightToLeft);
    }
    bool IsOnScreen(const QString& name)
    {
        // One pixel of slack on each side absorbs the rounding: in a window 1280 wide, x may run
        // from -1 to 1280.
        return QRect({}, stage().Window().size()).adjusted(-1, -1, 1, 1).contains(RectOf(name));
    }
};

TEST_F(PanelJourney, TheDescriptionIsResizedAndDraggedButNeverLeavesTheWindow)
{
    OpenCourse(Sample::Engine);
    const QSize before = RectOf("descriptionPanel").size();
    const QPoint grip = RectOf("descriptionGrip").center();
    user().Drag(grip, grip + QPoint(160, 60));
    user().Screenshot("interface-resized-panel");
    EXPECT_NEAR(RectOf("descriptionPanel").width(), before.width() + 160, 1);
    EXPECT_NEAR(RectOf("descriptionPanel").height(), before.height() + 60, 1);
    // A short text must not shrink a panel that the user has sized, so the height stays at 60 more
    // than before.
    Service<scene::ModeStarter>().SetCourseDescription("A short text.", "Title");
    Frames(2);
    EXPECT_NEAR(RectOf("descriptionPanel").height(), before.height() + 60, 1);

    // Pulls the panel towards the left, top and bottom edges and then into the lower right corner.
    // The hold is 150 pixels in from its left side, so a pull to x = 1 would put that side at -149
    // if nothing limited it.
    for (const QPoint edge : {QPoint(1, 360), QPoint(640, 1), QPoint(640, 719), QPoint(1279, 719)}) {
        user().Drag(RectOf("descriptionPanel").topLeft() + QPoint(150, 25), edge);
        EXPECT_TRUE(IsOnScreen("descriptionPanel"));
    }
    // QRect::right() is left + width - 1, so a panel flush with the edge of a 1280 window gives
    // 1279.
    EXPECT_NEAR(RectOf("descriptionPanel").right(), 1280, 2);
    // The panel lies at the right edge, beyond the new width of 960, and has to be brought back
    // in. The scale follows the resize with a delay, so it is waited for first.
    stage().Window().resize(960, 600);
    ASSERT_TRUE(RunUntil([&] { return stage().CanvasScale() == 0.5; }));
    Frames(2);
    EXPECT_TRUE(IsOnScreen("descriptionPanel"));
}

// Left on screen, it would cover the heading of the panel that the press opened.
TEST_F(PanelJourney, AToggleTooltipGoesWithThePressAndComesBackOnlyAfterThePointerHasLeft)
{
    OpenCourse(Sample::Engine);
    const QPoint toggle = user().CentreOf(user().Find("objectsRight"));
    user().MoveTo(toggle);
    Advance(1s);
    EXPECT_TRUE(SeesTooltip(user()));
    // The pointer stays on the toggle after the press, and the second that follows is as long as
    // the one that brought the tooltip up before.
    user().Click(toggle);
    Advance(1s);
    user().Screenshot("interface-side-toggle-pressed");
    EXPECT_FALSE(SeesTooltip(user()));
    EXPECT_TRUE(user().Sees("partsPanel"));

    user().MoveTo(toggle - QPoint(300, 0));
    Frames(2);
    user().MoveTo(toggle);
    Advance(1s);
    EXPECT_TRUE(SeesTooltip(user()));
}

TEST_F(PanelJourney, TheDescriptionKeepsItsGripsCornerClearAndShowsItsScrollbarInEveryLanguageAndSize)
{
    // The first callback opens the course in a language; the second does the checks and gets a
    // suffix that keeps the pictures of the cases apart.
    InEveryLanguageAndSize(
        [&](const QString& language) {
            Start(language);
            OpenCourse(Sample::Engine);
        },
        [&](const QString& language, const QString& suffix) {
            const QPoint toggle = user().CentreOf(user().Find("objectsRight"));
            user().MoveTo(toggle);
            Advance(1s);
            user().Screenshot("interface-side-tooltip" + suffix);
            user().Click(toggle);
            Advance(1s);
            user().Screenshot("interface-side-toggle-pressed" + suffix);
            // Closes the parts panel again, so that it cannot lie over the part clicked next.
            user().Click(toggle);
            user().Click(PixelOn("ExhaustPipe"));
            Advance(1s);
            user().Screenshot("interface-description" + suffix);
            ExpectTheGripsCornerClear(language);

            // Larger, and with the parts listed below it, the text overflows.
            for (int press = 0; press < 8; ++press)
                user().Click("largerText");
            user().Click("objectsLeft");
            Advance(1s);
            user().Screenshot("interface-description-overflowing" + suffix);
            ExpectTheGripsCornerClear(language);
            const auto* bar = user().Find("descriptionScroll")->property("scrollbar").value<QQuickItem*>();
            // A bar faded to nothing still counts as visible, so the opacity is checked as well.
            EXPECT_TRUE(bar->isVisible() && bar->opacity() == 1) << qPrintable(language);
            EXPECT_GE(bar->property("thickness").toDouble(), 12);
            // Undoes the list and the eight steps of text size, so that the next case starts from
            // the same state.
            user().Click("objectsLeft");
            for (int press = 0; press < 8; ++press)
                user().Click("smallerText");
        });
}

TEST_F(PanelJourney, ThePartsListFollowsTheSelectionAndTypingInItLeavesTheCameraStill)
{
    OpenCourse(Sample::Engine);
    user().Click("objectsRight");
    Advance(0.5s);
    user().Click(PixelOn("TimingBelt"));
    // The mark sits inside the row of the selected part, so its parent must hold the part's name.
    // Its centre lying within the panel shows that the list has scrolled to that row.
    const QQuickItem* const mark = user().Find("Pointer", user().Find("partsPanel"));
    EXPECT_TRUE(RectOf("partsPanel").contains(user().CentreOf(mark)));
    EXPECT_TRUE(user().Sees("Timing belt", mark->parentItem()));
    user().Screenshot("interface-parts-list");

    user().Click("listSearch");
    const Vec3 start = Orbit().CameraPosition();
    // The key is held for 0.3 s of scene time, because a camera that moves while a key is down
    // needs time to show it.
    const auto holdW = [&] {
        user().KeyDown(Qt::Key_W);
        Advance(0.3s);
        user().KeyUp(Qt::Key_W);
    };
    holdW();
    user().Type("asd");
    EXPECT_TRUE(user().Sees("Nothing found"));
    EXPECT_EQ(Orbit().CameraPosition(), start);

    // Leaving with the field still focused gives the keys back; the header stays folded away.
    user().Click("foldHeader");
    user().Click("listSearch");
    OpenCourse(Sample::Water);
    user().Screenshot("interface-folded-header");
    // Folding moves the header's buttons out of the window without removing them: resetCamera is
    // still found, but lies outside.
    EXPECT_TRUE(RunUntil([&] { return IsOnScreen("foldHeader") && !IsOnScreen("resetCamera"); }, 5s));
    const Vec3 next = Orbit().CameraPosition();
    holdW();
    // The same hold moves the camera now, which also proves that the check above did not pass
    // merely because W does nothing.
    EXPECT_NE(Orbit().CameraPosition(), next);
}

} // namespace
} // namespace movra::test
