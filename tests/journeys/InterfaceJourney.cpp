#include "content/connectivity/TextIds.h"
#include "core/files/DirectoryPath.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "guidance/settings/TextIds.h"
#include "tests/journeys/support/Journey.h"
#include "tests/platform/support/StandIn.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/global/TextIds.h"
#include "ui/profiles/Personalization.h"
#include "ui/system/AppWindow.h"
#include "ui/system/BugReportWindow.h"
#include "ui/system/TextIds.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/util/Extensions.h"
#include "ui/windows/WindowFactory.h"

#include <QQuickWindow>

namespace movra::test {
namespace {

using InterfaceJourney = Journey;

// A click at this point lands beside the about window, which closes it.
const QPoint Outside(20, 700);

TEST_F(InterfaceJourney, TheSystemButtonsOpenOneWindowEachAndTheirTooltipsNameThem)
{
    Start();
    auto& settings = static_cast<ui::Toggle&>(*user().Find("settingsToggle"));
    user().Click(&settings);
    user().Find("generalSettings");
    EXPECT_EQ(Service<ui::WindowFactory>().ActiveWindows().size(), 1);
    user().Click("closeButton");
    user().WaitUntilGone("generalSettings");
    // Closing the window by its own button has to switch the toggle off as well. If it stayed on,
    // the next click would switch it off and open nothing.
    EXPECT_FALSE(settings.IsOn());
    user().Click(&settings);
    user().Find("generalSettings");
    user().Click(&settings);
    user().WaitUntilGone("generalSettings");
    EXPECT_TRUE(Service<ui::WindowFactory>().ActiveWindows().empty());

    const QPoint pointer = user().CentreOf(user().Find("globalClose")) + QPoint(10, 0);
    user().MoveTo(pointer);
    // The two waits enclose the tooltip's delay: nothing may show after 0.4 s, and it has to be
    // there after 0.8 s.
    Advance(0.4s);
    EXPECT_FALSE(user().Visible<ui::Tooltip>());
    Advance(0.4s);
    // The tooltip is looked up anew at each call, so the same lambda measures it before and after
    // the pointer moves.
    const auto tooltipRight = [&] { return ui::Extensions::GetGlobalRect(*user().Find<ui::Tooltip>()).right(); };
    EXPECT_LT(tooltipRight(), pointer.x()) << "at the right edge it opens to the left of the pointer";
    user().Screenshot("interface-tooltip");
    // The pointer goes 20 to the left and the tooltip's right edge is expected 25 left of the old
    // position, which is 5 left of the new one, give or take 2.
    user().MoveTo(pointer - QPoint(20, 0));
    Frames(2);
    EXPECT_NEAR(tooltipRight(), pointer.x() - 25, 2) << "it follows the pointer";

    user().Click("aboutButton");
    user().Find("Version " + ui::AppWindow::Version());
    Advance(0.3s);
    user().Screenshot("interface-about");
    user().Click(Outside);
    user().WaitUntilGone("AppWindow");
}

TEST_F(InterfaceJourney, TheSystemScreensExplainThemselvesInEveryLanguageAndSize)
{
    const auto shownText = [&](const char* name) { return user().Find(name)->property("text").toString(); };
    const auto tooltipText = [&] { return user().Find<ui::Tooltip>()->property("label").toString(); };
    const auto hover = [&](const char* name) {
        user().MoveTo(user().CentreOf(user().Find(name)));
        Advance(0.6s);
    };
    // An Arabic folder name comes first, and still the path reads from left to right.
    const QString arabicFolder = "~/سطح المكتب/";
    InEveryLanguageAndSize(
        [&](const QString& language) {
            Start(language);
            if (language == "ar")
                core::DirectoryPath::ResultPath.SetValue(arabicFolder);
        },
        [&](const QString& language, const QString& suffix) {
            // Both texts are fetched after the start in the language under test. Fetched once
            // outside the callback, they would not follow the change of language.
            const QString noConnection = core::TextFieldData::GetText(TextId::OfflineNoConnection);
            const QString devModeOnly = core::TextFieldData::GetText(TextId::FrameRateNeedsDeveloperMode);
            // Without a connection the switch is dimmed, and says that a press leaves the program offline.
            hover("onlineModeToggle");
            EXPECT_EQ(tooltipText(), noConnection);
            user().Screenshot("interface-online" + suffix);

            user().Click("aboutButton");
            EXPECT_TRUE(shownText("aboutLicence").contains(ui::AppWindow::Licence()));
            EXPECT_TRUE(user().Sees(core::TextFieldData::GetText(TextId::AboutNoWarranty)));
            EXPECT_TRUE(shownText("aboutSource").contains(ui::AppWindow::SourceUrl()));
            Advance(0.3s);
            user().Screenshot("interface-about" + suffix);
            user().Click("closeButton");
            // The settings window has a closeButton too, so this one must have gone before the
            // next is opened and closed.
            user().WaitUntilGone("aboutLicence");

            // Outside developer mode the frame rate is never shown, so its switch is greyed out and says why.
            user().Click("settingsToggle");
            auto& showFps = static_cast<ui::Toggle&>(*user().Find("showFps"));
            EXPECT_FALSE(showFps.IsUsable());
            EXPECT_TRUE(showFps.IsOn()) << "the stored setting stays as it was";
            // The folder was set for Arabic alone, so the reading order of the path can be checked
            // just there.
            if (language == "ar")
                EXPECT_TRUE(ReadsLeftToRight(*user().Find(arabicFolder), arabicFolder));
            hover("showFps");
            EXPECT_EQ(tooltipText(), devModeOnly);
            user().Screenshot("interface-settings" + suffix);
            user().Click("closeButton");
            user().WaitUntilGone("showFps");
        });
}

TEST_F(InterfaceJourney, TheSoundIsMutedUnderItsSlider)
{
    Start();
    user().MoveTo(user().CentreOf(user().Find("globalVolume")));
    Advance(0.6s);
    EXPECT_EQ(user().Find<ui::Tooltip>()->property("label").toString(),
              core::TextFieldData::GetText(TextId::SoundVolume));
    user().Screenshot("interface-volume");
    user().MoveTo(user().CentreOf(user().Find("masterVolume")));
    // The pointer rests on the slider for a while before the press, so the mute button must still
    // be there to click after 1.5 s.
    Advance(1.5s);
    user().Click("mute");
    user().Screenshot("interface-mute");
    // Muting switches the stored speech setting off, and the second press has to bring it back.
    EXPECT_FALSE(Service<core::ILocalSettings>().IsTTSEnabled());
    user().Click("mute");
    EXPECT_TRUE(Service<core::ILocalSettings>().IsTTSEnabled());
}

TEST_F(InterfaceJourney, ABugReportKeepsItsDraftIsMailedAndLeavesItsAddressBehind)
{
    StandIn standIn;
    standIn.SetTitleData("global_news", "");
    // The service and the connection are in place before the start, so the application meets both
    // from the beginning.
    reachability.isReachable = true;
    Start();
    user().Click("bugReportToggle");
    user().Find("message");
    user().Type("Broken");
    user().Click("email");
    // A blank that slipped in is no fault of the address, which is stored without it.
    user().Type("Anna@example.org ");
    EXPECT_FALSE(user().Sees("This is not a valid e-mail address"));
    // "Broken" has 6 characters and is refused, so the window stays open. With " gearbox" added
    // below, the message has 14 and goes out.
    user().Click("sendButton");
    EXPECT_TRUE(user().VisibleText().contains("at least 10 characters"));
    user().Screenshot("interface-bug-report");
    user().Click("closeButton");
    user().WaitUntilGone("message");
    EXPECT_FALSE(static_cast<ui::Toggle*>(user().Find("bugReportToggle"))->IsOn());

    user().Click("bugReportToggle");
    // The field is found by the text it shows, so this click succeeds only if the draft outlived
    // the closed window.
    user().Click("Broken");
    user().Type(" gearbox");
    user().Click("sendButton");
    user().WaitUntilGone("message");
    user().Find(core::TextFieldData::GetText(TextId::BugReportSent));
    EXPECT_EQ(CountLogged("Email sent!"), 1);
    const Json mails = standIn.Mails();
    // A fatal check, because the lines below index the first mail. The same holds for the two
    // attachments.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0]["to"][0], "bugs@stand-in.test");
    EXPECT_EQ(ToText(mails[0]["body"]).trimmed(), "Broken gearbox");
    ASSERT_EQ(mails[0]["attachments"].size(), 2);
    EXPECT_EQ(mails[0]["attachments"][0]["name"], "bug report screenshot.png");
    EXPECT_EQ(mails[0]["attachments"][1]["name"], "console.log");
    EXPECT_GT(mails[0]["attachments"][1]["size"], 0);

    user().Click("bugReportToggle");
    user().Find("anna@example.org");
    EXPECT_FALSE(user().Sees("Broken gearbox"));
    user().Click("email");
    // Selecting everything first lets "AN" replace the address already in the field instead of
    // being added to it.
    user().Key(Qt::Key_A, Qt::ControlModifier);
    user().Type("AN");
    const QQuickItem* const row = user().Find("anna@example.org");
    EXPECT_TRUE(row->property("markup").toString().startsWith("<color=#2563EB>an</color>"));
    // Down and Return pick the row from the keyboard, which puts the whole address into the field
    // in place of "AN".
    user().Key(Qt::Key_Down);
    user().Key(Qt::Key_Return);
    EXPECT_EQ(qobject_cast<ui::InputField*>(user().Find("email"))->Text(), "anna@example.org");
    // A tap on the list's button, with the field not chosen, opens the whole list too.
    user().Click("message");
    user().ClickOnArrival(user().CentreOf(user().Find("showHistory")));
    user().Click("deleteOption");
    user().Find("Delete 'anna@example.org'?");
    Advance(0.3s);
    user().Screenshot("interface-delete-address");
    user().Click("Delete");
    user().WaitUntilGone("CustomWindow");
    EXPECT_TRUE(ui::Personalization::AllUsers().empty());
    // Confirming the deletion closes the question alone; the bug report window beneath it stays
    // open.
    EXPECT_TRUE(user().Sees("WindowShadow") && user().Sees("message"));
}

} // namespace
} // namespace movra::test
