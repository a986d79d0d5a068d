/*
 * Plays one machine's school day, from the first start to the mailed results of a quiz. The
 * fixture stacks the helpers for lessons, slides, exercises and quizzes on the online journey, and
 * its steps run in a fixed order because each uses what the earlier ones left: the downloaded
 * engine, the results folder, the offline mode. A step ends in the main menu, where the next one
 * begins.
 */
#include "tests/classroom/support/Peer.h"
#include "tests/exercises/support/Pdf.h"
#include "tests/journeys/support/Examinee.h"
#include "tests/journeys/support/Lesson.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Presenter.h"
#include "tests/journeys/support/Pupil.h"
#include "tests/journeys/support/Samples.h"
#include "ui/util/Random.h"

#include <QDir>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace classroom;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto SLIDE_TEXT = "The flywheel keeps it turning";

/// One machine through one day. Each step begins in the main menu with what the earlier ones left, and nothing is set
/// from behind the screen but the state of the network.
class SchoolDayJourney : public Lesson<Presenter<Examinee<Pupil<OnlineJourney>>>>
{
protected:
    void StartForTheFirstTime()
    {
        // Has to come before the launch, so that the introduction is offered and FollowIntro() has
        // something to follow.
        ForgetTutorials();
        Launch();
        user().Click("applyLanguage");
        WaitForReload();
        FollowIntro();
        LeaveCourse();
    }

    void PrepareTheLesson()
    {
        // The button is looked for inside the engine's tile, since other tiles can have one of the
        // same name.
        user().Click(user().Find("downloadCourse", Tile(user(), ENGINE)));
        // The later steps open the engine without a server, so the download must be complete
        // before this step ends.
        ASSERT_TRUE(RunUntil(
            [&] { return Tile(user(), ENGINE)->GetDownloadState() == catalog::CourseCellView::NothingToDownload; }));

        user().Click("settingsToggle");
        ChooseResultsFolder(user(), ReportsFolder());
        user().Click("closeButton");
        user().WaitUntilGone("generalSettings");
    }

    void GoOffline()
    {
        // The local copies have to be finished while the server can still deliver them. The user
        // then switches the mode, and only after the reload do the server and the network go away.
        AwaitLocalCopies();
        user().Click("onlineModeToggle");
        WaitForReload();
        server.Stop();
        reachability.isReachable = false;

        user().Click("filterDownloaded");
        EXPECT_THAT(TileNames(user()), ElementsAre("Gearbox", ENGINE)) << "the introduction fetched the gearbox";
    }

    void StudyAndDoAnExercise()
    {
        OpenEngine("mode1");
        user().Click(PixelOnPart("Flywheel"));
        user().Find("Flywheel", user().Find("descriptionPanel"));
        user().Screenshot("day-study");

        // A fixed seed makes the exercise ask for the same parts in each run.
        ui::RandomGenerator().seed(1);
        Begin("selectTrial");
        // Read before the answer, since the next question replaces it. The report must name this
        // part.
        const QString asked = AskedPart();
        user().Click(PixelOnPart(asked));
        user().Click("confirmPart");
        user().Find("1/12");
        // One part is answered and one skipped, so the report looked at below shows 50%.
        user().Click("skipPart");

        SaveReport();
        WaitForScene("Main menu");

        const QFileInfoList reports = QDir(ReportsFolder()).entryInfoList(QDir::Files);
        // Fatal, because the lines below use the first report.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_THAT(urlOpener.opened, ElementsAre(QUrl::fromLocalFile(reports[0].filePath())));
        EXPECT_THAT(PdfText(reports[0].filePath()),
                    AllOf(HasSubstr("Anna"), HasSubstr(ENGINE), HasSubstr(asked.toStdString()), HasSubstr("50%")));
    }

    void MakeSlidesAndShowThemAfterARestart()
    {
        CreateSlides(ENGINE, Sample::Engine);
        Fly("addSlide");
        user().Click("addText");
        user().Type(SLIDE_TEXT);
        SaveAs("Engines for 7b");
        LeaveCourse();

        // After the restart the slides can come only from the saved file.
        Restart();
        ExpectNoTutorial();
        PlaySaved(ENGINE, Sample::Engine);
        Fly("playPresentation");
        Fly("nextSlide");
        // The added slide is the second of two, and the text typed before the restart is on it.
        EXPECT_TRUE(user().Sees("2 / 2") && user().Sees(SLIDE_TEXT));
        user().Screenshot("day-slides");
        Fly("finishPlaying");
        LeaveCourse();
    }

    void GoOnline()
    {
        server.Start();
        reachability.isReachable = true;
        localNetwork.ConnectWifi();
        // A network that is back does not end the offline mode by itself. The toggle stays off
        // until the user clicks it.
        ASSERT_TRUE(ToggleShows("off"));
        user().Click("onlineModeToggle");
        WaitForReload();
        ASSERT_TRUE(ToggleShows("on"));
    }

    void HoldAQuizAndMailItsResults()
    {
        OpenEngine("mode2");
        Peer anna, ben, teacher;
        PlayAQuiz(anna, ben, teacher);

        user().Click("mailResults");
        Fill(user(), "name", "Class 7b");
        Fill(user(), "email", "teacher@example.org");
        user().Screenshot("day-mail");
        Answer("sendButton");
        // The mail arrives some time after the click, and front() below needs one to be there.
        ASSERT_TRUE(RunUntil([&] { return !server.Mails().empty(); }));
        const Json mail = server.Mails().front();
        EXPECT_EQ(mail["to"], Json::array({"teacher@example.org"}));
        EXPECT_THAT(ToText(mail["body"]).toStdString(),
                    AllOf(HasSubstr("Class 7b"), HasSubstr(ENGINE), HasSubstr("Anna"), HasSubstr("Ben")));

        user().Click("endQuiz");
        // Ending the quiz must disconnect the pupils and the teacher alike.
        EXPECT_TRUE(RunUntil([&] { return !anna.isConnected && !ben.isConnected && !teacher.isConnected; }));
        LeaveCourse();
    }
};

TEST_F(SchoolDayJourney, FromTheFirstStartToTheMailedResults)
{
    // A failed ASSERT inside a step only returns from that step. The macro passes the failure on
    // and ends the test, so that no later step runs on a state that was never reached.
    ASSERT_NO_FATAL_FAILURE(StartForTheFirstTime());
    ASSERT_NO_FATAL_FAILURE(PrepareTheLesson());
    ASSERT_NO_FATAL_FAILURE(GoOffline());
    ASSERT_NO_FATAL_FAILURE(StudyAndDoAnExercise());
    ASSERT_NO_FATAL_FAILURE(MakeSlidesAndShowThemAfterARestart());
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    ASSERT_NO_FATAL_FAILURE(HoldAQuizAndMailItsResults());
}

} // namespace
} // namespace movra::test
