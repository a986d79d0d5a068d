/*
 * Drives the slides editor and player as a user would, with presses, drags and typing, and checks
 * the outcome on the screen, in the 3D scene and in the files of the slides folder. Poses takes a
 * snapshot of the scene and DistanceFrom tells how far the scene is from it, so a test can leave a
 * slide, or restart, and prove that coming back restores the same view. Answer deals with the
 * question about unsaved changes, which the tests use to tell whether work would be lost. The
 * exact pixels and distances in the checks depend on the layout and on the sample models.
 */
#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/scenes/SceneLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/system/Files.h"
#include "scene/loading/ModelLoader.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "slides/drawing/BrushController.h"
#include "slides/files/SlidesLoader.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/playback/AnimationPlaybackController.h"
#include "tests/exercises/support/Pdf.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Presenter.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/Toggle.h"
#include "ui/tooltips/Tooltip.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

constexpr auto ENGINE = "Four-stroke engine";
// Also a file name without its extension: PathOf turns it into the path of the presentation that
// the tests find in the slides folder after a start. It has three slides, on which the counts
// below rest.
constexpr auto SAMPLE = "How an engine works";
constexpr auto UNSAVED = "Unsaved changes";
// A place in the window that the question does not cover. A press here closes the question without
// an answer, so the point must stay clear of the box if the layout changes.
constexpr QPoint OUTSIDE{130, 130};

class SlidesJourney : public Presenter<CourseJourney>
{
protected:
    // Only builds the path and does not look at the disk, so it serves equally for files that a
    // test is about to write, expects to be gone or, as with "x", needs merely for their folder.
    QString PathOf(const QString& name)
    {
        return QDir::cleanPath(Service<core::IDirectoryPath>().SlidesFolder() + '/' + name + ".mvr");
    }

    void DragBy(QPoint from, QPoint by) { user().Drag(from, from + by); }
    // The press lands on the centre of the named item, so the offset is the way the pointer goes,
    // whatever the item's size.
    void DragBy(const QString& handle, QPoint by) { DragBy(user().CentreOf(user().Find(handle)), by); }

    // The camera's position comes first, then its direction, then the position of each node in the
    // order of the model's subtree. That order is what lets two snapshots be compared by index, so
    // both must come from the same model. Nodes give no rotation.
    std::vector<Vec3> Poses()
    {
        std::vector<Vec3> poses{Orbit().CameraPosition(), CameraManager().GetCameraObject()->Forward()};
        for (const Node* node : Course().Model->Subtree())
            poses.push_back(node->Position());
        return poses;
    }

    // The largest shift of a single entry, not a sum: if the camera is off by 0.1 and one part by
    // 0.5, the result is 0.5. A scene with more entries than the snapshot makes at() throw.
    double DistanceFrom(const std::vector<Vec3>& poses)
    {
        double largest = 0;
        for (std::size_t index = 0; const Vec3& pose : Poses())
            largest = std::max(largest, glm::distance(pose, poses.at(index++)));
        return largest;
    }

    // The position is relative to the panel's parent item, not to the window.
    QRectF TextPanel()
    {
        const QQuickItem* panel = user().Find("slideTextPanel");
        return {panel->position(), panel->size()};
    }

    // Looks for the question before the press, so that the button is not sought while the question
    // is still missing.
    void Answer(const QString& button)
    {
        user().Find(UNSAVED);
        user().Click(button);
    }

    const scene::CourseMesh* Selected() { return Service<scene::SelectionController>().SelectedObject(); }

    // Needs a course with at least one mesh that has an associated object, as front() has no
    // meaning on an empty list. A failed ASSERT leaves this helper only; the calling test goes on.
    void SelectAPart()
    {
        const scene::CourseMesh* part = Service<scene::ObjectCollidersController>().CourseMeshes().front();
        user().Click(PixelOn(part->AssociatedObjects.front()->Name()));
        ASSERT_EQ(Selected(), part);
    }
};

// Each of three slides records another state of the scene: the camera turned, an atom pulled away,
// the model taken apart. They are visited out of order, saved, and compared again after a restart
// with the snapshots taken while building.
TEST_F(SlidesJourney, APresentationIsBuiltSavedAndComesBackAfterARestart)
{
    Start();
    CreateSlides("Acrylonitrile molecule", Sample::Acrylonitrile);
    user().Screenshot("slides-new");
    EXPECT_FALSE(user().Sees("slide2") || user().Sees("testLeft") || user().Sees("drawLeft")
                 || user().Sees("moveSlideRight"));
    DragBy(BackgroundPixel(), {90, 20});
    Advance(1s);
    const auto orbited = Poses();

    Fly("addSlide");
    user().Click("interactionLeft");
    DragBy(PixelOn("N"), {0, -120});
    Advance(1s);
    const auto pulled = Poses();
    // Shows that the drag really moved something. Without it, the later comparisons with a
    // distance near zero could pass on a scene that never changed.
    EXPECT_GT(DistanceFrom(orbited), 0.2);

    GoToSlide(1);
    EXPECT_LT(DistanceFrom(orbited), 1e-3);
    // Added while slide 1 is current, yet it becomes slide 3: the pulled atom is still found on
    // slide 2 below. New slides go to the end.
    Fly("addSlide");
    auto* assembly = static_cast<ui::Toggle*>(user().Find("assemblyLeft"));
    // Leaves the toggle on from either state: if it is off, one press; if it is on, two, off and
    // on again. Each press waits until the toggle can be used again before the next one.
    for (int click = assembly->IsOn() ? 2 : 1; click > 0; --click) {
        user().Click(assembly);
        ASSERT_TRUE(RunUntil([&] { return assembly->IsInteractable(); }));
    }
    const auto apart = Poses();
    GoToSlide(2);
    EXPECT_LT(DistanceFrom(pulled), 1e-3);

    GoToSlide(1);
    user().Click("addText");
    user().Type("<b>Bonds</b>");
    user().Key(Qt::Key_Return);
    // The two tags are treated differently: the bold one works as markup and disappears from the
    // text, while the image tag stays as typed. Return has made a line break, so the panel reads
    // "Bonds", then "Single, double, triple <img src=x>".
    user().Type("Single, double, triple <img src=x>");
    DragBy("slideTextHandle", {-380, -220});
    DragBy("resizeText", {40, 30});
    user().Click("largerSlideText");
    // Its tooltip goes with the press, and cannot come back over the text being typed.
    Advance(1s);
    EXPECT_FALSE(SeesTooltip(user()));
    user().Click("slideTextField");
    user().MoveTo(user().CentreOf(user().Find("largerSlideText")));
    Advance(1s);
    EXPECT_FALSE(SeesTooltip(user()));
    user().Screenshot("slides-text-tooltip");
    const QRectF panel = TextPanel();
    // Where the two drags above leave the panel. A new default place or size for the panel changes
    // these numbers too.
    EXPECT_EQ(panel, QRectF(190, 294, 460, 220));
    EXPECT_TRUE(user().Sees("Bonds", user().Find("slide1")));
    user().Screenshot("slides-text");
    GoToSlide(3);
    // The text belongs to slide 1 alone, so another slide shows no panel.
    EXPECT_FALSE(user().Sees("slideTextPanel"));
    EXPECT_LT(DistanceFrom(apart), 1e-3);

    SaveAs("My lesson");
    // No question is answered here: saving has cleared the changes, and Escape leads straight to
    // the menu.
    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");

    Restart();
    PlaySaved("Acrylonitrile molecule", Sample::Acrylonitrile);
    EXPECT_LT(DistanceFrom(orbited), 1e-3);
    EXPECT_EQ(TextPanel(), panel);
    EXPECT_TRUE(user().Sees("Bonds\nSingle, double, triple <img src=x>"));
    // ReadSlide counts from zero, the names on the strip from one, so this is slide 1. One press
    // on the larger button took the size from 30 to 32.
    EXPECT_EQ(Presentation().ReadSlide(0)->textFontSize, 32);
    GoToSlide(3);
    EXPECT_LT(DistanceFrom(apart), 1e-3);
    GoToSlide(1);
    // Going from slide to slide moves the camera and the parts, which must not be mistaken for an
    // edit.
    EXPECT_TRUE(Presentation().AreChangesSaved());

    user().Click("deleteText");
    EXPECT_TRUE(user().Sees("addText") && !user().Sees("slideTextPanel"));
    // Deleting the text also puts its size back to 30, so the next text does not inherit 32.
    EXPECT_EQ(Presentation().ReadSlide(0)->textFontSize, 30);
}

TEST_F(SlidesJourney, EveryWayOutAsksAboutUnsavedChanges)
{
    Start();
    // Kept from before the edit, to prove byte for byte that "No" leaves the file as it was.
    const QByteArray original = ReadFile(PathOf(SAMPLE));
    PlaySaved(ENGINE, Sample::Engine);
    Fly("addSlide");
    // Escape stands twice, so that it is tried again after the question has been dismissed once.
    // The others are a reload of the scenes, the window's own close and the opening of another
    // presentation.
    const std::function<void()> waysOut[] = {[&] { user().Key(Qt::Key_Escape); }, [&] { user().Key(Qt::Key_Escape); },
                                             [&] { Service<core::SceneLoader>().ReloadScenes(); },
                                             [&] { stage().Window().close(); },
                                             [&] { user().Click("openPresentation"); }};
    for (const auto& leave : waysOut) {
        leave();
        user().Find(UNSAVED);
        user().Click(OUTSIDE);
        user().WaitUntilGone(UNSAVED);
        ASSERT_EQ(SceneName(), "Slides");
    }
    // Closing the window was among the ways out, and dismissing the question must have stopped the
    // quit as well.
    EXPECT_FALSE(device.hasQuit);
    // Two presses in a row must not stack two questions.
    user().Key(Qt::Key_Escape);
    user().Key(Qt::Key_Escape);
    Advance(0.5);
    EXPECT_EQ(user().FindAll(UNSAVED).size(), 1);
    user().Screenshot("slides-unsaved");
    Answer("No");
    WaitForScene("Main menu");
    EXPECT_EQ(ReadFile(PathOf(SAMPLE)), original);

    PlaySaved(ENGINE, Sample::Engine);
    Fly("addSlide");
    user().Key(Qt::Key_Escape);
    Answer("Yes");
    WaitForScene("Main menu");
    PlaySaved(ENGINE, Sample::Engine);
    // The sample's three slides and the one that "Yes" has saved.
    EXPECT_EQ(Presentation().GetSlideCount(), 4);

    Fly("addSlide");
    stage().Window().close();
    Answer("No");
    EXPECT_TRUE(RunUntil([&] { return device.hasQuit; }));
}

TEST_F(SlidesJourney, TheOpenButtonReplacesThePresentationOnlyWithOneThatCanBeShown)
{
    Start();
    // A presentation whose course cannot be shown. Choosing it must end in a message and leave the
    // open presentation in place.
    core::FileHandler::WriteBytesFile(PathOf("unknown"), R"({"courseId":999})");
    CreateSlides("Water molecule", Sample::Water);
    // Goes through the question and the file dialog to the end. It works only while there are
    // unsaved changes, because Answer needs the question; a newly created presentation counts as
    // unsaved.
    const auto open = [&](const QString& name) {
        user().Click("openPresentation");
        Answer("No");
        user().Click(QFileInfo(PathOf(name)).fileName());
        user().Click("submit");
        user().WaitUntilGone("submit");
    };
    // Escape cancels the dialog, and goes no further.
    user().Click("openPresentation");
    Answer("No");
    user().Key(Qt::Key_Escape);
    user().WaitUntilGone("submit");
    // Gives a stray second effect of Escape time to show before the checks that nothing happened.
    Frames(2);
    EXPECT_EQ(SceneName(), "Slides");
    EXPECT_FALSE(user().Sees(UNSAVED));

    open("unknown");
    user().Click("OK");
    user().WaitUntilGone("OK");
    // Still the water course, and still unsaved: the "No" given before the dialog has thrown
    // nothing away, since the chosen file was refused.
    EXPECT_EQ(Presentation().courseId, 105);
    EXPECT_FALSE(Presentation().AreChangesSaved());

    open(SAMPLE);
    WaitForCourse(Sample::Engine);
    EXPECT_EQ(Presentation().GetSlideCount(), 3);
}

TEST_F(SlidesJourney, TheSamplePlaysAndItsSlidesAreMovedAndDeleted)
{
    Start();
    PlaySaved(ENGINE, Sample::Engine);
    user().Screenshot("slides-sample");
    Fly("playPresentation");
    for (const char* control :
         {"addSlide", "savePresentation", "deleteSlide", "slideTextHandle", "questionLeft", "testLeft"})
        EXPECT_FALSE(user().Sees(control)) << control;
    const auto first = Poses();
    DragBy(QPoint(900, 300), {90, 0});
    // Stricter than the 1e-3 used for restored slides: while this slide plays, the drag must not
    // move the view at all.
    EXPECT_LT(DistanceFrom(first), 1e-6);
    Fly("nextSlide");
    EXPECT_GT(DistanceFrom(first), 0.5);
    user().Screenshot("slides-playing");
    Fly("nextSlide");
    user().Screenshot("slides-playing-question");
    user().Click("Crankshaft");
    // Two steps from slide 1 have led to the question on slide 3. Once it is answered, playing
    // goes on without a press, and after the last slide comes the first, hence "1 / 3".
    Advance(6s);
    EXPECT_TRUE(user().Sees("1 / 3") && user().Sees("drawLeft"));
    Fly("finishPlaying");
    EXPECT_TRUE(Presentation().AreChangesSaved());

    EXPECT_FALSE(user().Sees("moveSlideLeft"));
    // Two moves take the first of three slides to the last place. The names follow the places, so
    // its text is then found under slide3, and no move to the right is offered.
    user().Click("moveSlideRight");
    user().Click("moveSlideRight");
    EXPECT_TRUE(user().Sees("moveSlideLeft") && !user().Sees("moveSlideRight"));
    EXPECT_TRUE(user().Sees("The four-stroke engine", user().Find("slide3")));
    EXPECT_GT(user().CentreOf(user().Find("slide3")).x(), user().CentreOf(user().Find("slide2")).x());
    // One deletion for each slide. The last one does not leave the presentation empty: a blank
    // slide 1 takes its place.
    for (int slide = 0; slide < 3; ++slide)
        user().Click("deleteSlide");
    EXPECT_TRUE(user().Sees("slide1") && user().Sees("addText"));
    EXPECT_FALSE(user().Sees("slide2") || user().Sees("moveSlideLeft") || user().Sees("testLeft"));

    for (int slide = 0; slide < 8; ++slide)
        user().Click("addSlide");
    // The blank slide and the eight added ones.
    EXPECT_EQ(Presentation().GetSlideCount(), 9);
    user().Screenshot("slides-many");
}

TEST_F(SlidesJourney, AViewTowardsAWallStaysAsItWasRecorded)
{
    OpenCourse(Sample::Engine, "3");
    Vec3 eye = Orbit().CameraPosition();
    const Vec3 outwards = glm::normalize(eye);
    // Moves out one unit at a time while a point two units ahead is still allowed. After at least
    // one step, the point one unit ahead is within the limits and the point two units ahead is
    // not, so the eye stops just short of the wall.
    while (Orbit().IsWithinLimits(eye + outwards * 2.0))
        eye += outwards;
    Orbit().SetCameraState(eye, eye + outwards);
    Fly("addSlide");
    // Adding the slide counted as a change. Clearing that first means that any later correction of
    // the view by the camera would show up as a new one.
    Presentation().SetChangesSaved();
    Advance(1s);
    EXPECT_LT(glm::distance(Orbit().CameraPosition(), eye), 1e-3);
    EXPECT_TRUE(Presentation().AreChangesSaved());
}

TEST_F(SlidesJourney, QuestionsAreWrittenPreviewedAndAskedInTheOrderOfTheSlides)
{
    Start();
    CreateSlides("Water molecule", Sample::Water);
    user().Click("questionRight");
    Fill(user(), "questionText", "How many atoms has a molecule of water?");
    Fill(user(), "answer1", "Two");
    Fill(user(), "answer2", "Three");
    // The mark's tooltip would cover the answer below it, which is being typed; and after a press it stays away.
    user().MoveTo(user().CentreOf(user().Find("correct1")));
    Advance(1s);
    EXPECT_FALSE(SeesTooltip(user()));
    user().Click("questionText");
    user().MoveTo(user().CentreOf(user().Find("correct1")));
    Advance(1s);
    EXPECT_TRUE(SeesTooltip(user())) << "a field that the tooltip leaves free";
    user().Click("correct1");
    Advance(1s);
    EXPECT_FALSE(SeesTooltip(user()));
    user().Click("addAnswer");
    Fill(user(), "answer3", "Four");
    user().Click("correct2");
    user().Screenshot("slides-question-window");
    Fly("saveQuestion");
    EXPECT_TRUE(user().Sees("questionPreview") && user().Sees("Four") && user().Sees("testLeft"));
    EXPECT_FALSE(user().Sees("addText") || user().Sees("slideTextPanel"));
    user().Screenshot("slides-question-preview");

    Fly("addSlide");
    user().Click("addText");
    user().Type("Mine");
    user().Click("questionLeft");
    Fly("deleteQuestion");
    // Deleting the question brings back the text that the slide had before the question window was
    // opened.
    EXPECT_EQ(Presentation().ReadCurrentSlide()->text, "Mine");

    Fly("addSlide");
    user().Click("questionLeft");
    Fill(user(), "questionText", "Water is an element.");
    user().Click("trueFalse");
    user().Click("correct2");
    Fly("saveQuestion");

    Fly("testLeft");
    // Called directly, because the slide strip is hidden during a quiz and offers nothing to
    // press.
    Presentation().SwitchToSlide(2);
    Advance(0.6);
    EXPECT_TRUE(user().Sees("slideStrip") && !user().Sees("skipRight")) << "an aborted quiz gives the controls back";

    // A quiz starts with nothing selected, as an exercise does.
    SelectAPart();
    Fly("testLeft");
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(user().Sees("How many atoms has a molecule of water?"));
    EXPECT_FALSE(user().Sees("slideStrip") || user().Sees("playPresentation") || user().Sees("questionPreview"));
    user().Screenshot("slides-quiz");
    // Skips the question of slide 1. The next one is that of slide 3, since slide 2 holds only
    // text and is passed over, and "False" answers it.
    user().Click("skipRight");
    user().Click("False");
    Fly("skipRight");
    EXPECT_TRUE(user().Sees("slideStrip") && user().Sees("questionPreview") && !user().Sees("drawLeft"));

    SelectAPart();
    Fly("playPresentation");
    EXPECT_EQ(Selected(), nullptr);
    user().Click("Three");
    user().Click("Three");
    EXPECT_TRUE(user().Sees("2 / 3"));
    user().KeyDown(Qt::Key_W);
    user().KeyUp(Qt::Key_W);
    EXPECT_FALSE(user().Sees("testLeft"));
    Fly("finishPlaying");

    user().Click("questionLeft");
    Fly("deleteQuestion");
    EXPECT_EQ(Presentation().ReadCurrentSlide()->text, "");
    EXPECT_TRUE(user().Sees("addText") && !user().Sees("questionPreview"));

    // First the results of the quiz, then the slides, and each only once.
    user().Click("openPresentation");
    user().Find("Save your results as a PDF report?");
    // Cancelling also gives up the opening, and the results stay pending, so the reload below asks
    // about them again.
    user().Click("Cancel");
    user().WaitUntilGone("Cancel");
    Service<core::SceneLoader>().ReloadScenes();
    user().Click("Yes");
    user().WaitUntilGone("Yes");
    user().Click(OUTSIDE);
    user().Click("accept");
    Answer("No");
    WaitForScene("Main menu");
    // Must stop the test on failure, as front() below needs an entry.
    ASSERT_EQ(urlOpener.opened.size(), 1);
    const std::string report = PdfText(urlOpener.opened.front().toLocalFile());
    EXPECT_THAT(report, testing::AllOf(testing::HasSubstr("Water is an element."), testing::HasSubstr("Three")));
}

TEST_F(SlidesJourney, TheCourseWindowRenamesRevealsAndDeletesAndTheFilterFollows)
{
    Start();
    // Serves twice: it gives the water course a presentation, hence the second tile under the
    // filter, and it occupies a name for the rename below.
    core::FileHandler::WriteBytesFile(PathOf("Taken"), R"({"courseId":105})");
    Restart();
    user().Click("filterAnimation");
    user().Click("filterPresentations");
    ASSERT_TRUE(RunUntil([&] { return TileNames(user()).size() == 2; }));
    // The presentations filter has replaced the animation filter pressed before it.
    EXPECT_FALSE(static_cast<ui::Toggle*>(user().Find("filterAnimation"))->IsOn());
    user().Screenshot("slides-filter");

    OpenWindowOf(ENGINE);
    const auto choose = [&](const QString& option) {
        user().Click("presentationOptions");
        user().Click(option);
    };
    const auto rename = [&](const QString& name) {
        choose("Rename");
        user().Key(Qt::Key_A, Qt::ControlModifier);
        user().Type(name);
        user().Click("acceptName");
    };
    user().Click("presentationOptions");
    user().Screenshot("slides-course-window");
    // Closes the menu again, as choose begins with the press that opens it.
    user().Click("presentationOptions");
    rename("Taken");
    // The name is taken, so the presentation keeps its old one and the other file is not
    // overwritten.
    EXPECT_TRUE(user().Sees(SAMPLE));
    rename("Engines: 1 & 2");
    // The colon is dropped from the name and the ampersand kept, on the screen and on the disk
    // alike.
    EXPECT_TRUE(user().Sees("Engines 1 & 2") && QFile::exists(PathOf("Engines 1 & 2")));
    choose("Show in folder");
    EXPECT_THAT(urlOpener.opened, testing::ElementsAre(QUrl::fromLocalFile(QFileInfo(PathOf("x")).path())));

    choose("Delete");
    user().Find("Do you really want to delete 'Engines 1 & 2'?");
    user().Click("Yes");
    user().WaitUntilGone("savedPresentation");
    EXPECT_FALSE(QFile::exists(PathOf("Engines 1 & 2")));
    user().WaitUntilGone("Yes");
    user().Click("closeButton");
    user().WaitUntilGone("createSlides");
    // The engine course has lost its only presentation, so its tile leaves the filter without a
    // restart.
    EXPECT_THAT(TileNames(user()), testing::ElementsAre("Water molecule"));
    user().Click("filterStructure");
    EXPECT_GT(TileNames(user()).size(), 2);
}

TEST_F(SlidesJourney, APresentationThatWasRefusedIsNotEditedOverAnotherCourse)
{
    Start();
    // Without the model in the cache the course cannot be shown after the restart, and playing its
    // presentation is refused.
    Service<BundleSystem>().ClearCache(scene::ModelLoader::BundleKey(Sample::Engine));
    Restart();
    OpenWindowOf(ENGINE);
    user().Click("playSaved");
    user().Click("OK");
    // If the refused presentation stayed loaded, the editor opened next for water would show its
    // slides, and saving could write over its file. The single slide and the question for a name
    // below rule that out.
    EXPECT_EQ(Service<slides::SlidesLoader>().LoadedPresentation(), nullptr);
    user().WaitUntilGone("OK");
    user().Click("closeButton");
    user().WaitUntilGone("playSaved");

    CreateSlides("Water molecule", Sample::Water);
    EXPECT_EQ(Presentation().GetSlideCount(), 1);
    user().Click("savePresentation");
    user().Find("presentationName");
}

TEST_F(SlidesJourney, DrawingFreezesTheSceneAndGivesItBack)
{
    OpenCourse(Sample::Engine, "2");
    auto& playback = Service<study::AnimationPlaybackController>();
    auto& voice = Service<speech::IVoiceoverManager>();
    const QSignalSpy readings(&voice, &speech::IVoiceoverManager::AudioPlaybackStarted);
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    ASSERT_TRUE(RunUntil([&] { return !readings.isEmpty(); }));
    const QPoint onToolbar = user().CentreOf(user().Find("courseTitle"));
    // Created only after the reading has begun, so it counts just the stop that drawing causes.
    const QSignalSpy silenced(&voice, &speech::IVoiceoverManager::AudioPlaybackStopped);
    user().Click("drawRight");
    const auto* brush = user().Find<slides::BrushController>();
    EXPECT_TRUE(playback.IsPaused());
    EXPECT_EQ(silenced.size(), 1);
    // The picture before any stroke, against which erasing and clearing are measured.
    const QImage still = brush->Canvas();
    EXPECT_NE(still.pixelColor(onToolbar - QPoint(0, 20)), Qt::white);

    user().Click("size3");
    user().Drag({300, 200}, {600, 330});
    user().Click("blue");
    user().Drag({900, 200}, {700, 400});
    user().Click("eraser");
    user().Drag({400, 150}, {400, 400});
    const QImage shown = user().Screenshot("drawing");
    // The middle of the blue stroke from (900, 200) to (700, 400).
    EXPECT_EQ(shown.pixelColor(800, 300), QColor("#2563EB"));
    // The red stroke passes here: at x = 400 a third of its way is done, and 200 + 130 / 3 is
    // about 243. The eraser came down the same column, so the still picture shows again, and
    // undoing it brings the red back.
    EXPECT_EQ(shown.pixel(400, 243), still.pixel(400, 243));
    user().Click("undo");
    EXPECT_EQ(stage().Grab().pixelColor(400, 243), QColor("#DC2626"));
    user().Click("redo");
    // With nothing left to redo, the greyed-out button says why, once the pointer has left it after the press.
    user().MoveTo({640, 360});
    user().MoveTo(user().CentreOf(user().Find("redo")));
    Advance(0.6s);
    EXPECT_EQ(user().Find<ui::Tooltip>()->property("label").toString(), "Nothing to redo: no stroke has been undone");
    user().Click("clearDrawing");
    user().Click("Yes");
    user().WaitUntilGone("Yes");
    EXPECT_EQ(brush->Canvas(), still);

    user().Click("stopDrawingLeft");
    // Drawing was begun on the right and ended on the left; the toggle on the other side must
    // follow.
    EXPECT_FALSE(static_cast<ui::Toggle*>(user().Find("drawRight"))->IsOn());
    const Vec3 eye = Orbit().CameraPosition();
    DragBy(BackgroundPixel(), {80, 0});
    EXPECT_GT(glm::distance(eye, Orbit().CameraPosition()), 0.1);

    OpenCourse(Sample::Water, "1");
    user().Click("drawLeft");
    user().Find("pen");
    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");
    // Set before the course is opened again: on Android neither drawing button is offered.
    device.kind = PlatformKind::Android;
    OpenCourse(Sample::Water, "1");
    EXPECT_FALSE(user().Sees("drawLeft") || user().Sees("drawRight"));
}

TEST_F(SlidesJourney, TheEditorReadsFromRightToLeftInArabic)
{
    Start("ar");
    // Loaded before the course is opened, which then shows its slides.
    Service<slides::SlidesLoader>().LoadPresentationFile(PathOf(SAMPLE));
    OpenCourse(Sample::Engine, "3");
    GoToSlide(2);
    user().Screenshot("slides-arabic");
    EXPECT_LT(user().CentreOf(user().Find("slide2")).x(), user().CentreOf(user().Find("slide1")).x());
    // Neither the mirrored layout nor the change of slide may count as an edit.
    EXPECT_TRUE(Presentation().AreChangesSaved());
}

} // namespace
} // namespace movra::test
