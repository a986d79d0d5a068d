/*
 * Plays one lesson from start to end in a single run of the application: a bug report that cannot
 * be sent, an exercise with its report, a presentation and a quiz with three peers. Each step is a
 * method of the fixture and leaves its window or course before the next begins, so their order in
 * the test matters. The log is checked for errors once at the end and so covers all the steps
 * together.
 */
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/report/TextIds.h"
#include "tests/exercises/support/Pdf.h"
#include "tests/journeys/support/Examinee.h"
#include "tests/journeys/support/Lesson.h"
#include "tests/journeys/support/Presenter.h"
#include "ui/controls/TextIds.h"
#include "ui/system/TextIds.h"
#include "ui/util/Random.h"

#include <QDir>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A lesson on a machine that has never been online. What goes wrong on the way is handled and said to the user, so
/// the log holds no error.
class LessonJourney : public Lesson<Presenter<Examinee<CourseJourney>>>
{
protected:
    void ReportAProblem()
    {
        user().Click("bugReportToggle");
        Fill(user(), "message", "The flywheel does not turn");
        Fill(user(), "email", "anna@example.org");
        user().Click("sendButton");
        // Never online, it knows no address to send it to, and says so rather than blaming the connection.
        user().Find(core::TextFieldData::GetText(TextId::NoBugReportAddress));
        Advance(0.5s);
        user().Screenshot("lesson-bug-report-not-sent");
        EXPECT_EQ(CountLogged("The remote configuration has no e-mail address named bug_report"), 1);
        EXPECT_EQ(CountLogged("Email has incorrect format"), 0) << "the user's address is a good one";
        user().Click("closeButton");
        user().WaitUntilGone("message");
    }

    void StudyAndDoAnExercise()
    {
        user().Click("settingsToggle");
        ChooseResultsFolder(user(), ReportsFolder());
        user().Click("closeButton");
        user().WaitUntilGone("generalSettings");

        OpenEngine("mode1");
        user().Click(PixelOnPart("Flywheel"));
        user().Find("Flywheel", user().Find("descriptionPanel"));

        // The seed is set before the exercise begins, so that what this generator draws for it
        // repeats from run to run.
        ui::RandomGenerator().seed(1);
        Begin("selectTrial");
        // The name is kept now because the report is searched for it at the end, long after the
        // question has gone.
        const QString asked = AskedPart();
        user().Click(PixelOnPart(asked));
        user().Click("confirmPart");
        user().Click("skipPart");

        // The folder has gone, and a file stands in its place.
        QDir(ReportsFolder()).removeRecursively();
        WriteFile(ReportsFolder(), "not a folder");
        SaveReport();
        user().Find(core::TextFieldData::GetText(TextId::ReportNotWritten));
        Advance(0.3s);
        user().Screenshot("lesson-report-not-written");
        EXPECT_EQ(CountLogged("The report was not written: Can't create"), 1);
        user().Click(core::TextFieldData::GetText(TextId::Ok));
        EXPECT_EQ(SceneName(), "Objects") << "the answers are kept";

        // The file has to go first, as no folder can be made under a name that a file holds. The
        // same exercise is then saved again without being answered anew.
        QFile::remove(ReportsFolder());
        QDir().mkpath(ReportsFolder());
        SaveReport();
        WaitForScene("Main menu");
        const QFileInfoList reports = QDir(ReportsFolder()).entryInfoList(QDir::Files);
        // Fatal, because the next line reads the first entry of the list.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_THAT(PdfText(reports[0].filePath()), HasSubstr(asked.toStdString()));
    }

    void MakeSlidesAndShowThem()
    {
        CreateSlides(ENGINE, Sample::Engine);
        Fly("addSlide");
        user().Click("addText");
        user().Type("The flywheel keeps it turning");
        SaveAs("Engines for 7b");
        LeaveCourse();

        PlaySaved(ENGINE, Sample::Engine);
        Fly("playPresentation");
        Fly("nextSlide");
        // The slide added above is the second, so one step forward from the first shows "2 / 2".
        EXPECT_TRUE(user().Sees("2 / 2"));
        Fly("finishPlaying");
        LeaveCourse();
    }

    void HoldAQuiz()
    {
        localNetwork.ConnectWifi();
        OpenEngine("mode2");
        Peer anna, ben, teacher;
        PlayAQuiz(anna, ben, teacher);
        user().Click("endQuiz");
        // Ending the quiz has to disconnect all three peers. That takes a while to reach them,
        // hence the wait.
        EXPECT_TRUE(RunUntil([&] { return !anna.isConnected && !ben.isConnected && !teacher.isConnected; }));
        LeaveCourse();
    }
};

TEST_F(LessonJourney, AWholeLessonOfflineLogsNoError)
{
    Start();
    // A fatal failure inside a helper returns from that helper alone. The wrapper ends the whole
    // journey there, so later steps do not run from a screen they do not expect.
    ASSERT_NO_FATAL_FAILURE(ReportAProblem());
    ASSERT_NO_FATAL_FAILURE(StudyAndDoAnExercise());
    ASSERT_NO_FATAL_FAILURE(MakeSlidesAndShowThem());
    ASSERT_NO_FATAL_FAILURE(HoldAQuiz());
    EXPECT_THAT(LoggedErrors(), IsEmpty());
    EXPECT_EQ(CountLogged("Unhandled error"), 0);
}

} // namespace
} // namespace movra::test
