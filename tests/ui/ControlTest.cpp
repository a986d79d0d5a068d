/*
 * Drives the controls the way a user would and checks what they report. Apart from the progress
 * bar, which is used directly, a test loads a small QML page with Show, fetches items by
 * objectName with Get and acts on them through the simulated user. Signals are collected in spies
 * or lists that are connected before the first action, since an earlier emission would be missed.
 * The checks then compare values, captions and what can be seen on screen.
 */
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Scrollbar.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/dropdowns/DropdownIcons.h"
#include "ui/dropdowns/DropdownSelectable.h"
#include "ui/images/RoundedImage.h"
#include "ui/inputs/InputFieldError.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

using ControlTest = InterfaceFixture;

TEST_F(ControlTest, AGroupReportsTheOldToggleOffFirstAndKeepsOneOn)
{
    Show("SegmentBar { Segment { objectName: 'a'; text: 'A'; isOn: true } Segment { objectName: 'b'; text: 'B' } }");
    QStringList events;
    // name is captured by value because the loop variable is gone by the time a signal fires. Both
    // toggles write to the one events list, so it also records the order between them.
    for (const QString name : {"a", "b"})
        QObject::connect(&Get<Toggle>(name), &Toggle::ValueChanged,
                         [&, name](bool isOn) { events << name + (isOn ? " on" : " off"); });
    user.Click("B");
    // A second click on the segment that is on must not switch it off, and setting it on again
    // reports nothing. The list therefore stays at two entries.
    user.Click("B");
    Get<Toggle>("b").SetIsOn(true);
    // Moves the on state back to a without a signal: b reads off at the end although the last
    // entry is "b on".
    Get<Toggle>("a").SetIsOnWithoutNotify(true);
    EXPECT_THAT(events, ElementsAre("a off", "b on"));
    EXPECT_FALSE(Get<Toggle>("b").IsOn());
}

TEST_F(ControlTest, OnlyACompleteLeftClickOnAUsableButtonCounts)
{
    // The first button fills the page and lies under the second, so it would catch a click that
    // the upper one lets through. That includes the click made after the upper one is disabled.
    Show("Button { objectName: 'below'; anchors.fill: parent } Button { objectName: 'button'; text: 'Go' }");
    auto& button = Get<Button>("button");
    QSignalSpy clicks(&button, &Button::Clicked), clicksBelow(&Get<Button>("below"), &Button::Clicked);
    const QPoint centre = user.CentreOf(&button);
    user.Click(centre, Qt::RightButton);
    user.Drag(centre, {600, 400});
    user.Key(Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 0);
    // A double click counts as two clicks. The later click on the disabled button adds none, so
    // the total is 2.
    user.DoubleClick(centre);
    button.SetInteractable(false);
    user.Click(centre);
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicksBelow.size(), 0);
}

TEST_F(ControlTest, ASliderFollowsThePointerAndTheKeysInBothDirections)
{
    Show("Slider { objectName: 'slider'; x: 300; width: 600; value: 3; maxValue: 10; wholeNumbers: true }");
    auto& slider = Get<Slider>("slider");
    EXPECT_EQ(slider.Value(), 3);
    user.Key(Qt::Key_Tab);
    user.Key(Qt::Key_Right);
    EXPECT_EQ(slider.Value(), 4);
    // The slider is 600 wide from x 300, so it ends at 900. A drag to 1200 goes past that end and
    // the value stops at the maximum of 10.
    user.Drag(user.CentreOf(&slider), {1200, 300});
    EXPECT_EQ(slider.Value(), 10);
    // Arabic texts turn the slider round while it is on screen: the same drag to the right now
    // ends at 0 instead of 10.
    InstallTexts("ar");
    user.Drag(user.CentreOf(&slider), {1200, 300});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlTest, ADropdownMarksItsChoiceAndIsWorkedByPointerAndKeys)
{
    Show(R"(Dropdown { id: list; objectName: "list"; y: 1000; options: ["A", "B", "C"]; value: 2 }
            Button { x: 900; text: "Next"; DropdownIterator { dropdown: list } }
            Button { x: 1200; text: "Back"; DropdownIterator { dropdown: list; reverse: true } })");
    auto& list = Get<DropdownSelectable>("list");
    QSignalSpy opened(&list, &DropdownSelectable::OnOpen), closed(&list, &DropdownSelectable::OnClose);
    user.Click(&list);
    EXPECT_TRUE(list.GetActiveItem()->property("current").toBool());
    // This low on the page the list opens upwards, so the active item has a smaller y than the
    // control itself.
    EXPECT_LT(user.CentreOf(list.GetActiveItem()).y(), user.CentreOf(&list).y());
    EXPECT_EQ(GetComponent<RoundedImage>(list)->Radii().BottomLeft, 10);
    user.Key(Qt::Key_Down);
    user.Key(Qt::Key_Return);
    EXPECT_EQ(list.Caption(), "B");
    EXPECT_EQ(list.property("color"), QColor(Qt::white));

    user.Click(&list);
    user.Click("Next");
    EXPECT_EQ(list.Caption(), "B") << "the press outside only closes the list";
    user.Click(&list);
    user.Click("A");
    // Stepping wraps at both ends: back from A gives C, and next from C gives A.
    user.Click("Back");
    EXPECT_EQ(list.Caption(), "C");
    user.Click("Next");
    EXPECT_EQ(list.Caption(), "A");
    // Only the three clicks on the control open the list; stepping with the buttons does not. The
    // three closings come from Return, from the press outside and from picking A.
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(closed.size(), 3);
    // An index past the end is held to the last option: 99 among three options gives index 2,
    // which is C.
    list.SetValue(99);
    EXPECT_EQ(list.Caption(), "C");
}

TEST_F(ControlTest, AnIconMenuShowsAndReportsThePickedIcon)
{
    Show(
        R"(IconButton { id: opener; objectName: "opener"; icon: "add"; DropdownIcons { objectName: "menu"; content: icons; activeIcon: opener } }
            Toolbar { id: icons; y: 200; visible: false
                IconButton { objectName: "choice"; DropdownIconsItem { icon: "wifi"; iconName: "Connection" } } }
            Popup { id: popup; objectName: "popup"; maximumHeight: 400 }
            DropdownFlexTemplate { listTemplate: popup; adjustBy: 30; order: 2 })");
    QSignalSpy picked(&Get<DropdownIcons>("menu"), &DropdownIcons::OnValueChange);
    user.Click("opener");
    user.Click("choice");
    // The signal carries the iconName of the item, while the opener shows its icon, "wifi".
    EXPECT_THAT(picked, ElementsAre(QVariantList{"Connection"}));
    EXPECT_TRUE(user.Sees("wifi"));
    EXPECT_FALSE(user.Sees("choice"));
    // The template takes adjustBy times order off the popup's height: 400 - 30 * 2 = 340.
    EXPECT_EQ(Get("popup").property("maximumHeight"), 340);
}

TEST_F(ControlTest, TypingEndsHoweverTheFieldGoes)
{
    QQuickItem* const page = Show("InputField { objectName: 'field' }");
    auto& field = Get<InputField>("field");
    QSignalSpy ended(&field, &InputField::EndEdit);
    // Deleting the page must come last, because field and page are dangling after it and no later
    // round may use them.
    const std::function<void()> ways[] = {[&] { user.Click(QPoint(900, 600)); }, [&] { field.SetInteractable(false); },
                                          [&] { page->setVisible(false); }, [&] { delete page; }};
    for (const auto& leave : ways) {
        // Undoes what the previous way of leaving may have done, so that each round starts with a
        // usable, visible field.
        field.SetInteractable(true);
        page->setVisible(true);
        user.Click(&field);
        user.Type("w");
        EXPECT_TRUE(KeyboardFocus::IsTyping());
        leave();
        EXPECT_FALSE(KeyboardFocus::IsTyping());
    }
    // The text is not cleared between rounds, so only the first report is sure to be just "w".
    EXPECT_EQ(ended.first(), QVariantList{"w"});
}

TEST_F(ControlTest, AnErrorDisablesControlsUntilTheNextEdit)
{
    Show("InputField { objectName: 'field' } Button { objectName: 'save'; y: 300 }");
    auto& save = Get<Button>("save");
    auto* const error = GetComponent<InputFieldError>(Get("field"));
    error->ShowError("Taken", {&save});
    // The second error arrives while save is already disabled. That state must not be remembered
    // as the one to restore, or the edit below would leave the button disabled.
    error->ShowError("Still taken", {&save});
    EXPECT_TRUE(user.Sees("Still taken"));
    EXPECT_FALSE(save.IsInteractable());
    Get<InputField>("field").SetText("x");
    EXPECT_FALSE(user.Sees("Still taken"));
    EXPECT_TRUE(save.IsInteractable());
}

TEST_F(ControlTest, ATextAreaKeepsItsFirstTextAtTheTopAndCountsUpToItsLimit)
{
    Show(R"(TextArea { objectName: "area"; characterLimit: 42; text: "x\n".repeat(20) })");
    auto& area = Get<InputField>("area");
    EXPECT_EQ(area.Text(), QString("x\n").repeated(20));
    EXPECT_EQ(area.findChild<Scrollbar*>()->Value(), 0);
    area.Select();
    // The text is 20 times two characters, so 40 is its end. The limit of 42 leaves room for two
    // more, and of "abc" only "ab" goes in.
    area.SetCaretPosition(40);
    user.Type("abc");
    EXPECT_TRUE(area.Text().endsWith("\nab"));
    EXPECT_TRUE(user.VisibleText().contains("42 / 42"));
    EXPECT_TRUE(user.Sees(area.Text()));
    // The scrollbar runs from 0 at the top to 1 at the bottom: typing at the end has scrolled the
    // area down.
    EXPECT_EQ(area.findChild<Scrollbar*>()->Value(), 1);
}

TEST_F(ControlTest, AProgressBarFillsFromEachSideWithinItsLimits)
{
    ProgressBar bar;
    bar.SetValue(0.25);
    // Fill is a rectangle in a unit square whose y grows downwards. A quarter filled from the
    // right starts at x = 1 - 0.25 = 0.75, and one filled from the bottom starts at y = 0.75.
    const std::pair<ProgressBar::Direction, QRectF> cases[] = {{ProgressBar::LeftToRight, {0, 0, 0.25, 1}},
                                                               {ProgressBar::RightToLeft, {0.75, 0, 0.25, 1}},
                                                               {ProgressBar::BottomToTop, {0, 0.75, 1, 0.25}},
                                                               {ProgressBar::TopToBottom, {0, 0, 1, 0.25}}};
    for (const auto& [direction, fill] : cases) {
        bar.setProperty("direction", direction);
        EXPECT_EQ(bar.Fill(), fill);
    }
    // NaN needs its own case because it compares false with both limits and could slip through a
    // plain clamp. The first entry spells out std::pair so that the type of the braced ones can be
    // deduced.
    for (const auto& [given, stored] : {std::pair(1.7, 1.0), {-0.2, 0.0}, {qQNaN(), 0.0}}) {
        bar.SetValue(given);
        EXPECT_EQ(bar.Value(), stored);
    }
}

} // namespace
} // namespace movra::test
