/*
 * Loads small QML snippets and checks the behaviours that can be attached to buttons, toggles,
 * sliders, windows and texts. A test usually calls Show, acts through simulated input or directly
 * on a control, lets time pass where something is animated, and reads the resulting properties
 * back. Input is given in window pixels while items are laid out in canvas units, at 1.5 units to
 * a pixel in the 1280 by 720 window. Expected positions and sizes below depend on that factor.
 */
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/buttons/Menu.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Scrollbar.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/toggles/ToggleContent.h"
#include "ui/views/AnimationView.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

using ComponentTest = InterfaceFixture;

// In window pixels, near the lower right corner of the 1280 by 720 window and clear of the items
// that the tests click around.
const QPoint EmptySpace(1200, 700);

TEST_F(ComponentTest, ButtonsActOnWhatTheTemplateNames)
{
    Show(R"(Column {
        Switch { id: left; objectName: "left"; isOn: true }
        Switch { id: right; objectName: "right"; isOn: true }
        Label { id: first; text: "First" }
        Label { id: second; text: "Second" }
        Button { text: "Off"; ButtonDoubleToggle { toggleLeft: left; toggleRight: right } }
        Button { text: "Flip"; ClickToggle { toggle: left } }
        Button { text: "All"; ButtonClose { content: first } ClickDisable { content: [second] } SiteButton { url: "https://example.org/a" } }
    })");
    user.Click("Off");
    EXPECT_FALSE(Get<Toggle>("left").IsOn());
    EXPECT_TRUE(Get<Toggle>("right").IsOn());
    // The first click switched off left alone. This one finds left already off and switches off
    // right, so the flip that follows turns left on while right stays off.
    user.Click("Off");
    user.Click("Flip");
    EXPECT_TRUE(Get<Toggle>("left").IsOn());
    EXPECT_FALSE(Get<Toggle>("right").IsOn());
    // One click has to run all three attachments: both labels disappear and the address reaches
    // the fake opener.
    user.Click("All");
    EXPECT_FALSE(user.Sees("First") || user.Sees("Second"));
    EXPECT_THAT(system.urlOpener.opened, ElementsAre(QUrl("https://example.org/a")));
}

TEST_F(ComponentTest, ToggledContentClosesOnAPressElsewhereAndFadesAfresh)
{
    Show(R"(Switch { objectName: "toggle"
                ToggleContent { content: [menu]; closeOnScreenClick: true }
                ToggleContent { objectName: "reversed"; content: [hint]; reversed: true }
                ToggleContentAnimated { content: [fading] } }
            Card { id: menu; objectName: "menu"; y: 200; width: 300; height: 300 }
            Item { id: hint; objectName: "hint" }
            Item { id: fading; objectName: "fading"; visible: false })");
    // Connected after Show, so the initial state is not counted. The toggle goes on and off again
    // below, which hides and then shows the hint, and a single signal is expected for the two
    // changes.
    QSignalSpy hintShown(&Get<ToggleContent>("reversed"), &ToggleContent::OnToggleActiveEvent);
    EXPECT_FALSE(Get("menu").isVisible());
    user.Click("toggle");
    // A press inside the content must not count as a press elsewhere, although the content lies
    // outside the toggle.
    user.Click("menu");
    EXPECT_TRUE(Get("menu").isVisible());
    EXPECT_FALSE(Get("hint").isVisible());
    user.Click(EmptySpace);
    EXPECT_FALSE(Get("menu").isVisible());
    EXPECT_EQ(hintShown.size(), 1);

    Get<Toggle>("toggle").SetIsOn(true);
    // The fade starts from fully transparent at the moment of switching, before any time has
    // passed.
    EXPECT_EQ(Get("fading").opacity(), 0);
    Advance(0.5s);
    EXPECT_TRUE(Get("fading").isVisible());
    Get<Toggle>("toggle").SetIsOn(false);
    Advance(0.5s);
    EXPECT_FALSE(Get("fading").isVisible());
}

TEST_F(ComponentTest, AToggleMovesTurnsAndColoursItsTargets)
{
    Show(R"(Switch { objectName: "toggle"
                TogglePosition { content: box; positionOn: Qt.point(300, 0) }
                ToggleRotation { target: arrow; isOnRotation: 270; shouldAnimateRotation: true }
                ToggleColor { image: box; colorOff: "black"; typeOn: 2 }
                ToggleTextColor { text: arrow; colorOn: "red" }
                ToggleImage { target: arrow; spriteOn: "check"; spriteOff: "close" } }
            Rectangle { id: box; objectName: "box"; anchors.left: parent.left }
            Icon { id: arrow; objectName: "arrow" })");
    // The toggle starts off, and the off values must already be applied without a first change.
    EXPECT_EQ(Get("box").property("color"), QColor(Qt::black));
    EXPECT_EQ(Get("arrow").property("name"), "close");
    Get<Toggle>("toggle").SetIsOn(true);
    Advance(0.5s);
    // The box is anchored to the left edge, which would hold it at x = 0, so the position has to
    // win over the anchor.
    EXPECT_NEAR(Get("box").mapToItem(stage.Canvas(), {}).x(), 300, 0.01);
    EXPECT_EQ(Get("box").property("color"), QColor("#2563EB"));
    // 270 degrees is reached as -90, a quarter turn back from 0 instead of three quarters forward.
    EXPECT_EQ(Get("arrow").rotation(), -90);
    EXPECT_EQ(Get("arrow").property("color"), QColor(Qt::red));
    EXPECT_EQ(Get("arrow").property("name"), "check");
}

TEST_F(ComponentTest, AMuteToggleAndItsSliderFollowEachOther)
{
    Show(R"(Switch { objectName: "toggle"; ToggleSlider { slider: volume } }
            Slider { id: volume; objectName: "volume"; value: 0.4; SliderImage { useSprites: false; imageOn: waves } }
            Item { id: waves; objectName: "waves" })");
    auto& toggle = Get<Toggle>("toggle");
    auto& volume = Get<Slider>("volume");
    // At the start the slider leads: 0.4 is above zero, so the toggle comes on and the value is
    // left as it is.
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(volume.Value(), 0.4);
    volume.SetValue(0);
    EXPECT_FALSE(toggle.IsOn() || Get("waves").isVisible());
    toggle.SetIsOn(true);
    // Switching on from zero goes to full volume and not back to the earlier 0.4.
    EXPECT_EQ(volume.Value(), 1);
}

TEST_F(ComponentTest, TogglesLetGoWhenHiddenDeselectedOrClickedAround)
{
    Show(R"(Column {
        Switch { objectName: "held"; isOn: true; HoldToggle {} }
        Switch { objectName: "fleeting"; ToggleUntoggledOnDeselect {} }
        Switch { id: flips; objectName: "flips"; OutsideClickToggle { toggle: flips } }
        Switch { id: offOnly; objectName: "offOnly"; isOn: true; OutsideClickToggle { toggle: offOnly; toggleOffOnly: true } }
    })");
    auto& held = Get<Toggle>("held");
    // The template says on, but a held toggle begins off. From then on it drops its state when
    // hidden and takes it up again when shown.
    EXPECT_FALSE(held.IsOn());
    held.SetIsOn(true);
    held.setVisible(false);
    EXPECT_FALSE(held.IsOn());
    held.setVisible(true);
    EXPECT_TRUE(held.IsOn());

    user.Click("fleeting");
    // The click on fleeting is at the same time a click outside flips, which turns that one on.
    EXPECT_TRUE(Get<Toggle>("fleeting").IsOn() && Get<Toggle>("flips").IsOn());
    user.Click(EmptySpace);
    // This is the second click outside offOnly. Plain flipping would have taken it from on to off
    // and back to on, but toggleOffOnly keeps it off.
    EXPECT_FALSE(Get<Toggle>("fleeting").IsOn() || Get<Toggle>("flips").IsOn() || Get<Toggle>("offOnly").IsOn());
}

TEST_F(ComponentTest, AMenuSurvivesClicksOnItselfAndItsOpener)
{
    Show(R"(Button { id: opener; text: "Opener" }
            Card { objectName: "menu"; y: 200; width: 300; height: 300; OutsideClickDisable { relatedItems: [opener]; destroyInstead: true } })");
    // A QPointer becomes null when its object is destroyed, so it tells a destroyed menu from one
    // that is merely hidden.
    const QPointer menu = &Get("menu");
    // The opener lies outside the menu but is listed in relatedItems, so pressing it must leave
    // the menu alone.
    user.Click("Opener");
    user.Click("menu");
    EXPECT_TRUE(menu);
    user.Click(EmptySpace);
    EXPECT_FALSE(menu);
}

TEST_F(ComponentTest, SynchronisedGroupsChangeTogether)
{
    QQuickItem* const page = Show(R"(
        Switch { objectName: "a"; ToggleSynchronized { another: b } ToggleInteractableEvents { id: ia } OnDisableEvents { id: da } }
        Switch { id: b; objectName: "b"; y: 100; isOn: true; ToggleInteractableEvents { id: ib } OnDisableEvents { id: db } }
        InteractableSynchronized { objects: [ia, ib] }
        DisableSynchronized { objects: [da, db] })");
    auto& a = Get<Toggle>("a");
    auto& b = Get<Toggle>("b");
    // Nothing in the template switches a on; it takes the state of b at the start.
    EXPECT_TRUE(a.IsOn());
    user.Click(&a);
    EXPECT_FALSE(b.IsOn());
    a.SetInteractable(false);
    EXPECT_FALSE(b.IsInteractable());
    b.SetInteractable(true);
    EXPECT_TRUE(a.IsInteractable());
    a.setVisible(false);
    EXPECT_FALSE(b.isVisible());
    b.setVisible(true);
    // Hiding the page makes both toggles invisible through their parent. If the group took that
    // for a change of their own, they would stay hidden when the page returns.
    page->setVisible(false);
    page->setVisible(true);
    EXPECT_TRUE(a.isVisible() && b.isVisible());
}

TEST_F(ComponentTest, BufferedStatesCrossASceneChangeAndNeverLeaveTheOverlayBehind)
{
    // The placeholder takes the list of options, so that the scenes can share their buffer id but
    // differ in how many options they offer.
    const QString controls = R"(Switch { objectName: "toggle"; ToggleBufferedState { bufferId: -3 } }
                                Dropdown { objectName: "list"; options: [%1]; DropdownBufferedState { bufferId: -3 } })";
    QSignalSpy opened(&Windows(), &WindowFactory::OnWindowOpened);
    QQuickItem* const first = Show(controls.arg("'A', 'B', 'C'"));
    Get<Toggle>("toggle").SetIsOn(true);
    Get<Dropdown>("list").SetValue(2);
    // The signal has to come while the controls still exist, because their states are carried over
    // from them. Destroying the scene first would leave nothing to read.
    emit Scenes().OnSceneStartLoad("Objects");
    DestroyNow(first);

    QQuickItem* const second = Show(controls.arg("'A', 'B'"));
    EXPECT_TRUE(Get<Toggle>("toggle").IsOn());
    // The buffered value 2 is beyond the two options of this scene, so the last one is chosen.
    EXPECT_EQ(Get<Dropdown>("list").Caption(), "B");
    // Each scene so far opened one window, although it holds two buffered controls.
    EXPECT_EQ(opened.size(), 2);
    DestroyNow(second);

    // The scene ends between the toggle's start and the end of that frame.
    const auto endScene = [this] { DestroyNow(stage.SceneLayer()->childItems().last()); };
    // Single-shot, so that it ends this one scene and does not fire again in later frames, when
    // there may be no child left to destroy.
    QObject::connect(&FrameLoop::Instance(), &FrameLoop::Ticked, &stage, endScene, Qt::SingleShotConnection);
    Show(controls.arg(""));
    EXPECT_EQ(opened.size(), 3);
    // The overlay was opened for a scene that has since gone, and it must close even though its
    // controls can no longer ask for that.
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

TEST_F(ComponentTest, APanelIsDraggedAndResizedWithinTheCanvas)
{
    Show(R"(Card { objectName: "panel"; x: 600; y: 300; width: 400; height: 300
                OnDragObject { id: bar; objectName: "bar"; width: parent.width; height: 60 }
                ResizeGrip { id: grip; objectName: "grip" }
                DraggableWindow { dragEventObject: bar; setFirstOnDrag: true }
                ScalableWindow { objectName: "scalable"; dragEventObject: grip; useRelativeScale: true; minScale: Qt.size(0.5, 0.5); maxScale: Qt.size(2, 2) } }
            Item {})");
    auto& panel = Get("panel");
    const auto drag = [&](const QString& handle, QPoint by) {
        // The distance is in window pixels, and the grab point is worked out afresh for each drag
        // because the panel moves and changes size.
        user.Drag(user.CentreOf(&Get(handle)), user.CentreOf(&Get(handle)) + by);
    };
    drag("bar", {100, 40});
    // 100 by 40 pixels are 150 by 60 units, which takes the panel from (600, 300) to (750, 360).
    EXPECT_EQ(panel.position().toPoint(), QPoint(750, 360));
    // Being the last child puts the panel above the empty item declared after it, as
    // setFirstOnDrag asks.
    EXPECT_EQ(panel.parentItem()->childItems().last(), &panel);
    drag("grip", {600, 270});
    // The drag would add 900 by 405 units to 400 by 300, but the limit is twice the original size.
    EXPECT_EQ(panel.size(), QSizeF(800, 600));
    drag("grip", {-600, -400});
    // The lower limit is half of the original 400 by 300, not half of the current 800 by 600.
    EXPECT_EQ(panel.size(), QSizeF(200, 150));
    drag("bar", {710, -250});
    // The canvas is 1920 units wide, so a panel of 200 can go no further than x = 1720. Upwards,
    // 360 - 375 would be above the canvas, and the panel stops at 80.
    EXPECT_EQ(panel.position().toPoint(), QPoint(1720, 80));

    stage.Window().resize(1600, 720);
    // The wider window gives a canvas of about 2400 units, and the wait is needed because the
    // resize does not take effect at once.
    ASSERT_TRUE(RunUntil([&] { return stage.Canvas()->width() > 2000; }));
    drag("bar", {380, 0});
    stage.Window().resize(1280, 720);
    // The panel was dragged beyond x = 1720 on the wide canvas, so it has to be brought back
    // inside when the canvas shrinks to 1920.
    EXPECT_TRUE(RunUntil([&] { return qRound(panel.x()) == 1720; }, 5s));

    // A minimum of 3 above the maximum of 2 leaves no valid size, so the drag must change nothing
    // and the conflict must be logged.
    Get<QObject>("scalable").setProperty("minScale", QSizeF(3, 3));
    drag("grip", {-10, 10});
    EXPECT_EQ(panel.size(), QSizeF(200, 150));
    EXPECT_GT(CountLogged("exceeds its maximum"), 0);
}

TEST_F(ComponentTest, ADraggablePanelStaysUnderThePointerAndReturnsWhenShown)
{
    Show("DraggablePanel { objectName: 'panel'; root: this; anchors.centerIn: parent; width: 300; height: 300 }");
    user.Drag({640, 360}, {840, 460});
    // The panel was grabbed at its centre, so its centre has to end up exactly where the pointer
    // was released, despite the anchors.
    EXPECT_EQ(user.CentreOf(&Get("panel")), QPoint(840, 460));
    Get("panel").setVisible(false);
    Get("panel").setVisible(true);
    EXPECT_EQ(user.CentreOf(&Get("panel")), QPoint(640, 360));
}

TEST_F(ComponentTest, AButtonBackToTheTopAppearsOnceTheViewIsScrolled)
{
    Show(R"(ScrollView { id: view; width: 400; height: 400; Item { width: 10; height: 2000 } }
            Button { id: top; objectName: "top"; x: 600; opacity: 0; enabled: false; ButtonScrollbar { scrollbar: view.scrollbar } }
            ScrollbarContent { scrollbar: view.scrollbar; content: [top]; valueToShow: 0.5 }
            Item { objectName: "line"; ConsistentPixelSize { width: true; pixelsWidth: 2 } })");
    auto* const bar = user.Find<Scrollbar>();
    // The points are in the bar's own coordinates and are mapped because the drag needs scene
    // positions. The movement takes the bar past the 0.5 at which the button appears.
    user.Drag(bar->mapToScene({10, 20}).toPoint(), bar->mapToScene({10, 300}).toPoint());
    Advance(0.4s);
    EXPECT_EQ(Get("top").opacity(), 1);
    user.Click("top");
    EXPECT_EQ(bar->Value(), 0);
    // At value 0 the button is below its threshold again, so it must stop taking clicks as well.
    EXPECT_FALSE(Get("top").isEnabled());
    // Two pixels on the screen are 3 canvas units at the factor of 1.5.
    EXPECT_DOUBLE_EQ(Get("line").width(), 3);
}

TEST_F(ComponentTest, DotsGrowUntilTheirLabelIsHiddenOnce)
{
    Show("Label { objectName: 'dots'; DotsAnimation { maxDots: 2 } }");
    QStringList texts;
    // Each pass waits slightly more than a second, so that every reading falls after the next
    // change of the dots.
    for (int second = 0; second < 5; ++second, Advance(1.05s)) {
        texts << Get("dots").property("text").toString();
        // Hidden after the third reading and shown again after the fourth. A resumed animation
        // would give two dots in the fifth reading, but the text stays at one.
        Get("dots").setVisible(second != 2);
    }
    EXPECT_THAT(texts, ElementsAre(".", "..", ".", ".", "."));
}

TEST_F(ComponentTest, TextsTakeTurnsWithoutOverlappingAndAnEmptyListShowsNothing)
{
    Show(R"(Label { id: back; objectName: "back"; opacity: 0 } Label { id: front; objectName: "front" }
            TextTransition { itemHolder1: front; itemHolder2: back; items: ["aaaa", "bbbb", "cccc"]; transitionSpeed: 10 }
            Label { id: a; objectName: "empty" } Label { id: b }
            TextTransition { itemHolder1: a; itemHolder2: b })");
    QSet<QString> seen;
    for (int frame = 0; frame < 150; ++frame, Frames()) {
        // Checked in every frame, as an overlap during a change might last no longer than one.
        ASSERT_TRUE(Get("front").opacity() == 0 || Get("back").opacity() == 0);
        seen << Get(Get("front").opacity() > 0 ? "front" : "back").property("text").toString();
    }
    // Reading the label that is showing over 150 frames must yield the three items and no other
    // text.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(Get("empty").property("text"), "");
}

// A menu entry that counts its clicks and is told from outside whether the scene needs it.
struct CountingEntry : ButtonMenu
{
    CountingEntry(QQuickItem& button, bool isNeeded) : isNeeded(isNeeded)
    {
        setParent(&button);
        // Called here and not in a base constructor, where a virtual call would not yet reach the
        // overrides below. The parent and isNeeded are already set by then.
        Begin();
    }
    bool IsNeededOnScene() const override { return isNeeded; }
    void Clicked() override { ++clicks; }

    bool isNeeded;
    int clicks = 0;
};

TEST_F(ComponentTest, AMenuEntryStaysOnlyWhereItIsNeeded)
{
    Show("Column { Button { objectName: 'needed' } Button { objectName: 'spare' } }");
    const auto* const entry = new CountingEntry(Get("needed"), true);
    // Owned by its button through setParent, so no pointer is kept. Not being needed has to take
    // the button off the screen.
    new CountingEntry(Get("spare"), false);
    user.Click("needed");
    EXPECT_EQ(entry->clicks, 1);
    EXPECT_FALSE(user.Sees("spare"));
}

TEST_F(ComponentTest, AnEditRebuildsTheLayoutAtOnce)
{
    Show(R"(Row { id: row; objectName: "row"
                InputField { objectName: "field"; width: 100 + 10 * text.length; InputFieldLayout { layoutGroup: row } } })");
    Get("field").setProperty("text", "abc");
    // 100 + 10 * 3 for the three letters. No frame runs in between, so the row must have been laid
    // out during the edit itself.
    EXPECT_EQ(Get("row").width(), 130);
}

TEST_F(ComponentTest, AnimationItemsComeFromTheChosenTemplateAndShareAGroup)
{
    Show(R"(AnotherQuizController { objectName: "quiz"; content: this; type: AnotherQuizController.Big
                bigTemplate: AnimationView { id: view; toggle: chip; Chip { id: chip; text: view.label } } })");
    ToggleGroup group;
    // The type Big picks bigTemplate, and the group passed in is what makes the item's toggle
    // exclusive with others created for it.
    auto* const item = Get<AnotherQuizController>("quiz").CreateItem({.Name = "Intake"}, &group);
    user.Click("Intake");
    // The click lands on the chip, which shows the view's label, and the group must report that
    // same toggle as its active one.
    EXPECT_EQ(group.ActiveToggle(), item->GetToggle());
    EXPECT_TRUE(item->objectName().startsWith("Intake ("));
}

} // namespace
} // namespace movra::test
