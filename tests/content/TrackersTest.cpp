/*
 * Checks that clicks, toggles and scene changes reach the analytics provider as named events in
 * the right order. FakeAnalytics records the events, first from trackers declared in a QML
 * template and then from the two trackers that follow the scene manager.
 */
#include "content/analytics/CommonAnalyticsEventsAggregator.h"
#include "content/analytics/CourseEventsTracker.h"
#include "content/analytics/EventTrackers.h"
#include "core/courses/CourseData.h"
#include "tests/content/support/FakeAnalytics.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace content;
using testing::ElementsAre;

struct TrackersRendering : InterfaceFixture
{
    FakeAnalytics analytics;
};

TEST_F(TrackersRendering, ScenesButtonsAndTogglesBecomeEvents)
{
    // The provider has to be bound before the template is shown, since the trackers in it are
    // created then.
    context.BindInstance<IAnalyticsProvider>(analytics);
    WriteFile(TempPath("Tracked.qml"), R"(import QtQuick; import Movra.Ui; import Movra.Content
        Row {
            IconButton { id: help; objectName: "help"; icon: "help" }
            IconToggle { id: labels; objectName: "labels"; icon: "label" }
            ButtonClicksTracker { ButtonEvent { button: help; buttonName: "help_click" } }
            ToggleEventsTracker { ToggleEvent { toggle: labels; toggleName: "labels_on" } }
        })");
    ShowTemplate(TempPath("Tracked.qml"));
    for (const char* control : {"labels", "labels", "help", "labels"})
        user.Click(control);
    // The toggle is clicked on, off and on again, but only switching it on counts, so four clicks
    // give three events.
    EXPECT_THAT(std::exchange(analytics.events, {}), ElementsAre("labels_on", "help_click", "labels_on"));

    // The aggregator must exist before the scene signals below, or their events would be missed.
    const CommonAnalyticsEventsAggregator aggregator(analytics, Scenes());
    sceneManager.Register("Objects", [](Scene&) {});
    emit Scenes().OnSceneLoad("Main menu");
    Scenes().LoadCourse(std::make_shared<core::CourseData>(core::CourseData{.id = "7"}), "1");
    CourseEventsTracker(analytics, Scenes()).Initialize();
    EXPECT_THAT(analytics.events, ElementsAre("scene_load_main_menu", "scene_start_load_objects", "scene_load_objects",
                                              "objects_loaded CourseId=7"));
}

} // namespace
} // namespace movra::test
