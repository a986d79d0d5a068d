#pragma once

#include <QObject>

namespace movra::core {
class DynamicResolutionSettings;
}

namespace movra::ui {
class GlobalButtons;
}

namespace movra::scene {
class CourseLoadingStarter;
}

namespace movra::app {

/// Ties what stays through all scenes to the courses: the back button to their history, the render scale to what moves
/// in them.
class CourseWiring : public QObject
{
public:
    CourseWiring(scene::CourseLoadingStarter& starter, ui::GlobalButtons& buttons,
                 core::DynamicResolutionSettings& resolution);
};

} // namespace movra::app
