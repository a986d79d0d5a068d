#include "core/console/Console.h"
#include "core/log/Log.h"
#include "guidance/feedback/DataSender.h"
#include "guidance/rating/RateUsWindow.h"
#include "guidance/surveys/SurveyWindow.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/guidance/support/NewsFixture.h"
#include "tests/platform/support/StandIn.h"
#include "ui/profiles/Personalization.h"

#include <QSignalSpy>

namespace movra::guidance {
namespace {

using namespace test;

class FeedbackTest : public NewsFixture
{
protected:
    FeedbackTest() { context.Get<ui::EmailProvider>().Initialize(); }

    // The cast is not checked, so the name must be that of a ui::Button.
    bool Can(const QString& button) { return static_cast<ui::Button*>(user.Find(button))->IsInteractable(); }

    void Fill(const QString& field, const QString& text)
    {
        // Selecting everything first makes the typed text replace what the field holds. A later
        // Type without Fill adds to it instead.
        user.Click(field);
        user.Key(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
    }

    void OpenSurvey(std::vector<news::SurveyQuestion> questions)
    {
        news::SurveyData survey;
        // The number comes back in the mail's subject as "Survey 7" and in the event's name as
        // "survey_7".
        survey.Id = 7;
        survey.Questions = std::move(questions);
        CreateSurveyWindow(Windows(), survey);
    }

    static Json OnlyMail(StandIn& server)
    {
        // The log line tells that the sending has ended; only then does the count of mails mean
        // anything.
        EXPECT_TRUE(RunUntil([] { return CountLogged("Email sent!") > 0; }));
        EXPECT_EQ(server.Mails().size(), 1u);
        return server.Mails().at(0);
    }

    static QString BodyOf(const Json& mail) { return Field<QString>(mail, "body").trimmed(); }

    // Holds only for a test that has set the server's city to "A&B". The ampersand is escaped
    // here, while the events keep it as it is.
    const QString footer = "<br /><br />-----<br /><br />Country: Kazakhstan<br />City: A&amp;B<br /><br />Brand: Movra"
                           "<br />Platform: Linux<br />Version: 2.3.1f4";
};

TEST_F(FeedbackTest, ARatingCarriesTheTypedAddressAndEscapedWords)
{
    StandIn server;
    server.Command("set_place", {{"city", "A&B"}});
    ui::Personalization::AddUser("somebody@example.org");
    CreateRateUsWindow(Windows(), {RateUsData::RateType::Course});
    user.Click("emailPermission");
    // Without a rating there is nothing to send.
    EXPECT_FALSE(Can("sendButton"));
    user.Click("rate2");
    user.Click("rate5");
    // A second click on the same rating neither clears it nor adds to it: the mail still says 5/5.
    user.Click("rate5");
    Fill("feedback", "<b>Good");
    Fill("email", "me@");
    EXPECT_FALSE(Can("sendButton"));
    // Completes "me@" to a whole address, which is what makes the button usable.
    user.Type("example.org");
    user.Click("sendButton");

    const Json mail = OnlyMail(server);
    EXPECT_EQ(mail["subject"], "Course rate (me@example.org)");
    EXPECT_EQ(BodyOf(mail), "Rating: 5/5<br /> &lt;b&gt;Good" + footer);
    ASSERT_TRUE(RunUntil([&] { return !analytics.events.isEmpty(); }));
    // The event lists its values sorted by key. The typed words are only in the mail.
    EXPECT_EQ(analytics.events, QStringList{"course_rate Brand=Movra City=A&B Country=Kazakhstan Email=me@example.org "
                                            "Platform=Linux Rating=5 Version=2.3.1f4"});
    EXPECT_EQ(system.preferences.GetInt("feedback_email_permission"), 1);
}

TEST_F(FeedbackTest, AnAnonymousEventNeverCarriesTheAddressOfTheOneBefore)
{
    ui::Personalization::AddUser("active@example.org");
    // The signed event has to go first, so that an address left over from it would show in the
    // anonymous one.
    context.Get<DataSender>().SendAnalytics({.Anon = false}, "signed", {});
    context.Get<DataSender>().SendAnalytics({.Anon = true}, "anonymous", {});
    EXPECT_EQ(analytics.events,
              (QStringList{"signed Brand=Movra City= Country= Email=active@example.org Platform=Linux Version=2.3.1f4",
                           "anonymous Brand=Movra City= Country= Platform=Linux Version=2.3.1f4"}));
}

TEST_F(FeedbackTest, TheLocationLookupFailsWithoutStoppingTheFeedback)
{
    StandIn server;
    const auto country = [&] { return Await(context.Get<DataCollector>().GetData({})).Country; };
    // None of these is an address. Some would lead to another path if they were put into the
    // lookup's URL as they are.
    for (const char* answer : {"../../ping?", "404", "fe80::1%/../..", "<html>", ""}) {
        server.Command("set_address_answer", {{"text", answer}});
        EXPECT_EQ(country(), "") << answer;
    }
    // Every request so far went to /my-address, so no bad answer was passed on to the lookup.
    EXPECT_EQ(server.Requests().size(), server.Requests("/my-address").size());

    // The spaces around a real address are trimmed, so this one is looked up, though no country
    // comes of it.
    server.Command("set_address_answer", {{"text", " 2001:db8::1\n"}});
    EXPECT_EQ(country(), "");
    EXPECT_EQ(server.Requests("/locate/2001:db8::1/json/").size(), 1);

    server.Fault("/my-address", "stall");
    const auto stalled = context.Get<DataCollector>().GetData({});
    Advance(6s);
    EXPECT_TRUE(stalled.IsDone());
    // Five bad answers, the address without a country and the stalled request make seven, one
    // warning for each call of GetData.
    EXPECT_EQ(CountLogged("The location lookup failed"), 7);
}

TEST_F(FeedbackTest, TheEventAndTheMailOfOneRatingShareOneLookupAndItsWarning)
{
    StandIn server;
    server.Fault("/locate/", "status", 503);
    auto& sender = context.Get<DataSender>();
    // The two calls follow each other without a wait, and one lookup serves both. The third call
    // below comes after they have finished and makes a request of its own.
    sender.SendAnalytics({}, "rated", {});
    sender.SendEmail({}, "ratings@stand-in.test", "Rated", "Good");
    ASSERT_TRUE(RunUntil([&] { return !analytics.events.isEmpty() && CountLogged("Email sent!") == 1; }));
    EXPECT_EQ(server.Requests("/locate/").size(), 1);
    EXPECT_EQ(CountLogged("The location lookup failed"), 1);
    EXPECT_EQ(BodyOf(OnlyMail(server)), "Good<br /><br />-----<br /><br />Country: <br />City: <br /><br />Brand: Movra"
                                        "<br />Platform: Linux<br />Version: 2.3.1f4");

    // The next rating looks again.
    sender.SendAnalytics({}, "rated again", {});
    ASSERT_TRUE(RunUntil([&] { return analytics.events.size() == 2; }));
    EXPECT_EQ(server.Requests("/locate/").size(), 2);
    EXPECT_EQ(CountLogged("The location lookup failed"), 2);
}

TEST_F(FeedbackTest, ASurveyKeepsToItsLimitsAndSendsItsAnswers)
{
    StandIn server;
    server.Command("set_place", {{"city", "A&B"}});
    system.preferences.SetInt("feedback_email_permission", 1);
    // The numbers are the fewest and most choices, then the fewest and most characters. The first
    // question takes exactly one choice, the second one or two, and the third a text of 3 to 5
    // characters.
    OpenSurvey({{"Role?", {"Teacher", "Pupil"}, 1, 1}, {"<Uses>", {"A", "B", "C"}, 1, 2}, {"Why?", {}, 0, 0, 3, 5}});

    user.Find("1 / 3");
    EXPECT_FALSE(Can("confirmButton"));
    // With one choice allowed, Pupil replaces Teacher, and a second click does not clear it. With
    // two allowed, the click on A pushes out C, the oldest, and the mail lists the rest in the
    // order of the options: A, B.
    for (const char* click : {"Teacher", "Pupil", "Pupil", "Next", "C", "B", "A"})
        user.Click(click);
    user.Click("Next");
    user.Type("a<");
    EXPECT_FALSE(Can("confirmButton"));
    // "a<" is one character short. The whole would be "a<bcdef", which is cut to the five
    // characters "a<bcd".
    user.Type("bcdef");
    user.Click("Finish");

    // The permission is on from the start but no address is known, so sending waits until one is
    // typed or the permission is withdrawn.
    EXPECT_FALSE(Can("sendButton"));
    user.Click("emailPermission");
    EXPECT_EQ(system.preferences.GetInt("feedback_email_permission"), 0);
    user.Click("sendButton");

    const Json mail = OnlyMail(server);
    EXPECT_EQ(mail["subject"], "Survey 7 (anon)");
    EXPECT_EQ(BodyOf(mail), "1. Role?: Pupil<br />2. &lt;Uses&gt;: A, B<br />3. Why?: a&lt;bcd" + footer);
    ASSERT_TRUE(RunUntil([&] { return !analytics.events.isEmpty(); }));
    EXPECT_EQ(analytics.events, QStringList{"survey_7 <Uses>=A, B Brand=Movra City=A&B Country=Kazakhstan "
                                            "Platform=Linux Role?=Pupil Version=2.3.1f4 Why?=a<bcd"});
}

TEST_F(FeedbackTest, WhatCannotBeSentReachesTheLog)
{
    // The question has the same name as the place's City value, and the event is held back rather
    // than sent with one of the two lost. An empty answer is enough to finish, as the fewest
    // characters are 0.
    OpenSurvey({{"City", {}, 0, 0, 0, 9}});
    user.Click("Finish");
    user.Click("sendButton");
    EXPECT_TRUE(RunUntil([] { return CountLogged("Email error") == 1; }));
    EXPECT_EQ(CountLogged("survey_7 is not sent"), 1);
    EXPECT_THAT(analytics.events, testing::IsEmpty());
}

TEST_F(FeedbackTest, WordsWithoutAnAddressToGoToAreOneWarningThatNamesWhyAndAreToldOf)
{
    const std::tuple<const char*, const char*, core::MailOutcome> cases[] = {
        {R"([{"Name": "bug_report", "Value": "bugs@example.org"}])",
         "The remote configuration has no e-mail address named rate_feedback", core::MailOutcome::NoReceiver},
        {R"([{"Name": "rate_feedback", "Value": "ratings at example.org"}])",
         "The address for feedback is not valid: ratings at example.org", core::MailOutcome::ReceiverNotValid},
    };
    // What the console shows is what the log files hold.
    core::Console console;
    core::Log::Init(&console);
    // Declared after the console, so it runs before the console is destroyed, also when an
    // assertion leaves the test early.
    const auto detach = qScopeGuard([] { core::Log::Shutdown(); });
    for (const auto& [emails, warning, why] : cases) {
        SCOPED_TRACE(warning);
        titleData.entries["emails"] = emails;
        // The fixture's constructor has already run this with the earlier entries, so each case
        // has to run it again.
        context.Get<ui::EmailProvider>().Initialize();
        Frames(2);
        // The console still holds the warning of the case before, so each case needs a mark of its
        // own.
        const ConsoleMark mark(console);
        QSignalSpy failed(&DataSender::Events(), &FeedbackEvents::OnMailFailed);
        CreateRateUsWindow(Windows(), {RateUsData::RateType::Course});
        user.Click("rate4");
        Fill("feedback", "Clear parts");
        user.Click("sendButton");
        EXPECT_TRUE(RunUntil([&] { return failed.size() == 1; }));
        // The window closes even though the mail could not go out.
        user.WaitUntilGone("feedback");
        EXPECT_EQ(mark.AboveInformation(), QStringList{QString("Warning: ") + warning});
        // Stops here when there is no signal, as first() on an empty list is not allowed.
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed.first().first().value<core::MailOutcome>(), why);
    }
}

TEST_F(FeedbackTest, ASurveyWithoutQuestionsGoesStraightToSending)
{
    OpenSurvey({});
    user.Find<SurveySendWindow>();
    EXPECT_EQ(Windows().ActiveWindows().size(), 1u);
}

TEST_F(FeedbackTest, TheDevelopersAidLogsBothDescriptions)
{
    ui::Personalization::AddUser("me@example.org");
    const QString path = TempPath("Aid.qml");
    WriteFile(path, "import QtQuick\nimport Movra.Guidance\nItem { DataCollectorTest { test: true } }");
    ShowTemplate(path);
    Frames(3);
    // The line break right after "Country: " makes sure that the country is empty.
    EXPECT_EQ(CountLogged("Not anon\nEmail: me@example.org\n\nCountry: \n"), 1);
    EXPECT_EQ(CountLogged("Anon:\nEmail: \n"), 1);
}

} // namespace
} // namespace movra::guidance
