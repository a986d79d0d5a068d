#include "core/config/AppData.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "guidance/legal/LargeTextWindow.h"
#include "guidance/rating/TextIds.h"
#include "tests/guidance/support/NewsFixture.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/tooltips/Tooltip.h"

namespace movra::test {
namespace {

class NewsJourney : public OnlineJourney
{
protected:
    // Ctrl+A selects what the field holds, so the typed text replaces it instead of being added to
    // it. The account test counts on this when it puts "tiny", "tiny!" and "secret-1" into the
    // same field in turn. The click has to come first, since the keys go to the focused field.
    void Fill(const QString& field, const QString& text)
    {
        user().Click(field);
        user().Key(Qt::Key_A, Qt::ControlModifier);
        user().Type(text);
    }

    // Lets 0.4 s of scene time pass before the picture, so that motion started by the last step
    // does not spoil it. A check on something short-lived belongs before this call.
    void Look(const QString& name)
    {
        Advance(0.4);
        user().Screenshot(name);
    }

    // The message may be an object name or a text on screen; callers pass both "largeText" and
    // "Error". Waiting until it is gone keeps the next click from landing on a window that is
    // still closing.
    void Dismiss(const QString& message, const QString& button = "OK")
    {
        user().Find(message);
        user().Click(button);
        user().WaitUntilGone(message);
    }

    void OpenAccountPage()
    {
        user().Click("settingsToggle");
        user().Click("accountSettings");
    }

    /// The details of the usage event, once it has arrived.
    Json Event(const std::string& name)
    {
        // Null stands for "not seen yet" and keeps the wait going. The loop does not stop at a
        // match, so when an event was sent several times the last one is returned.
        Json details;
        // A function that returns a value cannot use ASSERT_TRUE, so a timeout is recorded
        // together with the events that did arrive, and null details go back to the caller.
        EXPECT_TRUE(RunUntil([&] {
            for (const Json& event : server.Events()) {
                if (event["name"] == name)
                    details = event["details"];
            }
            return !details.is_null();
        })) << server.Events();
        return details;
    }

    // Looks at index 0 only, so it serves for the first mail of a test. The check of the offline
    // rating searches the whole list for that reason.
    Json FirstMail()
    {
        EXPECT_TRUE(RunUntil([&] { return !server.Mails().empty(); }));
        return server.Mails().at(0);
    }

    // Asks the service and not the screen, so it can be called while the panel is closed.
    qsizetype EntryCount() { return Service<guidance::Notifications>().GetDisplayedNotifications().size(); }
};

TEST_F(NewsJourney, TheFeedArrivesAndItsSurveyIsTaken)
{
    // The news must be on the server before the application starts, for this start to fetch it.
    PublishTheStandInsNews();
    Start();
    user().Find("announcementHeader");
    Look("news-announcement");
    Dismiss("announcementHeader", "Got it");
    EXPECT_TRUE(user().Sees("newNotificationIcon"));
    // The later counts go down from these 3: sending the survey leaves 2, and after the rating and
    // the dismissal it is 0, also across a restart.
    EXPECT_EQ(EntryCount(), 3);
    ClickLink(user(), user().Find("toastContent"));
    user().Find("notificationsPanel");
    Look("news-panel");

    user().Click("Take the survey");
    user().Find("1 / 3");
    // Pressed before an answer is chosen. The survey has to stay on its first question, or "A
    // teacher" could not be clicked next.
    user().Click("confirmButton");
    user().Click("A teacher");
    Look("news-survey-single");
    // "Next" leaves the first question; the other two clicks are both answers to the second, which
    // takes several.
    for (const char* click : {"Next", "Animations", "Class quizzes"})
        user().Click(click);
    Look("news-survey-multiple");
    user().Click("Next");
    // Typed without a click on the field, so the question must have given it the focus by itself.
    user().Type("More courses on biology");
    Look("news-survey-text");
    user().Click("Finish");
    Look("news-survey-send");
    user().Click("sendButton");
    EXPECT_EQ(EntryCount(), 2);
    EXPECT_EQ(FirstMail()["to"][0], "ratings@stand-in.test");
    EXPECT_EQ(Event("movra_survey_2")["Who are you?"], "A teacher");
    user().Find("Thank you for your feedback!");

    user().Click("notificationsToggle");
    user().Click("Rate");
    user().Click("rate4");
    user().Click("sendButton");
    EXPECT_EQ(Event("movra_app_rate")["Rating"], "4");
    user().Click("notificationsToggle");
    user().Click("dismiss");
    Look("news-panel-empty");

    // The announcement comes back after a restart although it was closed with "Got it", while the
    // entries already dealt with stay away.
    Restart();
    user().Find("announcementHeader");
    EXPECT_EQ(EntryCount(), 0);
}

TEST_F(NewsJourney, ACourseIsRatedAndTheBugReportOffersThatAddress)
{
    OpenCourse(Sample::Gearbox);
    // The catalogue's star keeps the favourites; rating has an icon of its own.
    EXPECT_FALSE(user().Sees("star_border", user().Find("rateCourse")));
    // The pointer rests on the button for 0.6 s to bring up its tooltip, whose label is then
    // compared with the text table and not with a literal.
    user().MoveTo(user().CentreOf(user().Find("rateCourse")));
    Advance(0.6);
    EXPECT_EQ(user().Find<ui::Tooltip>()->property("label").toString(),
              core::TextFieldData::GetText(TextId::RateThisCourse));
    user().Click("rateCourse");
    user().Click("rate4");
    Fill("feedback", "The parts are easy to tell apart.");
    user().Click("emailPermission");
    Fill("email", "teacher@example.org");
    Look("news-rating");
    user().Click("sendButton");
    // The button that opened the form is a toggle, and sending must switch it off again.
    EXPECT_FALSE(static_cast<ui::Toggle*>(user().Find("rateCourse"))->IsOn());
    user().Find("Thank you for your feedback!");
    Look("news-toast");
    EXPECT_TRUE(Field<QString>(FirstMail(), "body").contains("<br />Course id: 102<br />Course mode: structure"));
    EXPECT_EQ(Event("movra_course_rate")["Email"], "teacher@example.org");

    user().Click("bugReportToggle");
    EXPECT_EQ(static_cast<ui::InputField*>(user().Find("email"))->Text(), "teacher@example.org");
    Fill("message", "The gearbox turns the wrong way round.");
    user().Click("sendButton");
    user().Find("Your report has been sent. Thank you!");
    user().WaitUntilGone("Your report has been sent. Thank you!");

    // Working offline, where no event leaves, the stars go by mail also without words.
    core::AppData::AutonomousMode.SetValue("1");
    user().Click("rateCourse");
    user().Click("rate3");
    user().Click("sendButton");
    user().Find("Thank you for your feedback!");
    // The mail of the first rating is already in the list, so the new one is picked out by how its
    // body begins: three stars give "Rating: 3/5".
    EXPECT_TRUE(RunUntil([&] {
        return std::ranges::any_of(server.Mails(), [](const Json& mail) {
            return Field<QString>(mail, "body").startsWith("Rating: 3/5<br />");
        });
    }));
    core::AppData::AutonomousMode.SetValue("0");
    // Clears the screen of the thanks, so that what is found or recorded next comes from the
    // ratings below.
    user().WaitUntilGone("Thank you for your feedback!");

    // Words that do not leave are told of, as a report that is not mailed is, and are not thanked for: that the
    // address or the sender is refused, or that the connection failed.
    const auto toasts = RecordToasts();
    // Gives the same stars each time, so the three cases differ in their words and in how the
    // server fails.
    const auto rate = [&](const QString& words) {
        user().Click("rateCourse");
        user().Click("rate5");
        Fill("feedback", words);
        user().Click("sendButton");
    };
    server.Command("refuse_mail_to", {{"address", "ratings@stand-in.test"}});
    rate("The gears are easy to count.");
    user().Find("The mail server refused the address for feedback.");
    Look("news-rating-refused");
    user().WaitUntilGone("The mail server refused the address for feedback.");
    // A server that bars the sender says so by its reply to that command, before the address is asked for.
    server.Command("refuse_mail_at", {{"step", "MAIL"}});
    rate("The gears mesh well.");
    user().Find("The mail server refused the sender's address.");
    user().WaitUntilGone("The mail server refused the sender's address.");
    // Stopped last, because both refusals above need a server that answers.
    server.Stop();
    rate("The gears turn smoothly.");
    user().Find("Your feedback could not be sent.");
    Look("news-rating-not-mailed");
    // One string for each toast, in order: the two refusals share the first wording and the lost
    // connection has its own. A word of thanks among them would fail the comparison.
    EXPECT_EQ(*toasts, (QStringList{"Your feedback could not be sent.", "Your feedback could not be sent.",
                                    "Connection error"}));
}

TEST_F(NewsJourney, ANewerVersionIsOfferedBeforeTheMenu)
{
    // The version has to rank above that of the running application, or no update would be
    // offered.
    const Json build{{"linkType", "linux_final"}, {"link", "https://example.org/movra"}, {"version", "99.0.0f1"}};
    server.SetTitleData("updates", {{"download", {build}}});
    // Fixes the language, since the window and its buttons are found by their English words.
    Configure("localization.language", "en");
    // "No" comes first: the check at the top of the second round then shows that declining opened
    // no link. The link opened by "Yes" is checked after the loop.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_THAT(urlOpener.opened, testing::IsEmpty());
        Launch();
        user().Find("Update");
        Look("news-update");
        EXPECT_EQ(SceneName(), core::SceneLoader::BOOTSTRAP_SCENE_NAME);
        user().Click(answer);
        WaitForScene(core::SceneLoader::MAIN_MENU);
    }
    EXPECT_EQ(urlOpener.opened, QList{QUrl("https://example.org/movra")});
}

TEST_F(NewsJourney, AnAccountIsMadeUsedAndRecovered)
{
    Start();
    OpenAccountPage();
    Look("account-sign-in");
    user().Click("Create an account");
    Fill("accountEmail", "anna@example.org");
    Fill("login", "anna");
    Fill("password", "tiny");
    user().Click("signUp");
    // The second field is still empty and so differs from "tiny". One press must log this once.
    EXPECT_EQ(CountLogged("Passwords are different!"), 1);
    user().Find("The two passwords are not the same");
    Look("account-passwords-differ");
    // The notice has to go as soon as the fields agree, without another press of the button.
    Fill("confirmPassword", "tiny");
    EXPECT_FALSE(user().Sees("The two passwords are not the same"));
    Fill("confirmPassword", "tiny!");
    user().Click("signUp");
    user().Find("The two passwords are not the same");
    // Put right in the first field instead, the two are alike, and the word under the second goes as well.
    Fill("password", "tiny!");
    EXPECT_FALSE(user().Sees("The two passwords are not the same"));
    user().Click("signUp");
    // The passwords are alike now, so the comparison passes and a different refusal appears.
    Dismiss("Invalid input parameters");
    Fill("password", "secret-1");
    Fill("confirmPassword", "secret-1");
    Look("account-sign-up");
    user().Click("signUp");

    user().Find("signIn");
    Fill("login", "anna");
    Fill("password", "secret-2");
    user().Click("signIn");
    Dismiss("Error");
    Fill("password", "secret-1");
    // The Return key signs in from the password field, in place of the button used for the failed
    // try.
    user().Key(Qt::Key_Return);
    user().Find("anna(anna@example.org)");
    Look("account-profile");
    user().Click("signOut");
    EXPECT_EQ(static_cast<ui::InputField*>(user().Find("password"))->Text(), "");

    user().Click("Forgot your password?");
    // An address without an account is tried first; the second is the one signed up above.
    Fill("accountEmail", "nobody@example.org");
    user().Click("recoverPassword");
    Dismiss("The e-mail could not be sent. Check the address and the connection.");
    Fill("accountEmail", "anna@example.org");
    Look("account-recovery");
    user().Click("recoverPassword");
    Dismiss("We have sent you an e-mail that tells you how to choose a new password.");

    server.Stop();
    user().Find("signIn");
    Fill("login", "anna");
    Fill("password", "secret-1");
    user().Click("signIn");
    Dismiss("Error");
    // Searches for the common start of "secret-1" and "secret-2", so neither may have reached the
    // log in any of the tries above.
    EXPECT_EQ(CountLogged("secret-"), 0);
}

TEST_F(NewsJourney, TheLegalTextsAreFetchedAndKept)
{
    // The changed wording shows that the text came from the server. It is found as "New terms",
    // without the tag it is served with.
    server.Change("MovraBooks/Translated/LegalDocs/TermsOfUse/en.json", R"({"TermsOfUse": {"Text": "<b>New terms"}})");
    // The first round fetches both texts and ends by stopping the server. The second, with the
    // network reported as unreachable, has to show the same texts from the device.
    for (const bool isOnline : {true, false}) {
        reachability.isReachable = isOnline;
        Start();
        OpenAccountPage();
        ClickLink(user(), user().Find("legalLinks"), 0);
        user().Find("What stays on this device");
        Look("legal-privacy");
        Dismiss("largeText");
        ClickLink(user(), user().Find("legalLinks"), 1);
        user().Find("New terms");
        // A press beside the window closes it too, in place of the "OK" used for the first text.
        user().Click(QPoint(20, 400));
        user().WaitUntilGone("largeText");
        if (isOnline)
            server.Stop();
    }

    Restart();
    QFile::remove(DataPath("Data/Books/LegalDocs/PrivacyPolicy/en.json"));
    // The backup goes along with the file, so that neither can supply the text while the server is
    // stopped.
    QFile::remove(DataPath("Data/Books/LegalDocs/PrivacyPolicy/en.json.backup"));
    guidance::CreatePrivacyPolicyWindow(Service<ui::WindowFactory>());
    user().Find("This text is not on the device and cannot be downloaded now");
}

TEST_F(NewsJourney, ArabicRunsFromTheRight)
{
    PublishTheStandInsNews();
    Start("ar");
    Dismiss("announcementHeader", "Got it");
    user().Click("notificationsToggle");
    Look("news-panel-arabic");
    OpenAccountPage();
    // Opening the settings must have closed the notifications panel.
    EXPECT_FALSE(user().Sees("notificationsPanel"));
    Look("account-arabic");
    ClickLink(user(), user().Find("legalLinks"), 0);
    user().Find("ما يبقى على هذا الجهاز");
    Look("legal-arabic");
}

} // namespace
} // namespace movra::test
