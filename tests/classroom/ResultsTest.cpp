#include "classroom/flow/QuestionConversion.h"
#include "classroom/mail/ResultsEmailSender.h"
#include "classroom/messaging/QuizMessages.h"
#include "classroom/model/Durations.h"
#include "content/records/InteractiveAnimationsData.h"
#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "tests/classroom/support/MadeUpResults.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/StandIn.h"

#include <gmock/gmock.h>

#include <QDir>

#include <climits>

namespace movra::classroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace test;

using ResultsModel = CoreTest;

// Sorts the given results in place, so their own order changes too, and writes each row as name,
// score and total time.
QStringList Ranking(Results& results)
{
    results.SortStudentsByScore();
    QStringList rows;
    for (const auto& row : results.ParticipatedStudents())
        rows << QString("%1 %2 %3")
                    .arg(row->Student->Name())
                    .arg(row->GetScore())
                    .arg(row->GetTotalTimeSpentOnAnswers());
    return rows;
}

TEST_F(ResultsModel, RanksByScoreThenTimeAndForgetsADeletedQuestion)
{
    // In a pattern + is right, - is wrong and a blank is no answer; the number is the seconds for
    // each answer given. Slow has 2 of 3, cut to 66, and 3 * 1242 = 3726 seconds, which is
    // 01:02:06. Fast has the same score in 60 seconds and so comes first.
    const auto results = MakeResults({{"slow", "++-", 1242}, {"silent", "   "}, {"fast", " ++", 30}});
    EXPECT_THAT(Ranking(*results), ElementsAre("fast 66 01:00", "slow 66 01:02:06", "silent 0 00:00"));
    // The first question was right for slow alone, one of three participants. Those who gave no
    // answer count as well.
    EXPECT_EQ(results->GetQuestionCorrectAnswersPercent(results->AskedQuestions()[0]), 33);

    results->DeleteQuestion(results->AskedQuestions()[2]);
    // Without the third question slow has 2 of 2 in 2484 seconds, and fast has 1 of 2 in 30. Both
    // score and time lose what belonged to the deleted question.
    EXPECT_THAT(Ranking(*results), ElementsAre("slow 100 41:24", "fast 50 00:30", "silent 0 00:00"));
    // Results without students give 0 and do not divide by zero.
    EXPECT_EQ(Results({}).GetQuestionCorrectAnswersPercent(results->AskedQuestions()[0]), 0);
}

TEST_F(ResultsModel, CountsOnlyAParticipantsFirstAnswerAndCountsByKey)
{
    // Two options share a text, so just their keys tell them apart. The shown order is 2, 1, 0,
    // and key 0 is the right one.
    const auto question = std::make_shared<ExerciseData>(
        ExerciseData{ExerciseType::Test, "Q", {{0, "same"}, {1, "same"}, {2, "c"}}, {2, 1, 0}, {0}});
    const std::vector students{MakeStudent("a"), MakeStudent("b"), MakeStudent("c")};
    Results results(students);
    results.RecordNewQuestion(question);
    for (const auto& [student, key] : {std::pair{0, 0}, {0, 0}, {1, 1}, {2, 1}, {2, 0}})
        results.RecordStudentAnswer(students[student], {question, key, 1});
    // Was not among the students the results were made with, so this answer is left out.
    results.RecordStudentAnswer(MakeStudent("late"), {question, 2, 1});

    // The counts follow the shown order: nobody for key 2, b and c for key 1, a for key 0. The
    // repeated answer of a and the second one of c add nothing.
    EXPECT_THAT(results.GetAnswersCount(question), ElementsAre(0, 2, 1));
    EXPECT_THAT(Ranking(results), ElementsAre("a 100 00:01", "b 0 00:01", "c 0 00:01"));
    EXPECT_TRUE(results.IsStudentAnswered(students[1], question));
    // A text stands for the first option that has it, here key 0 with one answer, and not for the
    // sum of both. An unknown text is an error.
    EXPECT_EQ(results.GetAnswerCount(question, "same"), 1);
    EXPECT_THROW(results.GetAnswerCount(question, "none"), Error);
}

TEST_F(ResultsModel, ClaimedTimesNeitherGoNegativeNorOverflow)
{
    EXPECT_EQ(WholeSeconds(4.9f), 4);
    EXPECT_EQ(WholeSeconds(-5), 0);
    EXPECT_EQ(WholeSeconds(NAN), 0);
    // A time too large for an int becomes the largest one, as a plain conversion would be
    // undefined.
    EXPECT_EQ(WholeSeconds(1e30f), INT_MAX);
    // Two answers of INT_MAX seconds do not fit in an int. A sum that wrapped round to a negative
    // number would rank the cheat first.
    EXPECT_TRUE(Ranking(*MakeResults({{"cheat", "++", INT_MAX}, {"honest", "++", 9}}))[0].startsWith("honest"));
}

TEST_F(ResultsModel, AStudentsOwnScoreCountsTheQuestionsNeverAsked)
{
    const auto results = MakeResults({{"Anna", "+ +-", 2}});
    QuizOnlineData quiz{.Questions = results->AskedQuestions()};
    // The added questions are null and serve just to make the quiz longer: 2 right of 10 give the
    // student 20.
    quiz.Questions.resize(10);
    EXPECT_EQ(MakeStudentResultsMessage(quiz, *results->ParticipatedStudents()[0]).Score, 20);
    EXPECT_EQ(MakeStudentResultsMessage({}, ParticipatedStudent(MakeStudent("nobody"))).Score, 0);

    const StudentTestResult forTeacher = MakeTotalResultsMessage(*results).StudentTestResults.at(0);
    // The teacher's score counts the 4 questions asked, so 2 right give 50. Three answers of 2
    // seconds make 6.
    EXPECT_EQ(forTeacher.Score, 50);
    EXPECT_EQ(forTeacher.TimeInSeconds, 6);
    // The keys number the answers given and leave no gap for the question without one, so the
    // fourth question has key 2.
    EXPECT_EQ(forTeacher.CorrectAnswers, (std::map<int, bool>{{0, true}, {1, true}, {2, false}}));
}

TEST_F(ResultsModel, OptionsAreSentInShownOrderWithTheColourOfTheirPosition)
{
    // The shown order 2, 0, 1 puts z first. Each option is sent with its place from 1, its key as
    // the id and the colour of its place; with two colours the third place takes red again.
    const auto question = std::make_shared<ExerciseData>(
        ExerciseData{ExerciseType::Test, "Q", {{0, "x"}, {1, "y"}, {2, "z"}}, {2, 0, 1}});
    // The null entries just hold places, so the question is the second of three.
    const QuizOnlineData quiz{.SecondsToAnswerQuestion = 7, .Questions = {nullptr, question, nullptr}};
    const QuizQuestionMessage message = MakeQuestionMessage(quiz, question, {Qt::red, Qt::blue});

    QStringList options;
    for (const AnswerOptionModel& option : message.AnswerOptions)
        options << QString("%1 %2 %3 %4").arg(option.Index).arg(option.Id).arg(option.Text, option.Color().name());
    EXPECT_THAT(options, ElementsAre("1 2 z #ff0000", "2 0 x #0000ff", "3 1 y #ff0000"));
    EXPECT_EQ(std::tuple(message.Index, message.Total, message.TimerInSeconds), std::tuple(2, 3, 7));
}

TEST_F(ResultsModel, ConvertsTheCoursesQuestionsLastFirst)
{
    // Covers a choice, an answer that is not among the options, a type that is not converted,
    // short answers with and without options, and a claim.
    const auto questions = GetQuestions({
        {.type = "question", .question = "choice", .answer = "y", .options = {"x", "y", "z"}},
        {.type = "question", .question = "unanswerable", .answer = "w", .options = {"x", "y"}},
        {.type = "essay", .question = "left out"},
        {.type = "answer", .question = "short", .answer = "2", .options = {"1", "2", "4"}},
        {.type = "answer", .question = "no options", .answer = "2"},
        {.type = "answer", .question = "like a claim", .answer = "true", .options = {"false", "true"}},
        {.type = "bool", .question = "claim", .answer = "false", .options = {"x", "y", "z"}},
    });
    QStringList described;
    for (const auto& question : questions) {
        described << QString("%1, %2 options, %3 %4")
                         .arg(question->questionText)
                         .arg(question->shuffledAnswerOptions.size())
                         .arg(question->FirstCorrectKey())
                         .arg(question->FirstCorrectText());
    }
    // Five of seven remain: the essay and the short answer without options are left out. An answer
    // missing from the options gives the key -1 and an empty text. The claim ignores its own
    // options for True and False, so "false" has key 1.
    EXPECT_THAT(described,
                ElementsAre("claim, 2 options, 1 False", "like a claim, 2 options, 1 true", "short, 3 options, 1 2",
                            "unanswerable, 2 options, -1 ", "choice, 3 options, 1 y"));
    EXPECT_EQ(questions[2]->type, ExerciseType::ShortAnswerQuestion);
}

TEST_F(ResultsModel, TheMailHasARowForEachParticipantAndNoMarkupFromOutside)
{
    // The category is left unset, to see the dash that takes its place.
    EmailReport report{.Title = "5 <b> & 6",
                       .FinishTime = QDateTime(QDate(2025, 3, 4), QTime(9, 5, 3)),
                       .Model = "<img src=x>",
                       .Participants =
                           MakeResults({{"Әлия &amp;", "++", 40}, {"<script>", "+-", 1}})->ParticipatedStudents()};
    const QString html = ReportHtml(report);
    // Cuts the page down to its text: the style goes first, then a run of tags and line breaks
    // becomes a single bar. It works on a copy, because the rows are counted in the page itself
    // below.
    const QString text =
        QString(html).remove(QRegularExpression("<style>[^<]*")).replace(QRegularExpression("(<[^>]*>|\\n *)+"), "|");
    EXPECT_THAT(text.toStdString(),
                HasSubstr("|5 &lt;b&gt; &amp; 6|Date:|04/03/2025 09:05:03|Category:|—|Model:|&lt;img src=x&gt;|"));
    // Text from outside is escaped exactly once, so an &amp; in a name becomes &amp;amp; and is
    // read as it was typed. The times are 2 * 40 and 2 * 1 seconds.
    EXPECT_TRUE(text.endsWith("|1|Әлия &amp;amp;|100|01:20|2|&lt;script&gt;|50|00:02|")) << text.toStdString();
    EXPECT_EQ(html.count("class=\"data-row\""), 2);

    report.Participants.clear();
    // The template's own sample row must not stay behind when there are no participants.
    EXPECT_EQ(ReportHtml(report).count("class=\"data-row\""), 0);
    // A template that cannot be filled is an error, so that no broken report goes out.
    EXPECT_THROW(FillReportTemplate("<table><tr class='data-row'><td></td></tr></table>", report), Error);
    EXPECT_THROW(FillReportTemplate("", report), Error);
}

TEST_F(ResultsModel, ResultsAreKeptUnlessTheirMailLeftAlsoWhenTheProgramEndsWithTheMailUnderWay)
{
    StandIn standIn;
    core::DirectoryPath::ResultPath.SetValue("~/Results/");
    const QDir folder(ExpandHome("~/Results/"));
    // Lists the folder anew at each call, so it sees files written since the last one.
    const auto kept = [&] { return folder.entryList({"*.html"}); };
    const EmailReport report{.Title = "Class 7b",
                             .FinishTime = QDateTime(QDate(2025, 3, 4), QTime(9, 5, 3)),
                             .ReceiverEmail = "teacher@school.test",
                             .Participants = MakeResults({{"Ada", "++", 40}})->ParticipatedStudents()};
    ResultsEmailSender sender;
    sender.Begin();

    // The server goes away at the message. The program ends as it does, waiting for the mail and for nothing after.
    standIn.Command("refuse_mail_at", {{"step", "DATA"}, {"reply", "drop"}});
    sender.SendEmail(report);
    WaitForWorkers();
    // The copy has to be on the disk by now, before the failure is awaited below.
    EXPECT_EQ(kept().size(), 1);
    for (const QString& file : kept())
        EXPECT_EQ(ReadFile(folder.filePath(file)).count("<h1>Class 7b</h1>"), 1);
    // Had the program gone on, it would keep no second copy. The sending ends here whatever was seen, so that it
    // writes nothing once this test is gone.
    ASSERT_TRUE(RunUntil([] { return CountLogged("Failed email send") == 1; }));
    EXPECT_EQ(kept().size(), 1);

    // A mail that leaves leaves nothing behind.
    standIn.Stop();
    // A fresh start forgets the order to drop the connection, so the same report can leave now.
    standIn.Start();
    sender.SendEmail(report);
    ASSERT_TRUE(RunUntil([] { return CountLogged("Sent email") == 1; }));
    EXPECT_EQ(standIn.Mails().size(), 1u);
    // Still the one copy from the failed attempt.
    EXPECT_EQ(kept().size(), 1);
}

} // namespace
} // namespace movra::classroom
