/*
 * Drives the quiz panel as a user would and compares the signals it sends with an exact sequence.
 * The fixture opens a course, shows the panel and writes signals of the panel and of the shared
 * event hub into one list, so their relative order is checked too. Answers go into a second list.
 * Tests that begin several quizzes empty the event list in between.
 */
#include "exercises/quiz/QuizTest.h"
#include "tests/exercises/support/CourseFixture.h"
#include "ui/util/Engagements.h"

#include <gmock/gmock.h>

namespace movra::exercises {
namespace {

using namespace test;
using testing::ElementsAre;

class LocalQuiz : public CourseFixture
{
protected:
    LocalQuiz()
    {
        OpenCourse();
        quiz = static_cast<QuizTest*>(ShowTemplate("exercises/quiz/QuizPanel.qml"));
        quiz->property("skipButtons").value<QQuickItem*>()->setVisible(true);

        const auto note = [this](auto* source, auto signal, const char* name) {
            // The quiz is the receiver, so the connections to the shared hub end with it and
            // cannot reach the lists of a finished test.
            QObject::connect(source, signal, quiz, [this, name] { events << name; });
        };
        note(quiz, &QuizTest::OnSingleQuestionBegin, "single");
        note(quiz, &QuizTest::OnMultiQuestionBegin, "multi");
        note(quiz, &QuizTest::OnComplete, "complete");
        QuizEvents* hub = &QuizTest::Events();
        note(hub, &QuizEvents::OnBegin, "begin");
        note(hub, &QuizEvents::OnCorrectAnswer, "right");
        note(hub, &QuizEvents::OnWrongAnswer, "wrong");
        note(hub, &QuizEvents::OnEnd, "end");
        note(hub, &QuizEvents::OnSingleQuestionEnd, "single end");
        note(hub, &QuizEvents::OnMultiQuestionEnd, "multi end");
        note(hub, &QuizEvents::OnAbort, "abort");
        QObject::connect(hub, &QuizEvents::OnAnyUserAnswer, quiz,
                         [this](const TrialInfo& info, const TrialAnswer& answer) {
                             answers << QStringList{info.Category, info.Model, answer.TrialName, answer.CorrectAnswer,
                                                    answer.UserAnswer}
                                            .join(' ');
                         });
    }

    Header* NewHeader() { return Header::Create(*quiz->property("headerContent").value<QQuickItem*>()); }

    QuizTest* quiz = nullptr;
    QStringList events;
    QStringList answers;
};

TEST_F(LocalQuiz, AsksAListLastFirstAndMovesOnOnceForEachQuestion)
{
    // The last question comes first: C, then B, then A.
    quiz->Begin(QuizQuestions{{"A?", {"a1", "a2"}, "a1"},
                              {"B?", {"b1", "b2"}, "b1"},
                              {"C?", {"true", "false", "True!"}, "true"}},
                NewHeader());
    EXPECT_TRUE(user.Sees("C?") && user.Sees("1 / 3") && user.Sees("Skip") && user.Sees("00:00"));
    EXPECT_TRUE(ui::Engagements::Instance().IsAnyActive());

    // "false" is shown as "False". Only "true" matches the right answer, so "True!" gets an
    // incorrect mark as well.
    user.Click("False");
    EXPECT_EQ(user.FindAll("correctMark").size(), 1);
    EXPECT_EQ(user.FindAll("incorrectMark").size(), 2);
    EXPECT_TRUE(user.Sees("Next"));
    // The question is already answered, so this click must neither record a second answer nor
    // cause a second move: after six seconds the quiz is at 2 / 3, not 3 / 3.
    user.Click("True!");
    Advance(6);
    EXPECT_TRUE(user.Sees("B?") && user.Sees("2 / 3"));
    EXPECT_FALSE(user.Sees("00:00"));

    // Skipping B leaves no trace in either list; only C and A are recorded below.
    user.Click("skipLeft");
    user.Click("a1");
    // The answered question is still there after 4.5 seconds and gone after 5.5, without a click
    // on the button.
    Advance(4.5);
    EXPECT_TRUE(user.Sees("Finish"));
    Advance(1);
    EXPECT_FALSE(user.Sees("a1") || user.Sees("quizTimer") || ui::Engagements::Instance().IsAnyActive());
    EXPECT_THAT(events, ElementsAre("multi", "begin", "wrong", "right", "complete", "end", "multi end"));
    EXPECT_THAT(answers, ElementsAre("Physics/Machines Engine C? true false", "Physics/Machines Engine A? a1 a1"));
}

TEST_F(LocalQuiz, ASingleQuestionAbortsTheRunningQuiz)
{
    // Nothing runs yet, so this must send nothing. The empty quiz after it completes at once, and
    // the exchange empties the list for the next part.
    quiz->Abort();
    quiz->Begin(QuizQuestions{}, NewHeader());
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("multi", "begin", "complete", "end", "multi end"));

    quiz->Begin(QuizQuestions{{"A?", {"a"}, "a"}, {"B?", {"b"}, "b"}}, NewHeader());
    user.Click("b");
    // Answering B has left a move to the next question pending. Only what the single question
    // causes is to be recorded from here.
    events.clear();
    quiz->Begin(QuizQuestion("Alone?", {"x"}, "x"), NewHeader());
    // Long enough for the aborted quiz's pending move to fall due; it must not touch the new
    // question, which shows neither timer nor counter.
    Advance(6);
    EXPECT_FALSE(user.Sees("quizTimer") || user.Sees("1 / 1"));
    user.Click("x");
    user.Click("Next");
    // The quiz has ended, so a late skip must add no event.
    quiz->Skip();
    EXPECT_THAT(events, ElementsAre("complete", "abort", "begin", "single", "right", "complete", "end", "single end"));
}

TEST_F(LocalQuiz, EveryOptionWithTheRightTextIsRightAndWithoutOneTheFirstIs)
{
    const QuizQuestion twins("Q", {"x", "same", "same"}, "same");
    EXPECT_EQ(std::tuple(twins.IsCorrect(0), twins.IsCorrect(1), twins.IsCorrect(2)), std::tuple(false, true, true));

    // The comparison is case-sensitive: "X" matches neither option, so the first one counts as
    // right and the fault is logged.
    const QuizQuestion faulty("Q", {"x", "y"}, "X");
    EXPECT_EQ(std::tuple(faulty.IsCorrect(0), faulty.IsCorrect(1)), std::tuple(true, false));
    EXPECT_GT(CountLogged("Wrong question answer"), 0);
}

TEST_F(LocalQuiz, LongOptionsWrapAndAllTakeTheSameSize)
{
    const QString sentence = QString("a long answer ").repeated(8);
    quiz->Begin(QuizQuestion("Q", {"short", sentence + "1", sentence + "2", sentence + "3"}, "short"), NewHeader());
    user.CentreOf(user.Find("short"));
    const auto options = quiz->findChildren<AnswerOption*>();
    // Which option comes first does not matter, because the short one has to grow to the size of
    // the wrapped ones.
    EXPECT_GT(options.front()->height(), 100);
    for (const AnswerOption* option : options)
        EXPECT_EQ(option->size(), options.front()->size());
}

TEST_F(LocalQuiz, TheRightOptionBouncesWithoutDrifting)
{
    auto* option = static_cast<AnswerOption*>(ShowTemplate("exercises/quiz/AnswerOption.qml"));
    option->SetOrderNumber(9, true);
    EXPECT_EQ(option->property("numberColor"), QColor(Qt::blue));

    const QQuickItem* face = option->childItems().front();
    option->PlayRevealAnswer(true);
    Advance(0.15);
    EXPECT_NEAR(face->y(), -30, 4);
    // Starts again while the face is about 30 above its place. If that height were taken as the
    // resting place, the face would not end at exactly 0.
    option->PlayRevealAnswer(true);
    Advance(1);
    EXPECT_EQ(face->y(), 0);
}

} // namespace
} // namespace movra::exercises
