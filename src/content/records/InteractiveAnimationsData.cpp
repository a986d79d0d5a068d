/*
 * Reads an interactive-animation document and numbers its steps. Parsing leaves each `frameId` at
 * 0 and does not fill the map, so `InitDictionaries` must run before steps are looked up by
 * position.
 */
#include "content/records/InteractiveAnimationsData.h"

#include <algorithm>

namespace movra::content {

void InteractiveAnimationsData::InitDictionaries()
{
    int position = 0;
    for (AnimationFrameData& frame : interactiveAnimations) {
        // Numbered before the copy, since the map stores copies: three steps get 0, 1 and 2 in
        // both places. Later changes to the vector do not reach the map.
        frame.frameId = position++;
        AnimationsById[frame.frameId] = frame;
    }
}

bool InteractiveAnimationsData::HasAnyActions() const
{
    // One step with a label or a mesh is enough; an empty label alone does not count.
    return std::ranges::any_of(interactiveAnimations, &AnimationFrameData::HasAction);
}

void from_json(const Json& json, AnimationFrameData& frame)
{
    // The authored id goes to `courseId`; `frameId` is not read from the document.
    ReadField(json, "id", frame.courseId);
    ReadField(json, "title", frame.title);
    ReadField(json, "description", frame.description);
    ReadField(json, "animation_start", frame.animationStart);
    ReadField(json, "animation_time", frame.animationTime);
    ReadField(json, "filter", frame.filter);
    ReadField(json, "instruments", frame.tools);
    ReadField(json, "mesh", frame.mesh);
    ReadField(json, "action", frame.action);
    ReadField(json, "specs", frame.specs);
}

void from_json(const Json& json, QuestionData& question)
{
    ReadField(json, "processId", question.frameId);
    ReadField(json, "id", question.courseId);
    ReadField(json, "type", question.type);
    ReadField(json, "question", question.question);
    ReadField(json, "answer", question.answer);
    ReadField(json, "options", question.options);
}

void from_json(const Json& json, InteractiveAnimationsData& animations)
{
    ReadField(json, "InteractiveAnimations", animations.interactiveAnimations);
    ReadField(json, "Questions", animations.questions);
}

} // namespace movra::content
