/*
 * Plays a course as a learner would and checks when its quiz questions appear, how they are left
 * and how a revealed answer looks. The tests click by object name or visible text, move time on
 * with Advance, and then compare the screen with the state of the playback controller. The
 * questions come from Course().InteractiveAnimations->questions, which two tests rewrite in place.
 * This has to happen after OpenCourse and before a quiz starts, because the quiz takes its
 * questions from that list.
 */
#include "classroom/flow/QuizOnline.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "exercises/feedback/TextIds.h"
#include "exercises/quiz/QuizTest.h"
#include "platform/world/World.h"
#include "study/playback/AnimationPlaybackController.h"
#include "tests/classroom/support/Peer.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"
#include "ui/theme/Theme.h"
#include "ui/util/Extensions.h"

#include <QFontMetricsF>
#include <QQuickWindow>

namespace movra::exercises {
namespace {

using namespace test;
using AnimationQuizJourney = CourseJourney;

// Three tests find the question by this text, so it has to match the wording in the Engine sample.
constexpr char FIRST_QUESTION[] = "Which part joins the piston to the crankshaft?";

TEST_F(AnimationQuizJourney, APlayingAnimationRestsAtAQuestionAndGoesOnAfterTheAnswer)
{
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().SetTTSEnabled(false);
    const auto& playback = Service<study::AnimationPlaybackController>();
    user().Screenshot("quiz-before");
    // The search is limited to the frame column, so the same words elsewhere on the screen cannot
    // be clicked by mistake.
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    Advance(6.5);
    user().Find(FIRST_QUESTION);
    // Any state but Playing passes: what matters is that the animation waits while the question is
    // up.
    EXPECT_NE(playback.State(), study::AnimationPlaybackState::Playing);
    EXPECT_FALSE(user().Sees("testLeft") || user().Sees("playerTime") || user().Sees("quizTimer"));
    user().Screenshot("quiz-question");

    user().Click("Camshaft");
    Advance(0.15);
    // The mark lies two levels below its card, so the grandparent is searched for the text. The
    // click was on a wrong option, yet the mark has to be on the right one.
    EXPECT_TRUE(user().Sees("Connecting rod", user().Find("correctMark")->parentItem()->parentItem()));
    user().Screenshot("quiz-revealed");
    // Nothing is clicked from here to the checks: the question has to close by itself and the
    // playback has to resume and be at frame 2.
    Advance(5);
    EXPECT_FALSE(user().Sees("quizHeader"));
    EXPECT_EQ(playback.State(), study::AnimationPlaybackState::Playing);
    EXPECT_EQ(playback.CurrentAnimationFrameId(), 2);

    // One question item after another, then a frame: each takes the place of the question before it.
    const auto questionItem = [&](int fromTop) {
        // Counts from the end of the list: with three items, 0 gives index 2 and 1 gives index 1.
        // The list must hold more than fromTop items. It is fetched again on every call, so no
        // item found before a click is reused.
        const auto items = user().FindAll("Question", user().Find("frameColumn"));
        return items[items.size() - 1 - fromTop];
    };
    user().Click(questionItem(0));
    user().Click(questionItem(1));
    // A count of one shows that the second question replaced the first and was not laid over it.
    EXPECT_EQ(user().FindAll("quizHeader").size(), 1);
    EXPECT_TRUE(user().Sees("During the intake stroke the piston moves down."));
    user().Click(user().Find("Intake stroke", user().Find("frameColumn")));
    EXPECT_FALSE(user().Sees("quizHeader") || user().Sees("skipLeft"));

    // This click turns interactive mode off, so the six seconds that follow must end at frame 3
    // with no question on the screen.
    user().Click("questionItems");
    EXPECT_FALSE(Service<core::ILocalSettings>().IsInteractive());
    Advance(6);
    EXPECT_FALSE(user().Sees("quizHeader"));
    EXPECT_EQ(playback.CurrentAnimationFrameId(), 3);
}

TEST_F(AnimationQuizJourney, TheTestToggleAsksEveryQuestionAndCanBeCancelled)
{
    OpenCourse(Sample::Engine, "2");
    user().Click("testRight");
    user().Find("singleQuiz");
    Advance(0.3);
    user().Screenshot("quiz-choice");
    // A click on a bare point, with neither quiz picked, closes the choice, and the toggle must
    // then read as off again.
    user().Click(QPoint(640, 690));
    user().WaitUntilGone("singleQuiz");
    EXPECT_FALSE(user().Find("testLeft")->property("isOn").toBool());

    user().Click("testLeft");
    user().Click("singleQuiz");
    user().WaitUntilGone("singleQuiz");
    EXPECT_TRUE(user().Sees(FIRST_QUESTION) && user().Sees("1 / 10") && user().Sees("quizTimer"));
    user().WaitUntilGone("frameColumn");
    user().Click("skipRight");
    // The order fits step ids compared as text: "10" comes before "2" because '1' is less than
    // '2'. So the question of step 10 is asked second.
    EXPECT_TRUE(user().Sees("About how much of the energy of the fuel becomes work?")) << "step 10 sorts before step 2";
    user().Screenshot("quiz-list");
    // One skip has led to question 2, and the eight rounds for 2 to 9 lead on to question 10, the
    // last, which is answered and finished by hand.
    for (int question = 2; question < 10; ++question)
        user().Click("skipRight");
    user().Click("True");
    user().Click("Finish");
    EXPECT_TRUE(user().Sees("frameColumn") && user().Sees("playerTime"));
    EXPECT_TRUE(RunUntil([this] { return user().Sees("The exercise has ended"); }));

    user().Click("testLeft");
    user().Click("singleQuiz");
    user().WaitUntilGone("singleQuiz");
    // The header check at the start of the second round shows that "No" kept the quiz running;
    // "Yes" then ends it.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(user().Sees("quizHeader"));
        user().Click("cancelQuiz");
        user().Click(answer);
        user().WaitUntilGone(answer);
    }
    EXPECT_FALSE(user().Sees("quizHeader") || user().Sees("quizTimer"));
    EXPECT_TRUE(user().Sees("testLeft"));
}

TEST_F(AnimationQuizJourney, ThePlaybackCannotBringAQuestionIntoAChosenQuiz)
{
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().SetTTSEnabled(false);
    const auto& playback = Service<study::AnimationPlaybackController>();
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    // The choice is opened while the animation runs, so its question comes up with the choice
    // still open. Picking the online quiz must then take that question away.
    user().Click("testLeft");
    Advance(6.5);
    user().Find(FIRST_QUESTION);
    user().Click("onlineQuiz");
    user().WaitUntilGone("onlineQuiz");
    EXPECT_FALSE(user().Sees("quizHeader") || user().Sees("skipLeft"));

    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home}) {
        user().Key(key);
        EXPECT_NE(playback.State(), study::AnimationPlaybackState::Playing);
    }

    user().Click("leaveLobby");
    EXPECT_TRUE(user().Find("descriptionLeft")->property("isOn").toBool());
    // The same key starts the playback once the lobby is left, which shows that the loop above did
    // not pass merely because the key has no effect.
    user().Key(Qt::Key_PageDown);
    EXPECT_EQ(playback.State(), study::AnimationPlaybackState::Playing);
}

TEST_F(AnimationQuizJourney, QuestionsWithoutOptionsOrAStepStopNeitherQuiz)
{
    OpenCourse(Sample::Engine, "2");
    // The list is replaced once the course is open. Its first entry has no options and its second
    // no processId.
    Course().InteractiveAnimations->questions = FromJson<std::vector<content::QuestionData>>(ParseJson(R"([
        {"processId": "1", "type": "question", "question": "No options?", "answer": "x"},
        {"type": "question", "question": "No step?", "answer": "x", "options": ["x", "y"]}])"));
    user().Click("testLeft");
    user().Click("singleQuiz");
    user().WaitUntilGone("singleQuiz");
    // The entry without a step is asked first, although it is listed second.
    for (const char* question : {"No step?", "No options?"}) {
        EXPECT_TRUE(user().Sees(question));
        user().Click("skipRight");
    }

    user().Click("testLeft");
    user().Click("onlineQuiz");
    const auto asked = user().Find<classroom::QuizOnline>()->GetData()->Questions;
    // The size is asserted, not just expected, because the next lines index the vector and would
    // read past the end of a shorter one.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->questionText, "No step?");
    EXPECT_TRUE(asked[1]->answerOptions.empty());
}

TEST_F(AnimationQuizJourney, BothQuizzesRevealTheAnswerOnSolidCardsInEveryLanguageAndSize)
{
    using ui::Extensions::GetGlobalRect;
    // A card's colour beside its words, clear of its number and its rounded corners.
    // Large white words, none of them broken, all on the card.
    const auto expectReadable = [](const QQuickItem& label, const QQuickItem& card, const QString& screen) {
        const QFont font = label.property("font").value<QFont>();
        EXPECT_GE(font.pixelSize(), 44) << qPrintable(screen);
        EXPECT_EQ(label.property("color").value<QColor>(), QColor(Qt::white)) << qPrintable(screen);
        // Text may wrap between words, so each word is measured alone: one wider than the label
        // could not stay whole on a line.
        for (const QString& word : label.property("text").toString().split(' '))
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(word), label.width()) << qPrintable(screen + " " + word);
        // Both rectangles are taken in global coordinates, since an item's own position is
        // relative to its parent.
        EXPECT_TRUE(GetGlobalRect(card).contains(GetGlobalRect(label))) << qPrintable(screen);
    };
    const auto resize = [this](QSize size) {
        Resize(size);
        Advance(0.5s);
    };
    const std::initializer_list<QSize> sizes{QSize(1280, 720), QSize(1920, 1080)};
    localNetwork.ConnectWifi();

    for (const QString language : {"en", "ar", "ru", "kk"}) {
        Start(language);
        OpenCourse(Sample::Engine, "2");
        Service<core::ILocalSettings>().SetTTSEnabled(false);
        // The questions whose options are words; the longest right answers of the course are among them.
        auto& questions = Course().InteractiveAnimations->questions;
        std::erase_if(questions, [](const content::QuestionData& question) { return question.type != "question"; });
        // Two sizes, each with a wrong and a right answer, use up four questions, so the quiz ends
        // just as the loops do.
        questions.resize(4);

        QuizQuestion asked;
        // The listener is the context of the connection and is declared after asked. It is
        // therefore destroyed first, and the lambda cannot write to an asked that is gone.
        // Connecting before the quiz starts catches the first question too.
        const QObject listener;
        QObject::connect(&QuizTest::Events(), &QuizEvents::OnNextQuestion, &listener,
                         [&](const QuizQuestion& question) { asked = question; });
        user().Click("testLeft");
        user().Click("singleQuiz");
        user().WaitUntilGone("singleQuiz");
        for (const QSize size : sizes) {
            ASSERT_NO_FATAL_FAILURE(resize(size));
            for (const bool right : {false, true}) {
                const QString screen =
                    QString("quiz-reveal-%1-%2-%3").arg(right ? "right" : "wrong", language).arg(size.width());
                // The comparison serves as an index that misses the right answer: if AnswerId() is
                // 0 it gives option 1, and if it is 2 it gives option 0. The question needs at
                // least two options for this.
                const QString chosen = right ? asked.CorrectAnswer : asked.AnswerOptions[asked.AnswerId() == 0];
                user().Click(chosen);
                Advance(1s); // the flash is over, the verdict is still up
                const QImage picture = user().Screenshot(screen);
                const QQuickItem& verdict = *user().Find("answerVerdict");
                const QQuickItem& rightCard = *user().Find(asked.CorrectAnswer)->parentItem();
                EXPECT_EQ(CardColour(picture, verdict), right ? ui::Theme::Positive() : ui::Theme::Negative())
                    << qPrintable(screen);
                // The verdict's words are fetched by text id, so the lookup follows the language
                // that is running.
                expectReadable(
                    *user().Find(core::TextFieldData::GetText(right ? TextId::FeedbackRight : TextId::FeedbackWrong)),
                    verdict, screen);
                expectReadable(*user().Find(asked.CorrectAnswer), rightCard, screen);
                if (!right) {
                    EXPECT_EQ(CardColour(picture, rightCard), ui::Theme::Positive()) << qPrintable(screen);
                    EXPECT_TRUE(user().Sees("incorrectMark", user().Find(chosen)->parentItem())) << qPrintable(screen);
                }
                user().Click(chosen); // on to the next question
            }
        }
        user().WaitUntilGone("quizHeader");

        // The classroom board, with one student right and one wrong.
        // The board's cards are narrower: it asks the two longest right answers in this language.
        std::ranges::sort(questions, std::greater(), [](const content::QuestionData& q) { return q.answer.size(); });
        questions.resize(2);
        OpenLobby(user());
        Peer anna, ben;
        anna.JoinAsStudent(TextOf(user(), "studentCode"), "Anna");
        ben.JoinAsStudent(TextOf(user(), "studentCode"), "Ben");
        user().Click("startQuiz");
        for (const QSize size : sizes) {
            ASSERT_NO_FATAL_FAILURE(resize(size));
            const QString screen = QString("classroom-reveal-%1-%2").arg(language).arg(size.width());
            const auto question = anna.Next<classroom::QuizQuestionMessage>();
            // Ben's copy is taken from his inbox too, although Anna's serves for both answers, so
            // that he does not lag a question behind her.
            ben.Next<classroom::QuizQuestionMessage>();
            // The question is looked up by its text, so the test does not depend on the order in
            // which the board asks.
            const auto& data = *std::ranges::find(questions, question.QuestionText, &content::QuestionData::question);
            anna.Answer(question, data.answer);
            // The index is 1 if option 0 is the right answer and 0 otherwise, so Ben is wrong in
            // either case.
            ben.Answer(question, data.options[data.options[0] == data.answer]);
            user().Find("correctMark");
            Advance(1.5s); // the bars have grown
            const QImage picture = user().Screenshot(screen);
            QQuickItem* card = user().Find("correctMark")->parentItem()->parentItem();
            EXPECT_EQ(CardColour(picture, *card), ui::Theme::Positive()) << qPrintable(screen);
            expectReadable(*user().Find(data.answer, card), *card, screen);
        }
    }
}

TEST_F(AnimationQuizJourney, ACourseWithoutQuestionsOffersNoTest)
{
    OpenCourse(Sample::Motor, "2");
    EXPECT_FALSE(user().Sees("testLeft") || user().Sees("testRight"));
}

} // namespace
} // namespace movra::exercises
