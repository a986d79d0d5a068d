/*
 * Follows a bug report from the toolbar toggle to the mail, including the lookup of the receiver's
 * address in the remote configuration. The fixture binds the services, shows a plain coloured page
 * with the toolbar and listens to the window's shared events for the outcome. Tests that need a
 * receiver call provider.Initialize before sending, since the fixture leaves that out. The last
 * test uses the same toolbar to check that a toggle and its window stay in step.
 */
#include "core/console/Console.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/platform/support/StandIn.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Toggle.h"
#include "ui/mail/EmailProvider.h"
#include "ui/system/AppWindow.h"
#include "ui/system/BugReportWindow.h"
#include "ui/system/ToggleWindow.h"

#include <QFile>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// Answers a request for title data with the same entry, whatever name is asked for, so a test
// changes the configuration by assigning entry and initializing the provider again.
struct OneEntryConfig : core::IRemoteConfigProvider
{
    Task<QString> GetTitleData(QString, bool) override { co_return entry; }
    Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
    Task<bool> CheckConnection() override { co_return true; }

    // The keys may be written in either case, but the value bug_report must match exactly. The
    // first element therefore drops out for its capitals, the second supplies the address and the
    // third comes too late.
    QString entry =
        R"([{"Name":"Bug_Report","Value":"wrong@example.org"},{"name":"bug_report","value":"bugs@example.org"},
                        {"Name":"bug_report","Value":"second@example.org"}])";
};

TEST(EmailProviderTest, TheFirstEntryOfExactlyThatNameCounts)
{
    OneEntryConfig config;
    EmailProvider provider(config);
    provider.Initialize();
    // A text that is no list must leave the addresses from the earlier call in place.
    config.entry = "no list";
    provider.Initialize();
    EXPECT_EQ(provider.GetEmail(EmailType::BugReport), "bugs@example.org");
    EXPECT_EQ(provider.GetEmail(EmailType::RateFeedback), "");
    EXPECT_EQ(provider.GetEmail(EmailType(1)), "");
    EXPECT_EQ(CountLogged("Email type '1' is not defined."), 1);
}

class BugReportRendering : public InterfaceFixture
{
protected:
    BugReportRendering()
    {
        // The log and the services have to be ready before Show, because the toolbar buttons are
        // created there.
        core::Log::Init(&console);
        context.BindInstance<EmailProvider>(provider);
        context.Bind<core::DynamicResolutionSettings>();
        context.Bind<core::ILocalSettings, core::LocalSettings>();
        Show("Rectangle { anchors.fill: parent; color: '#80C0A0' } Toolbar { x: 40; y: 40; SystemButtons {} }");
    }
    // The log is shut down while the console it writes to still exists, as members are destroyed
    // after this body.
    ~BugReportRendering() override { core::Log::Shutdown(); }

    void OpenAndFill(const QString& message)
    {
        user.Click("bugReportToggle");
        user.Find<BugReportWindow>();
        user.Find<InputFieldEmail>()->Field().SetText("anna@example.org");
        Message().SetText(message);
    }

    void CloseAndOpen()
    {
        Windows().CloseAllActiveWindows();
        user.WaitUntilGone("message");
        user.Click("bugReportToggle");
    }

    InputField& Message() { return *static_cast<InputField*>(user.Find("message")); }

    core::Console console;
    OneEntryConfig config;
    // Takes the configuration by reference in its constructor, so config has to be declared above
    // it.
    EmailProvider provider{config};
    QSignalSpy sent{&BugReportWindow::Events(), &BugReportEvents::OnBugReportSent};
    QSignalSpy failed{&BugReportWindow::Events(), &BugReportEvents::OnNoInternetConnection};
};

TEST_F(BugReportRendering, AReportIsCheckedKeptAsADraftAndMailedOnce)
{
    StandIn standIn;
    provider.Initialize();
    // The text has 13 characters with its spaces but 9 without them, one short of the minimum of
    // 10, so the window must refuse it.
    OpenAndFill("  123456789  ");
    user.Click("sendButton");
    user.Screenshot("bug-report");
    EXPECT_TRUE(user.VisibleText().contains("at least 10 characters"));
    const QImage preview = static_cast<Picture*>(user.Find("screenshot"))->Image();
    EXPECT_EQ(preview.size(), QSize(1280, 720));
    // The centre of the picture has the page's own colour, which shows that the report window did
    // not cover it when it was taken.
    EXPECT_EQ(preview.pixelColor(640, 360), QColor("#80C0A0"));

    // Exactly 10 characters, counting the line break, so it just passes the check. It also holds
    // the characters that HTML needs escaped.
    Message().SetText("<b>1 & 2\nx");
    CloseAndOpen();
    EXPECT_EQ(Message().Text(), "<b>1 & 2\nx");
    // The second click of the pair must not send a second mail, hence the exact count below.
    user.DoubleClick(user.CentreOf(user.Find("sendButton")));
    user.WaitUntilGone("message");

    const Json mails = standIn.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0]["to"][0], "bugs@example.org");
    EXPECT_EQ(mails[0]["subject"], "012345 - anna@example.org");
    EXPECT_EQ(ToText(mails[0]["body"]).trimmed(), "&lt;b&gt;1 &amp; 2<br />x");
    EXPECT_EQ(mails[0]["attachments"][0]["name"], "bug report screenshot.png");
    EXPECT_EQ(mails[0]["attachments"][1]["name"], "console.log");
    CloseAndOpen();
    // The draft survived closing the window unsent, but once the mail is out the next window
    // starts empty.
    EXPECT_EQ(Message().Text(), "");
}

TEST_F(BugReportRendering, AResultThatComesAfterTheWindowStillCounts)
{
    StandIn standIn;
    provider.Initialize();
    OpenAndFill("The model is upside down");
    auto* const window = user.Find<BugReportWindow>();
    Frames(2);
    static_cast<Button*>(user.Find("sendButton"))->Click();
    window->Close();
    // The window is gone before the result arrives. The spy listens to the shared events and the
    // controller comes from the context, so both can still report it.
    delete window;
    ASSERT_TRUE(RunUntil([&] { return sent.size() == 1; }));
    EXPECT_TRUE(context.Get<BugReportController>().IsEmailSent);
    EXPECT_FALSE(QFile::exists(BugReportController::ScreenPath()));
}

TEST_F(BugReportRendering, AMailWithoutAReceiverFailsAndCanBeTriedAgain)
{
    // Without the list, and with an address in it that is none: each is one warning that says why, and the reason
    // that the user is told.
    const std::tuple<QString, QString, core::MailOutcome> cases[] = {
        {"", "The remote configuration has no e-mail address named bug_report", core::MailOutcome::NoReceiver},
        {R"([{"Name": "bug_report", "Value": "bugs at example.org"}])",
         "The address for bug reports is not valid: bugs at example.org", core::MailOutcome::ReceiverNotValid},
    };
    // The failed spy keeps its signals over both rounds, so tried is the total to wait for: 1 in
    // the first round, 2 in the second.
    for (int tried = 0; const auto& [entry, warning, why] : cases) {
        SCOPED_TRACE(warning.toStdString());
        // The empty entry stands for a provider that was never initialized, which is why it must
        // be the first case.
        if (!entry.isEmpty()) {
            config.entry = entry;
            provider.Initialize();
            Frames(2);
        }
        OpenAndFill("The model is upside down");
        // Set after the window is open and filled, so that the comparison below sees just what
        // sending writes to the console.
        const ConsoleMark mark(console);
        user.Click("sendButton");
        ++tried;
        ASSERT_TRUE(RunUntil([&] { return failed.size() == tried; }));
        EXPECT_EQ(failed.last().first().value<core::MailOutcome>(), why);
        // The button has to be usable again, or the user could not retry after a failure.
        EXPECT_TRUE(static_cast<Button*>(user.Find("sendButton"))->IsInteractable());
        EXPECT_EQ(sent.size(), 0);
        EXPECT_EQ(mark.AboveInformation(), QStringList{"Warning: " + warning});
        Windows().CloseAllActiveWindows();
        user.WaitUntilGone("message");
    }
}

TEST_F(BugReportRendering, AToggleAndItsWindowOpenAndCloseTogether)
{
    context.Get<ToggledWindows>().Register(ToggleWindow::Settings, &CreateAppWindow);
    auto& toggle = Get<Toggle>("settingsToggle");
    user.Click(&toggle);
    EXPECT_TRUE(Windows().ActiveWindows().empty()) << "the settings are not initialised yet";
    user.Click(&toggle);

    // Before Init the toggle opens no window. Afterwards one click opens it, and closing it with
    // its own button has to switch the toggle off as well.
    context.Get<core::ILocalSettings>().Init();
    user.Click(&toggle);
    user.Click("closeButton");
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    EXPECT_EQ(Windows().ActiveWindows().size(), 1);
    toggle.SetIsOn(false);
    EXPECT_TRUE(Windows().ActiveWindows().empty());
}

} // namespace
} // namespace movra::test
