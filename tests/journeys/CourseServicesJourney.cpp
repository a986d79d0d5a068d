/*
 * Opens the engine course and works its on-screen controls to check two services. One test
 * compares the display's render scale and the title's pixels before, during and after a drag; the
 * other flips the internet flag and sees the same button give first a message, then the cache
 * window.
 */
#include "core/config/AppData.h"
#include "core/settings/ILocalSettings.h"
#include "platform/system/IDisplay.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"

namespace movra::test {

using CourseServicesJourney = CourseJourney;

TEST_F(CourseServicesJourney, TheModelCoarsensWhileItIsOrbitedAndThePanelsStaySharp)
{
    OpenCourse(Sample::Engine, "1");
    for (const char* control : {"settingsToggle", "outputSettings", "dynamicResolution", "closeButton"})
        user().Click(control);
    Advance(1);
    const QQuickItem* title = user().Find("courseTitle");
    const QRect titleArea = title->mapRectToScene(title->boundingRect()).toRect();
    // Taken before the press, as the full-scale reference: the images are compared exactly, so the
    // slightest softening of the title fails the test.
    const QImage sharpTitle = stage().Grab().copy(titleArea);

    const QPoint start = BackgroundPixel();
    user().Press(start);
    // Twenty moves of 4 pixels end at 80, the offset the release uses, so letting go adds no
    // movement.
    for (int step = 1; step <= 20; ++step)
        user().MoveTo(start + QPoint(4 * step, 0));
    EXPECT_EQ(Service<IDisplay>().RenderScale(), 0.5);
    EXPECT_EQ(user().Screenshot("render-scale-moving").copy(titleArea), sharpTitle);

    user().Release(start + QPoint(80, 0));
    Advance(3);
    EXPECT_EQ(Service<IDisplay>().RenderScale(), 1);
    EXPECT_EQ(LoggedMessages().filter(" SCALE").last(2), (QStringList{"MIN SCALE", "MAX SCALE"}));
}

TEST_F(CourseServicesJourney, TheCacheWindowNeedsTheInternet)
{
    OpenCourse(Sample::Engine, "1");
    user().Click("clearCache");
    user().Find("No internet connection");
    user().Click("OK");
    user().WaitUntilGone("No internet connection");
    core::AppData::IsInternetAvailable = true;
    user().Click("clearCache");
    user().Find("Cached data");
}

} // namespace movra::test
