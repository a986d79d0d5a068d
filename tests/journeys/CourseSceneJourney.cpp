/*
 * Opens sample courses and uses the scene as a learner does, with clicks, drags, keys and the
 * wheel, then checks the result by camera position, selected part, panel text or screenshot
 * pixels. Input starts flights and animations that take time, so an Advance stands between an
 * action and its check; without it the check would read a camera still on its way. LooksAt tells
 * what the camera is turned to, ShowsTheWholeModel whether the model fits the picture. One test
 * first packs and installs a small course of its own.
 */
#include "catalog/course/CourseWindow.h"
#include "content/connectivity/ConnectivityManager.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Outline.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/ObjectsList.h"
#include "scene/parts/SelectionController.h"
#include "scene/toolbars/TextIds.h"
#include "tests/content/support/ContentTool.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"
#include "tests/platform/support/GltfBuilder.h"
#include "ui/controls/Toggle.h"
#include "ui/tooltips/Tooltip.h"

#include <QFont>
#include <QSignalSpy>

namespace movra::test {
namespace {

class CourseSceneJourney : public CourseJourney
{
protected:
    QString Description() { return user().VisibleText(user().Find("descriptionPanel")); }

    QString SelectedPart()
    {
        // The pointer is null when nothing is selected, which the tests see as an empty name.
        const scene::CourseMesh* part = Service<scene::SelectionController>().SelectedObject();
        return part ? part->Data.name : QString();
    }

    // Searched inside the parts panel only, since the description panel can show the same part
    // name as its heading.
    QPoint Row(const QString& name) { return user().CentreOf(user().Find(name, user().Find("partsPanel"))); }

    bool LooksAt(Node& node)
    {
        // Compares only the point the camera is turned to, not its distance. A camera much too
        // close still passes, so framing needs ShowsTheWholeModel. The tolerance allows for
        // rounding at the end of a flight.
        return glm::distance(Orbit().CameraTarget(), scene::OrvelCameraManager::EncapsulateBounds({&node}).Center())
               < 1e-4;
    }

    /// Every corner of the box around the model is in the picture.
    bool ShowsTheWholeModel()
    {
        const Camera& camera = CameraManager().GetCamera();
        const Vec2& screen = camera.GetWorld().ScreenSize();
        const Bounds box = scene::OrvelCameraManager::EncapsulateBounds({Course().Model});
        return std::ranges::all_of(box.Corners(), [&](const Vec3& corner) {
            const Vec3 pixel = camera.WorldToScreenPoint(corner);
            // The depth test comes first because a point behind the camera can still project to
            // coordinates inside the screen. On a 1280 x 720 screen a corner at x = 1300 fails,
            // while one exactly on the edge passes.
            return pixel.z > 0 && pixel.x >= 0 && pixel.y >= 0 && pixel.x <= screen.x && pixel.y <= screen.y;
        });
    }
};

// Counts pixels close to a colour by adding up the channel differences. Blue is added as it
// stands, so the colour asked for must have none, as Qt::red and Qt::green do. Against green, a
// pixel of (30, 220, 20) gives 30 + 35 + 20 = 85 and counts; white gives 255 + 0 + 255 = 510 and
// does not.
int CountPixels(const QImage& picture, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            count +=
                std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) + pixel.blue() < 120
                    ? 1
                    : 0;
        }
    }
    return count;
}

TEST_F(CourseSceneJourney, ALearnerLooksAroundAndSelectsParts)
{
    OpenCourse(Sample::Engine);
    user().Screenshot("course-opened");
    EXPECT_EQ(user().Find("courseTitle")->property("text"), "Four-stroke engine");
    EXPECT_TRUE(Description().contains("A petrol engine"));
    EXPECT_EQ(user().Find("leftToolbar")->x(), 24);
    EXPECT_FALSE(user().Sees("backgrounds"));

    user().Click("objectsRight");
    user().Click(PixelOn("Crankshaft"));
    Advance(1s);
    const QImage selected = user().Screenshot("course-part-selected");
    EXPECT_GT(CountPixels(selected, Qt::green), 100);
    EXPECT_GT(CountPixels(selected, Qt::red), 100);
    EXPECT_TRUE(Description().contains("Crankshaft"));

    user().DoubleClick(PixelOn("Piston"));
    Advance(1s);
    EXPECT_TRUE(LooksAt(ModelNode("Piston")));
    // A single click beside the model removes the outline but leaves the last part's text in the
    // panel. The pause after it keeps this click apart from the double click that follows, which
    // returns the camera to the whole model.
    user().Click(BackgroundPixel());
    Advance(1s);
    EXPECT_TRUE(Service<World>().Live<Outline>().empty());
    EXPECT_TRUE(Description().contains("Piston"));
    user().DoubleClick(BackgroundPixel());
    Advance(1s);
    EXPECT_TRUE(LooksAt(*Course().Model));

    // Neither dragging a panel nor typing moves the camera.
    const Vec3 framed = Orbit().CameraPosition();
    const QQuickItem* panel = user().Find("descriptionPanel");
    // The heading is looked up inside the panel because the parts list may show a row of the same
    // name.
    const QPoint heading = user().CentreOf(user().Find("Piston", const_cast<QQuickItem*>(panel)));
    user().Drag(heading, heading + QPoint(40, 200));
    EXPECT_NEAR(panel->y(), 420, 1);
    user().Click("listSearch");
    user().KeyDown(Qt::Key_W);
    Advance(0.3s);
    // The camera can be compared exactly with the position taken before the drag, since neither
    // action may have touched it at all.
    user().KeyUp(Qt::Key_W);
    EXPECT_EQ(Orbit().CameraPosition(), framed);

    user().Drag(BackgroundPixel(), BackgroundPixel() - QPoint(150, 0));
    const Vec3 orbited = Orbit().CameraTarget();
    // The counterpart of the W above: outside the search field a held key does move the camera,
    // here upwards.
    user().KeyDown(Qt::Key_E);
    Advance(0.3s);
    user().KeyUp(Qt::Key_E);
    EXPECT_GT(Orbit().CameraTarget().y, orbited.y + 0.05);

    user().Scroll(BackgroundPixel(), -40);
    Advance(6s);
    // However far the wheel asks the camera to go, it has to come to rest inside the bounds set
    // for the scene.
    EXPECT_TRUE(Service<World>().FindComponents<CameraBounds>().at(0)->Bounds()->WorldBounds().Contains(
        Orbit().CameraPosition()));
    user().Click("resetCamera");
    Advance(1s);
    EXPECT_TRUE(LooksAt(*Course().Model));
}

TEST_F(CourseSceneJourney, EveryFitShowsTheWholeModel)
{
    OpenCourse(Sample::Motor);
    EXPECT_TRUE(ShowsTheWholeModel());

    // These start at their own cameras, which stay as they were recorded; a reset frames them whole.
    for (const QString& id : {Sample::Microscope, Sample::Gearbox, Sample::Engine}) {
        OpenCourse(id);
        user().Click("resetCamera");
        Advance(1s);
        EXPECT_TRUE(ShowsTheWholeModel()) << qPrintable(id);
        user().Screenshot("course-reset-" + id);
    }
    user().DoubleClick(BackgroundPixel());
    Advance(1s);
    EXPECT_TRUE(ShowsTheWholeModel());
}

TEST_F(CourseSceneJourney, ThePartsListSelectsFliesAndLinks)
{
    OpenCourse(Sample::Engine);
    user().Click("objectsLeft");
    Advance(0.5s);
    user().Screenshot("course-panels-stacked");
    // A longer description above the list must not move its rows away between the two clicks of a double click.
    const double listTop = user().Find("partsPanel")->y();
    // Makes a text of 40 x 13 = 520 characters. The two frames after it let the panels lay
    // themselves out before the position is read again.
    Service<scene::ModeStarter>().SetCourseDescription(QString("A long text. ").repeated(40), "Title");
    Frames(2);
    EXPECT_EQ(user().Find("partsPanel")->y(), listTop);
    user().Click("objectsRight");
    Advance(0.5s);

    const Vec3 start = Orbit().CameraPosition();
    // Two quick clicks on different rows, then a second one on the same row after 0.8 s: neither
    // pair may pass for a double click, so the part is selected and the camera stays exactly where
    // it was.
    user().Click(Row("Belt cover"));
    user().Click(Row("Crankshaft"));
    Advance(0.8s);
    user().Click(Row("Crankshaft"));
    Advance(1s);
    EXPECT_EQ(SelectedPart(), "Crankshaft");
    EXPECT_EQ(Orbit().CameraPosition(), start);

    // A part chosen during the flight stays selected.
    user().DoubleClick(Row("Connecting rod"));
    Advance(1s);
    // Selection and flight are independent: the click changes the selected part, while the camera
    // still arrives at the one it set out for.
    user().Click(Row("Camshafts"));
    Advance(2s);
    EXPECT_TRUE(LooksAt(ModelNode("ConnectingRod")));
    EXPECT_EQ(SelectedPart(), "Camshafts");

    user().DoubleClick(Row("Crankcase"));
    Advance(0.5s);
    // A drag in mid-flight gives the camera back to the user. If the flight went on, the camera
    // would be looking at the crankcase two seconds later.
    user().Drag({640, 600}, {600, 600});
    Advance(2s);
    EXPECT_FALSE(LooksAt(ModelNode("Crankcase")));

    QString linked;
    QObject::connect(&Service<scene::CourseWindowRequests>(), &scene::CourseWindowRequests::Requested, &Course(),
                     [&](const core::CoursePtr& course) { linked = course->id; });
    // Two parents up from the name lies its row, and the button is searched for in there so that
    // another row's button is not hit. A change in how rows are nested has to be followed here.
    user().Click(
        user().Find("rowIconButton", user().Find("Flywheel", user().Find("partsPanel"))->parentItem()->parentItem()));
    EXPECT_TRUE(RunUntil([&] { return linked == Sample::Gearbox; }));
    EXPECT_EQ(user().Find<catalog::CourseWindow>()->Label(), "Gearbox");
}

TEST_F(CourseSceneJourney, TheViewIsArrangedToTaste)
{
    OpenCourse(Sample::Water);
    // Compares channels of one background pixel rather than an exact colour, so that shading does
    // not matter: (60, 90, 140) would pass as blue because 140 > 60 + 30.
    const QColor blue = user().Screenshot("course-without-location").pixelColor(1100, 700);
    EXPECT_GT(blue.blue(), blue.red() + 30);

    user().Click("descriptionRight");
    const auto textSize = [&] { return user().Find("descriptionText")->property("font").value<QFont>().pixelSize(); };
    const int size = textSize();
    user().Click("largerText");
    EXPECT_EQ(textSize(), size + 2);
    user().Click("backgrounds");
    user().Click("background3");
    Advance(0.5s);
    const QColor sand = user().Screenshot("course-background-picker").pixelColor(1100, 700);
    EXPECT_GT(sand.red(), sand.blue() + 30);
    // Past 900 the panel's middle is clearly in the right part of the 1280 pixel wide window.
    EXPECT_GT(user().CentreOf(user().Find("descriptionPanel")).x(), 900);
    user().Click("descriptionRight");
    user().WaitUntilGone("descriptionPanel");

    user().Click("clearCache");
    user().Find(core::TextFieldData::GetText(TextId::NoInternetConnection));

    // The next course takes the scene's listeners with it.
    OpenCourse(Sample::Engine);
    emit Service<content::ConnectivityManager>().OnServiceAvaliabilityChange(true);
    EXPECT_TRUE(user().Sees("wifi_off", user().Find("connectionIcon")));

    // The belt runs and the spark glows on and off while the engine runs, and they stand while it stands.
    const auto material = [&](const QString& node) -> const Material& {
        return *ModelNode(node).GetComponentInChildren<Renderer>()->SharedMaterials().front();
    };
    const auto moving = [&] {
        // Copied by value: the material is animated in place, so a reference would be compared
        // with itself after the pause.
        const Vec2 offset = material("TimingBelt").baseMap.offset;
        const Rgba glow = material("Spark").emission;
        Advance(0.2s);
        // Adds one for the belt and one for the spark. 0 proves that both stand still, 2 that both
        // change; a result of 1 fails either check.
        return int(material("TimingBelt").baseMap.offset != offset) + int(material("Spark").emission != glow);
    };
    EXPECT_EQ(moving(), 0);
    OpenCourse(Sample::Engine, "2");
    user().Click(user().Find("Piston and crank", user().Find("frameColumn")));
    EXPECT_EQ(moving(), 2);
}

TEST_F(CourseSceneJourney, InAnAnimationADragFreesTheCameraWithinItsLimitAndADoubleClickReturns)
{
    OpenCourse(Sample::Moon);
    user().Screenshot("course-animation");
    const Vec3 start = Orbit().CameraPosition();
    const Quat view = CameraManager().GetCameraObject()->Rotation();

    user().Drag({500, 400}, {1100, 400});
    // The drag of 600 pixels asks for a larger turn than is allowed, so the angle from the first
    // view ends at the limit of 45 degrees.
    EXPECT_NEAR(AngleBetween(view, CameraManager().GetCameraObject()->Rotation()), 45, 0.01);
    Advance(1s);
    user().DoubleClick({900, 400});
    Advance(1s);
    EXPECT_LT(glm::distance(Orbit().CameraPosition(), start), 1e-4);
}

TEST_F(CourseSceneJourney, TheEnginesAnimationShowsItWholeInEverySizeAndADoubleClickBringsThatViewBack)
{
    OpenCourse(Sample::Engine, "2");
    for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
        Resize(size);
        EXPECT_TRUE(ShowsTheWholeModel()) << size.width();
        user().Screenshot(QString("course-engine-animation-%1").arg(size.width()));

        // Positions are taken from the right edge to suit both sizes: from x = 1080 to 780 at a
        // width of 1280, and from 1400 to 1100 at 1600.
        user().Drag({size.width() - 200, 300}, {size.width() - 500, 300});
        user().Scroll({size.width() - 200, 300}, 3);
        Advance(1s);
        // Makes sure that the view really was spoilt, or the double click below would have nothing
        // to bring back.
        EXPECT_FALSE(ShowsTheWholeModel());
        user().DoubleClick(BackgroundPixel());
        Advance(1s);
        EXPECT_TRUE(ShowsTheWholeModel()) << size.width();
    }
}

TEST_F(CourseSceneJourney, ASkinnedModelOpensWholeInTheMiddleAndIsHitWhereItIsDrawn)
{
    // A strip from 0 to 1 across and 2 up, which its bones draw half a unit to the left of where it rests.
    WriteFile(TempPath("skin/content.json"), R"({"name": "Skin", "libraries": [{"id": 1, "name": "Technology",
        "folders": [{"id": 90, "name": "Skins", "courses": ["901"]}]}]})");
    // The names have to agree across the files: 901 is the id listed in the folder above, and
    // node0 is the model's node, through which a click finds the part called Strip.
    WriteFile(TempPath("skin/strip/course.json"), R"({"tq_id": "901", "name": "Strip", "description": "It bends.",
        "modes": ["1"], "ObjectsStructure": [{"collider": "node0", "name": "Strip", "description": "It bends."}]})");
    WriteFile(TempPath("skin/strip/model.gltf"), ReadFile(GLTF_SAMPLES + "/simple_skin/simple_skin.gltf"));
    // Packed and then installed before the course is opened, since install takes the package that
    // pack has written.
    RunContentTool({"pack", TempPath("skin"), TempPath("skin-package")});
    RunContentTool({"install", TempPath("skin-package")});
    OpenCourse("901", "1");
    user().Screenshot("course-skinned");

    Node& strip = ModelNode("node0");
    const Bounds drawn = EncapsulateBounds(strip);
    // Drawn, the strip runs from -0.5 to 0.5 across and from 0 to 2 up, so its middle is (0, 1,
    // 0). Bounds taken from the resting shape would give (0.5, 1, 0) and fail.
    EXPECT_LT(glm::distance(drawn.Center(), strip.TransformPoint({0, 1, 0})), 1e-6);
    EXPECT_LT(glm::distance(Orbit().CameraTarget(), drawn.Center()), 1e-4);
    // Every corner is in view, so the strip is whole.
    for (const Vec3& corner : {Vec3(-0.5, 0, 0), Vec3(0.5, 0, 0), Vec3(-0.5, 2, 0), Vec3(0.5, 2, 0)}) {
        const QPoint pixel = PixelOf(strip.TransformPoint(corner));
        EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(pixel)) << pixel.x() << ", " << pixel.y();
    }
    const QPoint middle = PixelOf(drawn.Center());
    EXPECT_LT(QLineF(middle, QPoint(640, 360)).length(), 40) << middle.x() << ", " << middle.y();

    // A click on what is drawn picks the strip; one where it rests, but is not drawn, picks nothing.
    user().Click(PixelOf(strip.TransformPoint({0.75, 1.5, 0})));
    Advance(1s);
    EXPECT_EQ(SelectedPart(), "");
    user().Click(PixelOf(strip.TransformPoint({-0.25, 1.5, 0})));
    Advance(1s);
    EXPECT_EQ(SelectedPart(), "Strip");
}

TEST_F(CourseSceneJourney, TheCourseBarSaysWhatEachIconDoesInEveryLanguageAndSize)
{
    const auto tooltipOf = [&](const char* name) {
        user().MoveTo(user().CentreOf(user().Find(name)));
        // The pointer has to rest on the icon for a moment before its tooltip comes up.
        Advance(0.6s);
        return user().Find<ui::Tooltip>()->property("label").toString();
    };
    InEveryLanguageAndSize(
        [&](const QString& language) {
            Start(language);
            OpenCourse(Sample::Gearbox);
        },
        [&](const QString&, const QString& suffix) {
            EXPECT_EQ(tooltipOf("clearCache"), core::TextFieldData::GetText(TextId::ManageCache));
            user().Screenshot("course-bar" + suffix);

            // While the parts move, the toggles that would move them are greyed out and say so.
            user().Click("assemblyLeft");
            // Has to be read while the parts are still on their way; once they have arrived the
            // toggle no longer gives this reason.
            EXPECT_EQ(tooltipOf("interactionLeft"), core::TextFieldData::GetText(TextId::WaitWhilePartsMove));
            user().Screenshot("course-parts-moving" + suffix);
            ASSERT_TRUE(RunUntil([&] { return static_cast<ui::Toggle*>(user().Find("assemblyLeft"))->IsUsable(); }));
            // Puts the parts back and waits again, so that the next window size starts from the
            // same state as this one.
            user().Click("assemblyLeft");
            ASSERT_TRUE(RunUntil([&] { return static_cast<ui::Toggle*>(user().Find("assemblyLeft"))->IsUsable(); }));
        });
}

TEST_F(CourseSceneJourney, OfflineNoRatingIsOfferedThatCouldNotLeave)
{
    // In autonomous mode events are dropped, and without the remote configuration no address takes the words.
    OpenCourse(Sample::Gearbox);
    // Finding another icon of the bar first shows that the bar is there. Otherwise the missing
    // rating button could simply mean that nothing has been drawn yet.
    user().Find("clearCache");
    EXPECT_FALSE(user().Sees("rateCourse"));
    user().Screenshot("course-bar-offline");
}

TEST_F(CourseSceneJourney, InArabicThePanelsKeepTheirSides)
{
    Start("ar");
    OpenCourse(Sample::Gearbox);
    user().Click("objectsRight");
    Advance(0.5s);
    user().Screenshot("course-arabic");
    // Arabic runs from right to left, and a mirrored layout would swap the panels. The limits lie
    // equally far from both edges of a 1280 pixel wide window: 400 from the left, and 1280 - 400 =
    // 880.
    EXPECT_LT(user().CentreOf(user().Find("descriptionPanel")).x(), 400);
    EXPECT_GT(user().CentreOf(user().Find("partsPanel")).x(), 880);
}

} // namespace
} // namespace movra::test
