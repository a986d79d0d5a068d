/*
 * Opens courses and finds pixels that a test can click. OpenCourse asks for the course and
 * WaitForCourse runs frames until it is usable; the accessors dereference the loaded state, so
 * they need an open course. Pixel searches go through the course camera and use the same ray for
 * parts and background.
 */
#include "tests/journeys/support/CourseJourney.h"

#include "platform/input/InterfaceHitTest.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "tests/journeys/support/Samples.h"
#include "ui/loading/LoadingWindow.h"

namespace movra::test {

CourseJourney::CourseJourney(bool installsSamples)
{
    if (installsSamples)
        InstallSamples();
}

void CourseJourney::OpenCourse(const QString& id, const QString& mode)
{
    if (!IsRunning())
        Start();
    Service<scene::CourseLoadingStarter>().OpenCourse(id, mode);
    WaitForCourse(id);
}

void CourseJourney::WaitForCourse(const QString& id)
{
    // A course that was open a moment ago goes with the next frame.
    Frames(2);
    // Course() dereferences its state, so it is asked last, after a camera manager exists and the
    // loading window has gone.
    const bool hasLoaded = RunUntil([&] {
        return scene::CameraLoader::CurrentCameraManager() && !user().Visible<ui::LoadingWindow>()
               && Course().CourseData->id == id;
    });
    if (!hasLoaded)
        throw std::logic_error("Course " + id.toStdString() + " did not open");
    Advance(1.1s);
}

content::LoadedCoursesState& CourseJourney::Course()
{
    return *Service<scene::ModeStarter>().GetCurrentLoadedCourseState();
}

scene::OrvelCameraManager& CourseJourney::CameraManager()
{
    return *scene::CameraLoader::CurrentCameraManager();
}

Node& CourseJourney::ModelNode(const QString& name)
{
    if (Node* node = Course().Model->Find(name, Inactive::Include))
        return *node;
    throw std::logic_error("The model has no " + name.toStdString());
}

QPoint CourseJourney::PixelOn(const QString& nodeName)
{
    Node& node = ModelNode(nodeName);
    return FindPixel(PixelOf(EncapsulateBounds(node).Center()), &node);
}

QPoint CourseJourney::BackgroundPixel()
{
    return FindPixel({1050, 500}, nullptr);
}

QPoint CourseJourney::PixelOf(const Vec3& worldPoint)
{
    const Vec3 screen = CameraManager().GetCamera().WorldToScreenPoint(worldPoint);
    // World screen coordinates count y from the bottom, window pixels from the top: at a height of
    // 720, y 500 becomes 220.
    return QPointF(screen.x, Service<World>().ScreenSize().y - screen.y).toPoint();
}

QPoint CourseJourney::FindPixel(QPoint around, const Node* hitNode)
{
    const World& world = Service<World>();
    // Searches rings 3 pixels apart, up to 399 pixels out, in 24 directions each, so the result
    // lies near the starting point.
    for (int radius = 0; radius < 400; radius += 3) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const QPoint pixel = around + QLineF::fromPolar(radius, degrees).p2().toPoint();
            const Vec2 screen(pixel.x(), world.ScreenSize().y - pixel.y());
            const auto hit = world.Raycast(CameraManager().GetCamera().ScreenPointToRay(screen));
            // A ray that hits nothing counts as a null node, which is how BackgroundPixel asks for
            // empty space.
            if ((hit ? hit->node : nullptr) == hitNode && !InterfaceHitTest::IsOverInterface({screen.x, screen.y}))
                return pixel;
        }
    }
    throw std::logic_error("There is no such pixel");
}

} // namespace movra::test
