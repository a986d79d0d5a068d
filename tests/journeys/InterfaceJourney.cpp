#include "core/settings/ILocalSettings.h"
#include "tests/journeys/support/Journey.h"
#include "tests/platform/support/StandIn.h"
#include "ui/controls/Toggle.h"
#include "ui/profiles/Personalization.h"
#include "ui/system/AppWindow.h"
#include "ui/system/BugReportWindow.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/util/Extensions.h"

#include <QQuickWindow>

namespace movra::test {
namespace {

using InterfaceJourney = Journey;

const QPoint Outside(20, 700);

TEST_F(InterfaceJourney, ATooltipNamesTheButtonThatOpensTheAboutWindow)
{
    Start();
    user().MoveTo(user().CentreOf(user().Find("globalClose")) + QPoint(10, 0));
    Advance(0.4s);
    EXPECT_FALSE(user().Visible<ui::Tooltip>());
    Advance(0.4s);
    EXPECT_LT(ui::Extensions::GetGlobalRect(*user().Find<ui::Tooltip>()).right(), stage().Window().width());
    user().Screenshot("interface-tooltip");

    user().Click("aboutButton");
    user().Find("Version " + ui::AppWindow::Version());
    Advance(0.3s);
    user().Screenshot("interface-about");
    user().Click(Outside);
    user().WaitUntilGone("AppWindow");
}

TEST_F(InterfaceJourney, TheSoundIsMutedUnderItsSlider)
{
    Start();
    user().MoveTo(user().CentreOf(user().Find("globalVolume")));
    user().MoveTo(user().CentreOf(user().Find("masterVolume")));
    Advance(1.5s);
    user().Click("mute");
    user().Screenshot("interface-mute");
    EXPECT_FALSE(Service<core::ILocalSettings>().IsTTSEnabled());
    user().Click("mute");
    EXPECT_TRUE(Service<core::ILocalSettings>().IsTTSEnabled());
}

TEST_F(InterfaceJourney, ABugReportKeepsItsDraftIsMailedAndLeavesItsAddressBehind)
{
    StandIn standIn;
    standIn.SetTitleData("global_news", "");
    reachability.isReachable = true;
    Start();
    user().Click("bugReportToggle");
    user().Find("message");
    user().Type("Broken");
    user().Click("email");
    user().Type("Anna@example.org");
    user().Click("sendButton");
    EXPECT_TRUE(user().VisibleText().contains("at least 10 characters"));
    user().Screenshot("interface-bug-report");
    user().Click("closeButton");
    user().WaitUntilGone("message");
    EXPECT_FALSE(static_cast<ui::Toggle*>(user().Find("bugReportToggle"))->IsOn());

    user().Click("bugReportToggle");
    user().Click("Broken");
    user().Type(" gearbox");
    user().Click("sendButton");
    user().WaitUntilGone("message");
    user().Find("Your report has been sent. Thank you!");
    EXPECT_EQ(CountLogged("Email sent!"), 1);
    const Json mails = standIn.Mails();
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
    user().Click("showHistory");
    user().Click("deleteOption");
    user().Find("Delete 'anna@example.org'?");
    Advance(0.3s);
    user().Screenshot("interface-delete-address");
    user().Click("Delete");
    user().WaitUntilGone("CustomWindow");
    EXPECT_TRUE(ui::Personalization::AllUsers().empty());
    EXPECT_TRUE(user().Sees("WindowShadow") && user().Sees("message"));
}

} // namespace
} // namespace movra::test
