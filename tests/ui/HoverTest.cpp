/*
 * Checks what the pointer sets off: tooltips, hints, content shown on hover, the highlight that
 * blocks other controls, and links in text. The tests place small QML snippets at the top left,
 * move or press a simulated pointer and let time pass with Advance, because tooltips have a delay
 * and hints take time to grow. Several checks depend on the order of moves, since leaving a
 * control is what resets its state.
 */
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/highlight/UIHighlight.h"
#include "ui/text/HyperText.h"
#include "ui/tooltips/HoverEffects.h"
#include "ui/tooltips/TooltipTrigger.h"
#include "ui/util/Extensions.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

using HoverTest = InterfaceFixture;

const QPoint EmptySpace(1200, 700);

TEST(TooltipTest, ItFlipsAwayFromTheEdges)
{
    // By default the tooltip stands 15 right of and 20 below the pointer: (500, 300) gives (515,
    // 320). Where it would cross an edge it moves to the other side with a gap of 5: at y 590 its
    // top is 590 - 5 - 40 = 545, and at x 990 its left is 990 - 5 - 100 = 885. A flip in height
    // alone also narrows the horizontal gap to 5, hence 505.
    const std::pair<QPointF, QPointF> cases[] = {{{500, 300}, {515, 320}},
                                                 {{500, 590}, {505, 545}},
                                                 {{990, 590}, {885, 545}},
                                                 {{990, 300}, {885, 320}},
                                                 {{0, 0}, {15, 20}}};
    for (const auto& [pointer, topLeft] : cases)
        EXPECT_EQ(Tooltip::Place({100, 40}, pointer, {0, 0, 1000, 600}).topLeft(), topLeft);
}

TEST_F(HoverTest, ATooltipComesAfterHalfASecondFollowsThePointerAndFadesOut)
{
    Show(R"(Switch { objectName: "toggle"; text: "A wide control"
                TooltipTrigger { id: tip; message: "Hint" }
                ToggleTooltip { tooltip: [tip]; idOn: TextId.Yes; idOff: TextId.No } })");
    user.MoveTo({20, 20});
    Advance(0.4s);
    // Leaving after 0.4 s must cancel the pending tooltip. By the check 0.8 s have passed, which
    // is longer than the delay.
    user.MoveTo(EmptySpace);
    Advance(0.4s);
    EXPECT_FALSE(user.Visible<Tooltip>());

    user.MoveTo({20, 20});
    Advance(0.75s);
    // QPointer becomes null when its object is destroyed, so the last check of this test proves
    // that the tooltip is deleted and not just invisible.
    const QPointer tooltip = user.Visible<Tooltip>();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->Label(), "Hint");
    user.MoveTo({60, 25});
    // The offset is kept while following: (60, 25) plus (15, 20) is (75, 45).
    EXPECT_EQ(Extensions::GetGlobalRect(*tooltip).topLeft().toPoint(), QPoint(75, 45));
    // Switching the control changes the text of the tooltip that is already on screen, without a
    // new hover.
    Get<Toggle>("toggle").SetIsOn(true);
    EXPECT_EQ(tooltip->Label(), "Yes");
    Get("toggle").setVisible(false);
    Advance(0.25s);
    EXPECT_FALSE(tooltip);
}

TEST_F(HoverTest, APressSendsTheTooltipAwayUntilThePointerHasLeftItsControl)
{
    Show(R"(Switch { text: "A wide control"; TooltipTrigger { message: "Hint" } })");
    // The parameter is auto because 1s and 0.75s have different duration types.
    const auto tooltipAfter = [&](auto rest) {
        Advance(rest);
        return user.Visible<Tooltip>() != nullptr;
    };
    user.MoveTo({20, 20});
    EXPECT_TRUE(tooltipAfter(0.75s));
    user.Click(QPoint(20, 20));
    EXPECT_FALSE(tooltipAfter(1s));
    user.MoveTo({30, 20});
    EXPECT_FALSE(tooltipAfter(1s)) << "moving inside the control is not leaving it";

    // Leaving the control arms the tooltip again. The next press comes after 0.2 s, before
    // anything is shown, and must cancel the delay too.
    user.MoveTo(EmptySpace);
    user.MoveTo({20, 20});
    Advance(0.2s);
    user.Click(QPoint(20, 20));
    EXPECT_FALSE(tooltipAfter(1s)) << "a press during the delay";
    user.MoveTo(EmptySpace);
    user.MoveTo({20, 20});
    EXPECT_TRUE(tooltipAfter(0.75s));
}

TEST_F(HoverTest, NoTooltipCoversTheFieldThatIsBeingTyped)
{
    Show(R"(IconButton { objectName: "button"; icon: "add"; tooltip: "Larger text" }
            InputField { objectName: "field"; y: 90; width: 800 }
            InputField { objectName: "farField"; y: 600; width: 800 })");
    // The focused field lies just below the button, where the tooltip would cover it. The tooltip
    // object then exists but stays unshown, which is why its existence and IsShown are checked
    // apart.
    user.Click("field");
    user.MoveTo(user.CentreOf(&Get("button")));
    Advance(1s);
    const QPointer tooltip = user.Visible<Tooltip>();
    ASSERT_TRUE(tooltip);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_FALSE(user.Sees("Larger text"));
    // Focus moves to a field far below while the pointer stays still. The same tooltip must appear
    // by itself within two frames.
    Get<InputField>("farField").Select();
    Frames(2);
    EXPECT_TRUE(tooltip->IsShown()) << "a field that the tooltip leaves free";
    EXPECT_TRUE(user.Sees("Larger text"));
}

TEST_F(HoverTest, NothingReactsToHoverOnATouchDevice)
{
    system.device.hasTouch = true;
    Show(R"(IconButton { tooltip: "Hint"; ShowOnMouseOver { content: [extra] } EnableOnHover { content: [extra] } }
            Item { id: extra; objectName: "extra"; visible: false })");
    // The item "extra" starts hidden, so it could become visible here only through one of the two
    // hover helpers.
    user.MoveTo({20, 20});
    Advance(1s);
    EXPECT_FALSE(user.Visible<Tooltip>() || Get("extra").isVisible());
}

TEST_F(HoverTest, HintsAndContentFollowThePointerUnlessLocked)
{
    Show(R"(Card { width: 300; height: 100
                Button { x: 150 }
                HintOnMouseOver { objectName: "hint"; mask: mask; backgroundGraphic: mask.parent }
                ShowOnMouseOver { content: [idle]; reverse: true }
                EnableOnHover { objectName: "enable"; content: [extra] }
                OnSliderHover { objectName: "hover" } }
            Item { id: mask; objectName: "mask" }
            Item { id: idle; objectName: "idle" }
            Item { id: extra; objectName: "extra"; visible: false })");
    QSignalSpy hovers(&Get<OnSliderHover>("hover"), &OnSliderHover::OnHover);
    auto& enable = Get<EnableOnHover>("enable");
    user.MoveTo({20, 20});
    // The pointer passes from the card onto the button inside it. That must not count as leaving
    // and entering again, so the hover signal is expected once.
    user.MoveTo({150, 20});
    Advance(0.35s);
    // The mask starts without a width and grows to that of its parent, the 1920 wide canvas.
    EXPECT_EQ(Get("mask").width(), 1920);
    EXPECT_TRUE(Get("extra").isVisible() && !Get("idle").isVisible());
    EXPECT_EQ(hovers.size(), 1);

    // With the content locked off and the hint disabled, a new visit must leave "extra" hidden and
    // the mask at 0. The reversed item is not locked and returns as soon as the pointer has left.
    enable.LockDisable(true);
    Get<HintOnMouseOver>("hint").Enable(false);
    user.MoveTo(EmptySpace);
    EXPECT_TRUE(Get("idle").isVisible());
    user.MoveTo({20, 20});
    Advance(0.35s);
    EXPECT_EQ(Get("mask").width(), 0);
    EXPECT_FALSE(Get("extra").isVisible());
    // The pointer does not move from here on, so both changes come from the calls alone: the lock
    // shows the content, and DisableForever overrides that lock.
    enable.LockEnable(true);
    Frames();
    EXPECT_TRUE(Get("extra").isVisible());
    enable.DisableForever();
    Frames();
    EXPECT_FALSE(Get("extra").isVisible());
}

using HighlightRendering = InterfaceFixture;

TEST_F(HighlightRendering, OnlyTheHighlightedControlIsClickableAlsoAfterAResize)
{
    Show(R"(Button { objectName: "other"; text: "Other"; x: 100; y: 100 }
            Button { objectName: "target"; text: "Target"; kind: Button.Main; anchors.centerIn: parent }
            Highlight { objectName: "highlight" })");
    auto& highlight = Get<UIHighlight>("highlight");
    QSignalSpy target(&Get<Button>("target"), &Button::Clicked), other(&Get<Button>("other"), &Button::Clicked);
    const auto resizeAndClickBoth = [&](int height) {
        stage.Window().resize(1280, height);
        // The canvas follows the window with a delay, so clicks wait until its scaled height
        // matches. A failed ASSERT_TRUE leaves just this lambda and skips its two clicks; the test
        // itself goes on.
        ASSERT_TRUE(RunUntil([&] { return qRound(stage.Canvas()->height() * stage.CanvasScale()) == height; }));
        user.Click("Target");
        user.Click("Other");
    };
    highlight.HighlightTargetUIObject(&Get("target"));
    resizeAndClickBoth(720);
    const QImage picture = user.Screenshot("highlight");
    EXPECT_LT(picture.pixelColor(5, 5).lightness(), 150);
    // The window is 1280 by 720, so (640, 345) lies 15 pixels above its middle, inside the centred
    // target. The target keeps its full colour while the corner is darkened.
    EXPECT_EQ(picture.pixelColor(640, 345), QColor("#2563EB"));
    resizeAndClickBoth(560);
    // Two rounds give two clicks on the target and none on the other button. After Hide the third
    // round reaches the other button as well.
    EXPECT_EQ(target.size(), 2);
    EXPECT_EQ(other.size(), 0);
    highlight.Hide();
    resizeAndClickBoth(720);
    EXPECT_EQ(other.size(), 1);
}

TEST_F(HoverTest, EachLinkRunsItsOwnAction)
{
    Show("HyperText { objectName: 'text'; width: 900 }");
    auto& text = Get<HyperText>("text");
    QStringList ran;
    const HyperText::Actions actions{[&] { ran << "first"; }, [&] { ran << "second"; }};
    // There are two actions, so the first two braced parts become links and "{kept}" stays plain
    // text with its braces.
    text.ConvertToHyperText("{First link}<br>plain words<br>{Second link} {kept}", actions);
    EXPECT_TRUE(user.Sees("First link\nplain words\nSecond link {kept}"));
    EXPECT_TRUE(text.GetMarkup().startsWith("<color=#2563EBFF><link>First link</link></color>"));
    // The text has three lines, and n + 0.5 thirds of the height is the middle of line n, counted
    // from 0. The clicks go from bottom to top; the middle line holds no link and must run
    // nothing.
    for (const double line : {2.5, 1.5, 0.5})
        user.Click(text.mapToScene({40, line * text.height() / 3}).toPoint());
    // Valid indexes are 0 and 1, so 2 must be ignored.
    text.ActivateLink(2);
    EXPECT_THAT(ran, ElementsAre("second", "first"));

    // One link for two actions, a stray closing brace and a missing one: in each case the text
    // must come back unchanged.
    for (const QString unbalanced : {"{only one}", "} {a} {b}", "{a} {b"}) {
        text.ConvertToHyperText(unbalanced, actions);
        EXPECT_EQ(text.GetMarkup(), unbalanced);
    }
}

} // namespace
} // namespace movra::test
