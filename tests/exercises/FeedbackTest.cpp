/*
 * Plays answer feedback in a simulated interface and checks, at chosen moments, which animation
 * runs and what the user sees. Time moves on through Advance, so the waits decide which stage is
 * observed.
 */
#include "exercises/feedback/UiAnimation.h"
#include "exercises/quiz/Header.h"
#include "tests/ui/support/InterfaceFixture.h"

namespace movra::exercises {
namespace {

using namespace test;
using FeedbackTest = InterfaceFixture;

TEST_F(FeedbackTest, ANewVerdictCutsTheLastOneShortAndKeepsBelowAHeader)
{
    auto& feedback = *qobject_cast<UiAnimation*>(ShowTemplate("exercises/feedback/AnswerFeedback.qml"));
    const Popup& popup = *feedback.findChild<Popup*>();
    feedback.PlayCorrectAnswer();
    Advance(0.2);
    EXPECT_EQ(popup.AnimatorState(), "Play");

    // With an initialised header on show, the same feedback object has to pick another animation
    // state, "Play long 2".
    qobject_cast<Header*>(ShowTemplate("exercises/quiz/QuizHeader.qml"))->Init(10, true);
    feedback.PlayIncorrectAnswer();
    Advance(0.2);
    EXPECT_EQ(popup.AnimatorState(), "Play long 2");
    EXPECT_TRUE(user.Sees("redFlash") && user.Sees("Not quite") && !user.Sees("greenFlash"));
    Advance(2s);
    EXPECT_FALSE(popup.IsPlaying() || user.Sees("redFlash") || user.Sees("Not quite"));
}

TEST_F(FeedbackTest, QueuedActionsWaitForRestAndAreDroppedByAnImmediateOne)
{
    Popup& popup = *ShowTemplate("exercises/feedback/AnswerFeedback.qml")->findChild<Popup*>();
    for (const char* text : {"first", "second", "third"})
        popup.AddToQueue([&popup, text] { popup.Play(text, Qt::black); });
    Advance(1s);
    EXPECT_TRUE(user.Sees("first"));
    Advance(1s);
    EXPECT_TRUE(user.Sees("second"));
    // A text lasts more than one second but less than two. Had "third" stayed in the queue, it
    // would follow this one and still be playing two seconds later.
    popup.PlayPositive("at once");
    Advance(2s);
    EXPECT_FALSE(popup.IsPlaying());
}

} // namespace
} // namespace movra::exercises
