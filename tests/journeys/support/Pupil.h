/*
 * Plays a user who follows the tutorials: a step waits for a bubble with the expected words, then
 * does what it asks. When the bubble never comes, the walk stops there with the visible text in
 * the error. The introduction is walked from end to end, with wrong moves in between that must not
 * advance it.
 */
#pragma once

#include "catalog/course/CourseWindow.h"
#include "guidance/tutorials/TutorialsService.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "ui/highlight/UIHighlight.h"

#include <QQuickWindow>

namespace movra::test {

/// A user who does what the bubbles say.
template <class Base> class Pupil : public Base
{
protected:
    using Base::user;

    /// Waits for the one bubble that holds these words, until it takes clicks.
    void Read(const QString& words, const QString& screenshot = {})
    {
        // Two bubbles at once, or one that is still fading in, keep the wait going. The words may
        // be any part of the bubble's text.
        const bool isShown = RunUntil([&] {
            const QList<QQuickItem*> bubbles = user().FindAll("tutorialBubble");
            return bubbles.size() == 1 && bubbles[0]->isEnabled() && bubbles[0]->opacity() == 1
                   && user().VisibleText(bubbles[0]).contains(words);
        });
        if (!isShown)
            throw Error("No bubble says: " + words + "\n" + user().VisibleText());
        if (!screenshot.isEmpty())
            user().Screenshot("tutorial-" + screenshot);
    }

    void ReadAndGoOn(const QString& words, const QString& control, const QString& screenshot = {})
    {
        Read(words, screenshot);
        // Compared before the click, which moves the tutorial on to its next step. A mismatch is
        // recorded and the walk continues.
        EXPECT_EQ(Highlighted()->objectName(), control);
        user().Click("nextTutorialStep");
    }

    /// From the welcome to the last bubble, which leaves the gearbox open.
    void FollowIntro()
    {
        user().Click("Start");
        ReadAndGoOn("Choose a library", "catalogSideBar", "filters");
        Read("type a part");
        // Only the highlighted field takes the pointer, also once the window has another size.
        QQuickWindow& window = this->stage().Window();
        window.resize(960, 600);
        // Here the scale is the width over 1920: 960 / 1920 is exactly 0.5, so `==` will do. The
        // 1280 / 1920 further down has no exact binary form and needs a tolerance.
        ASSERT_TRUE(RunUntil([&] { return this->stage().CanvasScale() == 0.5; }));
        // The tile lies outside the highlight, so this click must not open the course's window.
        user().Click(Tile(user(), "Gearbox"));
        EXPECT_FALSE(user().template Visible<catalog::CourseWindow>());
        user().Click("search");
        // The tiles vanish only if the typed text reached the search field.
        user().Type("no such course");
        user().WaitUntilGone("courseTile");
        window.resize(1280, 720);
        ASSERT_TRUE(RunUntil([&] { return std::abs(this->stage().CanvasScale() - 2.0 / 3) < 1e-9; }));
        ReadAndGoOn("type a part", "search");
        // Read before and after a visit to the settings: opening and closing them must not use up
        // this step.
        Read("in the settings");
        user().Click("settingsToggle");
        user().Click("closeButton");
        user().WaitUntilGone("generalSettings");
        ReadAndGoOn("in the settings", "settingsToggle", "settings");
        ReadAndGoOn("training center", "trainingCenterToggle");
        Read("Choose a course", "open-course");
        user().Click(Tile(user(), "Gearbox"));
        Read("Choose how to study", "modes");
        user().Click("mode1");

        user().CentreOf(user().Find("startGestures"));
        user().Screenshot("tutorial-gestures");
        user().Click("startGestures");
        Read("to turn the model", "turn");
        const QPoint background(400, 560);
        // The wheel is the wrong gesture here. A second passes so that a wrongly advanced bubble
        // would have time to show.
        user().Scroll(background, 1);
        Advance(1);
        Read("to turn the model");
        user().Drag(background, background + QPoint(60, 0));
        Read("to move the model", "move");
        user().Drag(background, background + QPoint(30, 0), Qt::RightButton);
        Read("to zoom");
        user().Scroll(background, -1);
        user().Scroll(background, -1);
        Read("Double-click the background to see the whole model again");
        // The model has been turned, moved and zoomed by now, so a background point is looked up
        // afresh.
        user().DoubleClick(this->BackgroundPixel());
        ReadAndGoOn("tools of the course", "leftToolbar", "toolbar");
        Advance(0.3);
        user().Screenshot("tutorial-done");
        user().Click("closeTutorial");
        ExpectNoTutorial();
    }

    QQuickItem* Highlighted() { return user().template Find<ui::UIHighlight>()->Target(); }

    void StartFromTrainingCenter(const QString& name)
    {
        user().Click("trainingCenterToggle");
        // The button is searched for inside the named tutorial's own entry.
        user().Click(user().Find("startTutorial", user().Find("tutorial" + name)));
    }

    void ExpectNoTutorial()
    {
        // A leftover gets a second to appear; then the service, the bubble and the highlight are
        // each checked.
        Advance(1);
        EXPECT_FALSE(Tutorials().IsAnyTutorialActive());
        EXPECT_FALSE(user().Sees("tutorialBubble"));
        EXPECT_FALSE(user().template Visible<ui::UIHighlight>());
    }

    guidance::TutorialsService& Tutorials() { return Base::template Service<guidance::TutorialsService>(); }
};

} // namespace movra::test
