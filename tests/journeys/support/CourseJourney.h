#pragma once

#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/modes/ModeStarter.h"
#include "tests/journeys/support/Journey.h"

namespace movra::test {

/// The application with the sample courses installed.
class CourseJourney : public Journey
{
protected:
    explicit CourseJourney(bool installsSamples = true);

    /// Opens a course, starting the application first where that is still to do, and waits as WaitForCourse does.
    void OpenCourse(const QString& id, const QString& mode = {});
    /// Waits until that course has loaded and its toolbars have slid in.
    void WaitForCourse(const QString& id);

    content::LoadedCoursesState& Course();
    scene::OrvelCameraManager& CameraManager();
    scene::CameraManipulationsHandler& Orbit() { return CameraManager().CameraManipulationsHandler(); }

    /// The model's node of that name; throws without one.
    Node& ModelNode(const QString& name);
    /// A pixel where a click hits that node and no panel; throws when it is hidden everywhere.
    QPoint PixelOn(const QString& nodeName);
    /// A pixel where a click hits neither a part nor a panel.
    QPoint BackgroundPixel();
    QPoint PixelOf(const Vec3& worldPoint);

private:
    QPoint FindPixel(QPoint around, const Node* hitNode);
};

} // namespace movra::test
