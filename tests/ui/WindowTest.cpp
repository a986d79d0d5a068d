/*
 * Drives windows through simulated clicks, keys and scene signals, and reads the outcome from the
 * factory's list, signal spies and the order of recorded events. Time passes only where a test
 * calls Advance or Frames, so a check right after a call shows what that call did by itself.
 * Windows are opened through the factory or its Create functions; where a window may be deleted
 * during the test, a QPointer watches it. The fixture is built anew for each test, so no window
 * carries over from one to the next.
 */
#include "core/texts/TextFieldData.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/system/AppWindow.h"
#include "ui/system/AskUserNameWindow.h"
#include "ui/windows/WindowBackgroundShadow.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

using WindowTest = InterfaceFixture;

// Lies outside the box of a message window, so a click here is a click on what surrounds it.
const QPoint Corner(5, 5);

TEST_F(WindowTest, AWindowGrowsInAndFadesOutWithItsBlocker)
{
    // Both are QPointers because the last check reads them after the window is gone; raw pointers
    // would dangle there.
    QPointer window = CreateAppWindow(Windows());
    const QPointer blocker = window->Blocker();
    EXPECT_EQ(window->scale(), 0.85);
    EXPECT_EQ(blocker->objectName(), "AppWindow(Blocker)");
    Advance(0.3s);
    EXPECT_EQ(window->scale(), 1);

    QSignalSpy closeClicks(window, &IWindow::OnCloseClick), closed(&Windows(), &WindowFactory::OnWindowClosed);
    user.Click("closeButton");
    EXPECT_EQ(closeClicks.size(), 1);
    // A closing window leaves the active list at once, although the object lives on until its fade
    // has run.
    EXPECT_TRUE(Windows().ActiveWindows().empty());
    ASSERT_TRUE(window);
    window->Close();
    EXPECT_EQ(closed.size(), 2);
    Advance(0.15s);
    EXPECT_FALSE(window || blocker);
}

// Covers three rules: a second request gets the open window back, closes the older one, or adds
// another beside it.
TEST_F(WindowTest, EachKindHasItsRuleForASecondRequest)
{
    QSignalSpy opened(&Windows(), &WindowFactory::OnWindowOpened);
    auto* const first = CreateAskUserNameWindow(Windows());
    const auto record = first->Data();
    // The open window is handed back with its data untouched, and OnWindowOpened is not emitted
    // again.
    EXPECT_EQ(CreateAskUserNameWindow(Windows()), first);
    EXPECT_EQ(first->Data(), record);
    EXPECT_EQ(opened.size(), 1);

    auto* const second =
        Windows().Create<AskUserNameWindow>({"ui/system/AskUserNameTemplate.qml", WindowKind::CloseOlder});
    EXPECT_TRUE(first->IsClosing());
    auto* const box = CreateCustomWindow(Windows(), {});
    auto* const anotherBox = CreateCustomWindow(Windows(), {});
    // The list runs from oldest to newest. `first` is missing although it has only begun to close,
    // and two message boxes stand side by side.
    EXPECT_THAT(Windows().ActiveWindows(), ElementsAre(second, box, anotherBox));

    // Neither a path without a template nor a template requested as the wrong window class gives a
    // window; both throw.
    EXPECT_THROW(Windows().Create<AppWindow>({"ui/system/Missing.qml"}), Error);
    EXPECT_THROW(Windows().Create<AppWindow>({"ui/message/CustomWindowTemplate.qml", WindowKind::Many}), Error);
    Windows().CloseAllActiveWindows();
    EXPECT_TRUE(Windows().ActiveWindows().empty());
    // A window that is closing must not be handed back for a new request.
    EXPECT_NE(CreateAskUserNameWindow(Windows()), second);
}

TEST_F(WindowTest, TheShadowStaysRightBehindTheTopmostWindow)
{
    QQuickItem* const shadow = context.Get<WindowBackgroundShadow>().Shadow();
    // Gives the sibling that directly follows the shadow in the child list, which is the one
    // painted next above it at equal z. It is null when the shadow comes last. If the shadow were
    // no child at all, indexOf would give -1 and the first child would be returned.
    const auto above = [&] {
        return Windows().Content()->childItems().value(Windows().Content()->childItems().indexOf(shadow) + 1);
    };
    EXPECT_FALSE(shadow->isVisible());
    auto* const lower = CreateAppWindow(Windows());
    auto* const upper = CreateCustomWindow(Windows(), {});
    EXPECT_EQ(above(), upper);
    upper->Close();
    // No time has passed since Close, so the shadow has to move down within that call and not wait
    // for the fade of `upper`.
    EXPECT_EQ(above(), lower);
    EXPECT_TRUE(shadow->isVisible());
    lower->Close();
    EXPECT_FALSE(shadow->isVisible());
}

TEST_F(WindowTest, NeitherPointerNorTabReachesWhatLiesBehind)
{
    // The button fills the whole area, so a click at any point that got past the window would be
    // counted.
    Show("Button { objectName: 'behind'; anchors.fill: parent }");
    QSignalSpy clicks(&Get<Button>("behind"), &Button::Clicked);
    auto* const box = CreateCustomWindow(Windows(), {.Buttons = {{.Label = "A"}, {.Label = "B"}}});
    user.Click(Corner);
    EXPECT_FALSE(box->IsClosing());
    // Three Tabs are one more than the box has buttons, so the focus has to wrap round inside the
    // box. Space then presses one of its buttons, which closes it, and not the button behind.
    for (int i = 0; i < 3; ++i)
        user.Key(Qt::Key_Tab);
    user.Key(Qt::Key_Space);
    EXPECT_TRUE(box->IsClosing());
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(WindowTest, AMessageBoxRunsItsActionOnceAndThenCloses)
{
    QStringList events;
    CreateCustomWindow(Windows(), {.Text = "Sure?",
                                   .Buttons = {{.Label = "Fail", .OnClick = [] { throw Error("It failed"); }},
                                               {.Label = "Quit",
                                                .MainButton = true,
                                                .DestructiveButton = true,
                                                .OnClick = [&] { events << "action"; }}},
                                   .OnCloseEvent = [&] { events << "closed"; },
                                   .OnOutsideClickEvent = [&] { events << "outside"; }});
    EXPECT_EQ(user.Find<CustomWindowButtonView>()->Kind(), Button::Destructive);
    EXPECT_TRUE(user.Sees("Sure?"));
    // An action that throws is logged and leaves the box open; otherwise "closed" would come
    // before "outside" in the list.
    user.Click("Fail");
    user.Click(Corner);
    EXPECT_EQ(CountLogged("It failed"), 1);
    // The second click of the double click finds the box already closing and must not run the
    // action again. The action also has to run before the close event.
    user.DoubleClick(user.CentreOf(user.Find("Quit")));
    EXPECT_THAT(events, ElementsAre("outside", "action", "closed"));
}

// Takes three ways in turn: a call of Close, a click outside and the start of a scene load. Each
// must add exactly one to the count.
TEST_F(WindowTest, AMessageBoxReportsEveryWayOfClosing)
{
    int closed = 0;
    const CustomWindowData request{.OnCloseEvent = [&] { ++closed; }, .CloseOnOutsideClick = true};
    CreateCustomWindow(Windows(), request)->Close();
    EXPECT_EQ(closed, 1);
    Advance(0.2s);
    CreateCustomWindow(Windows(), request);
    user.Click(Corner);
    EXPECT_EQ(closed, 2);
    CreateCustomWindow(Windows(), request);
    emit Scenes().OnSceneStartLoad("Objects");
    EXPECT_EQ(closed, 3);
}

struct Step : core::ILoadingTextSource
{
    QString LoadingText() const override { return "Step"; }
};

// Adds a percentage to the text, while Step alone has none; the test needs both sorts of source.
struct MeasuredStep : QObject, Step, core::ILoadingPercentageSource
{
    int PercentageValue() const override { return percent; }

    int percent = 0;
};

// The start of a scene load, which closes a message box, must leave this window open.
TEST_F(WindowTest, TheLoadingWindowFollowsItsSourceAndOutlivesTheScene)
{
    const QPointer window = CreateLoadingWindow(Windows());
    auto measured = std::make_unique<MeasuredStep>();
    window->SetProcessSource(*measured);
    // Set after the source was handed over, so the window shows it only if it reads the source
    // again in later frames. A value above 100 appears as it is.
    measured->percent = 142;
    Frames(2);
    EXPECT_TRUE(user.Sees("Step") && user.Sees("142%"));
    EXPECT_FALSE(user.Sees("Cancel"));
    emit Scenes().OnSceneStartLoad("Objects");
    // The source dies while the window still shows it; the frames that follow must not read it any
    // more.
    measured.reset();
    Frames(2);

    const Step plain;
    window->SetProcessSource(plain);
    EXPECT_FALSE(window->IsPercentageEnabled());
    // Null detaches the source and empties the text.
    window->SetProcessSource(nullptr);
    EXPECT_EQ(window->LoadingProcess(), "");

    int cancels = 0;
    // Callbacks add up instead of replacing each other, so one click counts 2. The click does not
    // close the window; that is left to the callbacks.
    window->EnableCancelButton([&] { ++cancels; });
    window->EnableCancelButton([&] { ++cancels; });
    user.Click("Cancel");
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(window->IsClosing());
    window->Close();
    Frames();
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, EveryTipIsShownBeforeOneIsRepeated)
{
    auto* const window = CreateLoadingWindow(Windows());
    const QStringList all = core::TextFieldData::GetAllTips();
    ASSERT_GE(all.size(), 3);
    QStringList shown;
    // Reads as many tips as there are, with a little over ten seconds between reads. A tip that
    // came twice would push another out of the list and fail the comparison.
    for (qsizetype i = 0; i < all.size(); ++i, Advance(10.1s))
        shown << window->Tip();
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(all));
}

TEST_F(WindowTest, OnlyTheButtonsOfTheNameWindowRaiseItsEvents)
{
    QStringList events;
    // The pause comes first because a request made while a name window is open returns that same
    // window, which would then be connected twice and report each event twice.
    const auto open = [&] {
        Advance(0.2s);
        auto* const window = CreateAskUserNameWindow(Windows());
        QObject::connect(window, &AskUserNameWindow::OnAccept,
                         [&](const auto& data) { events << data.Name + "/" + data.Group; });
        QObject::connect(window, &AskUserNameWindow::OnCancel, [&] { events << "cancel"; });
        Frames(2);
    };
    open();
    user.Type("Anna");
    user.Key(Qt::Key_Tab);
    user.Type("7b");
    user.Key(Qt::Key_Return);
    open();
    // Empty fields are accepted too and give "/".
    user.Click("accept");
    open();
    // Adds no event, yet has to close the window: if it stayed open, the next `open` would connect
    // it again and "cancel" would appear twice.
    user.Click(Corner);
    open();
    user.Click("Cancel");
    EXPECT_THAT(events, ElementsAre("Anna/7b", "/", "cancel"));
}

} // namespace
} // namespace movra::test
