/*
 * Drives the notification panel, its toasts and its toggle the way a user would, in a template
 * that the fixture loads for each test. Popups queue up and are shown one after another, so the
 * toast tests fill the queue first and then let PlayToasts drain it and return the texts in order.
 * Signals from the trial, quiz, mail, slides and catalog code become toasts through Common, which
 * has to exist before they are emitted.
 */
#include "catalog/menu/CatalogEvents.h"
#include "classroom/mail/ResultsEmailSender.h"
#include "core/texts/TextFieldData.h"
#include "exercises/quiz/QuizTest.h"
#include "exercises/report/PdfTrialListener.h"
#include "exercises/report/TextIds.h"
#include "exercises/trials/Trial.h"
#include "guidance/feedback/DataSender.h"
#include "guidance/notifications/Common.h"
#include "slides/files/SlidesLoader.h"
#include "tests/core/support/CoreTest.h"
#include "tests/guidance/support/NewsFixture.h"
#include "ui/controls/Toggle.h"
#include "ui/system/BugReportController.h"

namespace movra::guidance {
namespace {

using namespace test;

class NotificationsTest : public NewsFixture
{
protected:
    NotificationsTest() { ShowTemplate("guidance/notifications/NotificationsButton.qml"); }

    /// What the toasts show, until none is left.
    QStringList PlayToasts()
    {
        QStringList played;
        // Two frames give the next toast in the queue time to appear; if none is there after them,
        // the queue counts as empty. The text is read once, when a toast is first seen, and the
        // inner loop waits until it has gone, so no toast is recorded twice.
        for (Frames(2); user.Sees("toast"); Frames(2)) {
            // Runs of white space between header and content become single spaces, which is why
            // the expected texts in the tests are joined as header, space, content.
            played.append(user.VisibleText(user.Find("toast")).remove("notifications_active").simplified());
            while (user.Sees("toast"))
                Frames();
        }
        return played;
    }

    bool IsToggleOn() { return Get<ui::Toggle>("notificationsToggle").IsOn(); }
};

TEST_F(NotificationsTest, ToastsPlayInTurnWithTheContentTheyHaveByThen)
{
    Panel().CreatePopup("First");
    const auto second = Panel().CreatePopup("Second");
    Panel().CreatePopup("Third")->AddContent("gone").RemoveContent();
    Advance(1s);
    // The second popup is still waiting behind the first, so content added now must appear when
    // its turn comes. The tag and the braces have to come out as typed, not be read as formatting
    // or as a link.
    second->AddContent("<b>{late}");

    EXPECT_THAT(PlayToasts(), testing::ElementsAre("First", testing::Truly([](const QString& toast) {
                                                       return toast.contains("Second") && toast.contains("<b>{late}");
                                                   }),
                                                   "Third"));
}

TEST_F(NotificationsTest, CommonEventsBecomeToasts)
{
    // The returned object is not needed here, but a signal reaches just the slots connected when
    // it is emitted, so this has to come before the first emit.
    context.Get<Common>();
    emit exercises::Trial::Events().OnBegin(nullptr);
    emit exercises::Trial::Events().OnEnd(nullptr);
    emit exercises::QuizTest::Events().OnSingleQuestionEnd();
    emit exercises::QuizTest::Events().OnMultiQuestionEnd();
    using core::MailOutcome;
    const MailOutcome notMailed[] = {
        MailOutcome::NotSent,       MailOutcome::NoReceiver,   MailOutcome::ReceiverNotValid, MailOutcome::Refused,
        MailOutcome::SenderRefused, MailOutcome::LoginRefused, MailOutcome::MessageRefused};
    for (const auto why : notMailed)
        emit ui::BugReportController::Events().OnNoInternetConnection(why);
    emit ui::BugReportController::Events().OnBugReportSent();
    emit classroom::ResultsEvents::Instance().OnEmailSent();
    emit slides::SlidesLoader::Events().OnSlidesSave();
    emit catalog::CatalogEvents::Instance().FavoritesIntegrated();
    emit DataSender::Events().OnMailSent();
    for (const auto why : notMailed)
        emit DataSender::Events().OnMailFailed(why);
    emit exercises::PdfTrialListener::Events().OnMailFailed("/home/ann", MailOutcome::Refused);
    emit exercises::PdfTrialListener::Events().OnMailFailed("/home/ann", MailOutcome::LoginRefused);
    for (const auto why : {MailOutcome::NotSent, MailOutcome::Refused})
        emit classroom::ResultsEvents::Instance().OnEmailNotKept(why);

    // The order follows the emits above. The trial and quiz signals give 5043, 5044 and 5044; the
    // seven outcomes in notMailed give 5120 to 10244, so 5120 goes with NotSent and 9763 with
    // Refused; the last five belong to the signals from OnBugReportSent to OnMailSent.
    QStringList expected;
    // A mail that did not leave says why: no connection, no address or none that is valid, or what the server refused.
    for (const int id : {5043, 5044, 5044, 5120, 9762, 10240, 9763, 10242, 10243, 10244, 5119, 5079, 5530, 5581, 5572})
        expected.append(core::TextFieldData::GetText(id));
    // For NotSent the reason is the header and 10162 the content. For the other six outcomes 10162
    // moves up to the header and the reason follows it.
    for (const auto& [header, content] : {std::pair{5120, 10162},
                                          {10162, 9761},
                                          {10162, 10241},
                                          {10162, 9760},
                                          {10162, 10242},
                                          {10162, 10243},
                                          {10162, 10244}})
        expected.append(core::TextFieldData::GetText(header) + ' ' + core::TextFieldData::GetText(content));
    for (const int header : {9764, 10243})
        expected.append(core::TextFieldData::GetText(header) + ' '
                        + core::TextFieldData::GetText(TextId::ReportSavedIn).replace("{0}", "/home/ann"));
    for (const int header : {5120, 9764})
        expected.append(core::TextFieldData::GetText(header) + ' ' + core::TextFieldData::GetText(9853));
    EXPECT_EQ(PlayToasts(), expected);
}

TEST_F(NotificationsTest, TheFolderOfAReportThatWasNotMailedReadsFromLeftToRightInEveryLanguage)
{
    context.Get<Common>();
    const QString folder = "/home/ann/Desktop";
    for (const char* language : {"en", "ar"}) {
        // The texts are switched before the emit, so that the toast and the text it is searched by
        // are in the same language.
        InstallTexts(language);
        emit exercises::PdfTrialListener::Events().OnMailFailed(folder, core::MailOutcome::NotSent);
        const QQuickItem* content =
            user.Find(core::TextFieldData::GetText(TextId::ReportSavedIn).replace("{0}", folder));
        EXPECT_TRUE(ReadsLeftToRight(*content, folder)) << language;
        Advance(0.5s);
        user.Screenshot(QString("toast-report-folder-") + language);
        // Drains the queue, so that the toast of this language is gone before the next round
        // searches for its own.
        PlayToasts();
    }
}

TEST_F(NotificationsTest, PanelAndToggleAlwaysAgree)
{
    // Empty until the action runs, so the comparison with false below fails both when the action
    // never ran and when the panel was still open while it ran.
    std::optional<bool> wasShowedInAction;
    Panel().CreatePopup(
        Panel().CreateNotification("News").AddAction("Go", [&] { wasShowedInAction = Panel().IsShowed(); }));
    ClickLink(user, user.Find("toastContent"));
    EXPECT_TRUE(IsToggleOn());
    user.Click("closeNotifications");
    EXPECT_FALSE(IsToggleOn());
    EXPECT_FALSE(user.Sees("notificationsPanel"));

    user.Click("notificationsToggle");
    user.Click("Go");
    EXPECT_EQ(wasShowedInAction, false);
    EXPECT_FALSE(IsToggleOn());
}

TEST_F(NotificationsTest, TheIconShowsEntriesUntilTheLastIsClosedEvenByAFailingAction)
{
    EXPECT_FALSE(user.Sees("newNotificationIcon"));
    Panel().CreateNotification("One");
    // Closing destroys the entry, so it is held by a QPointer, which turns null instead of
    // dangling.
    const QPointer failing = &Panel().CreateNotification("Two").AddOnCloseAction([] { throw Error("disk full"); });
    EXPECT_THROW(failing->Close(), Error);
    EXPECT_EQ(Entries(), QStringList{"One"});
    // The entry leaves the list at once, even though its action threw, but the object itself is
    // looked for again only after some frames have passed.
    Frames();
    EXPECT_FALSE(failing);

    user.Click("notificationsToggle");
    EXPECT_TRUE(user.Sees("newNotificationIcon"));
    user.Click("dismiss");
    EXPECT_FALSE(user.Sees("newNotificationIcon"));
    EXPECT_TRUE(user.Find("Nothing new"));
}

TEST_F(NotificationsTest, AnEntryShowsWhatIsAddedToIt)
{
    QString clicks;
    const auto note = [&](char letter) { return [&clicks, letter] { clicks += letter; }; };
    NotificationView& entry = Panel().CreateNotification("Download");
    EXPECT_FALSE(entry.GetContent());
    entry.AddInteractiveContent("See {this}", {note('l')})
        .AddStandardButton("Later", note('s'))
        .AddMainButton("Now", note('m'))
        .AddDestructiveButton("Never", note('d'))
        .AddPauseButton(note('p'))
        .AddProgressBar("3 MB", "")
        .SetValue(0.5);
    Panel().Open();

    ClickLink(user, user.Find("See this"));
    for (const char* button : {"Later", "Now", "Never", "pause"})
        user.Click(button);
    // One letter per handler in the order of use: the link, Later, Now, Never and pause. A handler
    // that ran twice or not at all would change the string.
    EXPECT_EQ(clicks, "lsmdp");
    EXPECT_TRUE(user.Sees("3 MB"));
    EXPECT_TRUE(QTime::fromString(user.Find("date")->property("text").toString(), "HH:mm").isValid());
}

} // namespace
} // namespace movra::guidance
