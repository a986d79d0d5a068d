/*
 * Loads a course's document and adapts its display texts in place through core::AdaptToLanguage
 * before handing it out.
 */
#include "content/books/CourseBookProviders.h"

#include "core/courses/CourseData.h"

namespace movra::content {

namespace {

void Adapt(QString& text)
{
    text = core::AdaptToLanguage(text);
}

} // namespace

Task<std::shared_ptr<ObjectStructureData>> ObjectStructureBookProvider::GetObjectStructureData(QString courseId)
{
    // Forced, because the held record has already been adapted and would go through Adapt a second
    // time.
    const auto structure = co_await Load(courseId, true);
    for (ObjectData& part : structure->objectsStructure) {
        Adapt(part.name);
        Adapt(part.description);
    }
    co_return structure;
}

Task<std::shared_ptr<InteractiveAnimationsData>>
InteractiveAnimationsBookProvider::GetInteractiveAnimationsData(QString courseId)
{
    const auto animations = co_await Load(courseId, true);
    for (AnimationFrameData& frame : animations->interactiveAnimations) {
        Adapt(frame.title);
        Adapt(frame.description);
    }
    for (QuestionData& question : animations->questions) {
        // An entry without a question text is passed over whole: its answer and options stay as
        // loaded.
        if (question.question.isEmpty())
            continue;
        Adapt(question.question);
        Adapt(question.answer);
        std::ranges::for_each(question.options, Adapt);
    }
    co_return animations;
}

} // namespace movra::content
