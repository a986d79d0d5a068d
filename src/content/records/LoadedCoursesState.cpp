/*
 * Keeps the open course's assembled flag and finds the study step by its position in the animation
 * list, not by matching an id.
 */
#include "content/records/LoadedCoursesState.h"

namespace movra::content {

void LoadedCoursesState::SetIsModelAssembled(bool assembled)
{
    _isModelAssembled = assembled;
    emit OnModelAssemblyChanged(assembled);
}

const AnimationFrameData* LoadedCoursesState::GetStudyFrameData() const
{
    if (!CourseData || !InteractiveAnimations)
        return nullptr;
    const auto& frames = InteractiveAnimations->interactiveAnimations;
    const int position = CourseData->studyFrameId;
    // With three frames, positions 0 to 2 give a pointer into the shared list, which is good only
    // while that list is unchanged; -1 or 3 gives null.
    return position >= 0 && position < std::ssize(frames) ? &frames[position] : nullptr;
}

} // namespace movra::content
