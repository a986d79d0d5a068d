#include "core/files/IDirectoryPath.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/notifications/Popup.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"

#include <QDirIterator>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::IsEmpty;

/// Faults of the services and the files that the application rides out: each is one warning in the log, said once, and
/// none is an error.
class HandledFaultsJourney : public OnlineJourney
{
protected:
    /// Waits until the log file holds that many warnings with `text`. The end of the journey checks that no more came.
    void AwaitWarnings(const QString& text, qsizetype expected = 1)
    {
        EXPECT_TRUE(RunUntil([&] { return LoggedAs("Warning").filter(text).size() >= expected; })) << qPrintable(text);
        _expectedWarnings.insert(text, expected);
    }

    void TearDown() override
    {
        if (HasFatalFailure() || !IsRunning())
            return;
        // A copy that comes a frame or a few after the first is one too many all the same.
        Advance(1);
        for (const auto& [text, expected] : _expectedWarnings.asKeyValueRange())
            EXPECT_EQ(LoggedAs("Warning").filter(text).size(), expected) << qPrintable(text);
        EXPECT_THAT(LoggedErrors(), IsEmpty());
    }

private:
    QMap<QString, qsizetype> _expectedWarnings;
};

TEST_F(HandledFaultsJourney, AnOnlineStartRidesOutADamagedFeedUpdateAndPresentations)
{
    server.SetTitleData("global_news",
                        Json::array({{{"Type", "rate_app"}, {"Id", 9}, {"NotificationHeader", "Rate"}}}));
    server.SetTitleData(
        "updates",
        {{"download",
          Json::array({{{"linkType", "linux_final"}, {"link", "https://example.org/movra"}, {"version", "2.4.0"}}})}});
    Start();
    const QString newsFailure = R"(News item 9 failed: It has no "MinAppVersion")";
    AwaitWarnings(newsFailure);
    WriteFile(DataPath("Data/LocalSlidesMetadata.json"), "[x");
    WriteFile(Service<core::IDirectoryPath>().SlidesFolder() + "/Broken.mvr", "no presentation");
    Restart();

    // The feed is checked at each start; the presentations are found at the second.
    AwaitWarnings(newsFailure, 2);
    AwaitWarnings(R"(Error during update check: "2.4.0" is no version)", 2);
    AwaitWarnings("The list of presentations is not valid JSON");
    AwaitWarnings("Broken.mvr is left out of the list");
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    // A place that cannot be found leaves it out of the feedback, which still goes.
    server.Fault("/locate/", "status", 503);
    OpenCourse(Sample::Gearbox);
    const auto toasts = RecordToasts();
    // How many mails had left as each toast began to play.
    const auto sentByThen = std::make_shared<QList<int>>();
    auto* toast = Service<guidance::Notifications>().property("popup").value<guidance::Popup*>();
    QObject::connect(toast, &guidance::Popup::Changed, toast,
                     [sentByThen] { sentByThen->append(CountLogged("Email sent!")); });
    user().Click("rateCourse");
    user().Click("rate4");
    Fill(user(), "feedback", "The parts are easy to tell apart.");
    user().Click("sendButton");
    EXPECT_TRUE(
        RunUntil([&] { return !server.Mails().empty() && WriteJson(server.Events()).contains("course_rate"); }));
    // Once the mail has left every toast of the rating is queued; a few seconds play them all.
    EXPECT_TRUE(RunUntil([] { return CountLogged("Email sent!") == 1; }));
    Advance(5);
    EXPECT_EQ(*toasts, QStringList{"Thank you for your feedback!"}) << "thanked once";
    EXPECT_EQ(*sentByThen, QList<int>{1}) << "when the mail has left, not as it is sent";
    // Once for the event and the mail of one rating.
    AwaitWarnings("The location lookup failed");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(HandledFaultsJourney, AStartWithoutTheBackEndItIsSetUpForLogsNoError)
{
    server.SetTitleData("emails", Json::array({{{"Name", "rate_feedback"}, {"Value", "ratings@stand-in.test"}}}));
    Start();
    AwaitLocalCopies();

    // A report without an address to go to says so, rather than blaming the connection.
    const auto toasts = RecordToasts();
    user().Click("bugReportToggle");
    Fill(user(), "email", "teacher@example.org");
    Fill(user(), "message", "The gearbox turns the wrong way round.");
    user().Click("sendButton");
    EXPECT_TRUE(RunUntil([&] { return !toasts->isEmpty(); }));
    EXPECT_EQ(*toasts, QStringList{"No address is set for bug reports."});
    Advance(0.4);
    user().Screenshot("faults-bug-report-without-address");

    // It starts from its copies when the back end does not answer, and asks to go online for those it cannot read.
    server.Stop();
    for (QDirIterator files(Service<core::IDirectoryPath>().LibrariesPath(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        WriteFile(files.next(), "{");
    Restart();
    user().Find("No internet connection");
    user().Screenshot("faults-libraries-need-internet");
    AwaitWarnings("Error while loading libraries: Loaded zero libraries");
    AwaitWarnings("Something went wrong with PlayFab CustomId login!");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

} // namespace
} // namespace movra::test
