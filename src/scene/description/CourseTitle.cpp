/*
 * Copies the course name into the bound title whenever the mode starter reports a loaded mode,
 * then signals the change.
 */
#include "scene/description/CourseTitle.h"

#include "scene/modes/ModeStarter.h"

namespace movra::scene {

void CourseTitle::Inject(ModeStarter& modeStarter)
{
    connect(&modeStarter, &ModeStarter::ModeLoaded, this,
            [this](const CourseStatePtr& state) { UpdateTitle(state->CourseData->GetName()); });
}

void CourseTitle::UpdateTitle(const QString& newTitle)
{
    _title = newTitle;
    emit Changed();
}

} // namespace movra::scene
