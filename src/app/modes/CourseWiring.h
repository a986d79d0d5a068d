#pragma once

#include <QObject>

namespace movra::core {
class DynamicResolutionSettings;
}

namespace movra::ui {
class GlobalButtons;
class WindowFactory;
} // namespace movra::ui

namespace movra::scene {
class CourseLoadingStarter;
class CourseWindowRequests;
} // namespace movra::scene

namespace movra::app {

/// Ties what stays through all scenes to the courses: the back button to their history, the render scale to what moves
/// in them, and the course window to their parts' links.
class CourseWiring : public QObject
{
public:
    CourseWiring(scene::CourseLoadingStarter& starter, ui::GlobalButtons& buttons,
                 core::DynamicResolutionSettings& resolution, scene::CourseWindowRequests& courseWindowRequests,
                 ui::WindowFactory& windowFactory);
};

} // namespace movra::app
