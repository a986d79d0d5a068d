/*
 * Pairs a name with a function that brings the application from the main menu into one state, and
 * offers one way back for all of them. The states build on each other: a variant with a box first
 * runs the plain mode. The way back goes by what is on screen, not by which mode was opened.
 */
#include "tests/journeys/support/SettledModes.h"

#include "study/playback/AnimationPlaybackController.h"
#include "tests/journeys/support/Samples.h"
#include "ui/message/CustomWindow.h"
#include "ui/windows/WindowFactory.h"

namespace movra::test {
namespace {

constexpr auto ENGINE = "Four-stroke engine";
constexpr auto QUESTION = "A question";
constexpr auto UNSAVED = "Unsaved changes";

} // namespace

std::vector<SettledModes::Mode> SettledModes::Modes()
{
    const auto structure = [this] { OpenCourse(Sample::Engine, "1"); };
    const auto animation = [this] {
        OpenCourse(Sample::Engine, "2");
        PauseAStep();
    };
    const auto editor = [this] { CreateSlides(ENGINE, Sample::Engine); };
    // The functions run after this method has returned, so the longer ones copy the local lambdas;
    // references to them would dangle.
    return {
        {"structure", structure},
        {"structure_box",
         [=, this] {
             structure();
             AskAQuestion();
         }},
        // Its bonds are strokes of the view's own, drawn between the atoms.
        {"structure_molecule", [this] { OpenCourse(Sample::Water, "1"); }},
        {"animation_paused", animation},
        {"animation_paused_box",
         [=, this] {
             animation();
             AskAQuestion();
         }},
        {"slides_editor", editor},
        {"slides_editor_unsaved",
         [=, this] {
             editor();
             Fly("addSlide");
             // With a slide added, Escape raises the question about unsaved changes, and the mode
             // rests with it open.
             user().Key(Qt::Key_Escape);
             user().Find(UNSAVED);
         }},
    };
}

void SettledModes::LeaveForTheMenu()
{
    if (user().Sees(QUESTION))
        user().Click("No");
    // A question that is already up is answered below without another Escape. After
    // "slides_editor_unsaved" the wait therefore ends at once and "No" leads to the menu; after
    // "structure_box" the box is closed first and Escape then leaves the course.
    if (!user().Sees(UNSAVED))
        user().Key(Qt::Key_Escape);
    if (!RunUntil([&] { return user().Sees(UNSAVED) || SceneName() == "Main menu"; }))
        throw std::logic_error("Escape led neither to the menu nor to a question");
    if (user().Sees(UNSAVED))
        user().Click("No");
    WaitForScene("Main menu");
}

void SettledModes::AskAQuestion()
{
    ui::CreateCustomWindow(Service<ui::WindowFactory>(),
                           {.Title = QUESTION, .Text = "Nothing moves behind me.", .Buttons = {{.Label = "No"}}});
    user().Find(QUESTION);
}

void SettledModes::PauseAStep()
{
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    Advance(1.3);
    user().Key(Qt::Key_Home);
    // A step that still plays would never settle, so the mode is given up here.
    if (Service<study::AnimationPlaybackController>().State() != study::AnimationPlaybackState::Paused)
        throw std::logic_error("Home did not pause the step");
}

} // namespace movra::test
