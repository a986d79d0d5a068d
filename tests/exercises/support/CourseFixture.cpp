/*
 * Binds the services a course view needs, with a fake voiceover, and opens a made-up course
 * without reading files. The views learn of the course from the mode starter's signal.
 */
#include "tests/exercises/support/CourseFixture.h"

#include "platform/world/Node.h"

namespace movra::test {

CourseFixture::CourseFixture()
{
    context.Bind<World>();
    context.Bind<speech::IVoiceoverManager, FakeVoiceover>();
    context.Bind<scene::ModeStarter>();
}

void CourseFixture::OpenCourse(std::vector<content::QuestionData> questions)
{
    const auto state = std::make_shared<content::LoadedCoursesState>();
    state->CourseData =
        std::make_shared<core::CourseData>(core::CourseData{.name = "Engine", .filter = {"Physics", "Machines"}});
    state->InteractiveAnimations = std::make_shared<content::InteractiveAnimationsData>();
    state->InteractiveAnimations->questions = std::move(questions);
    state->Model = context.Get<World>().CreateRoot("Model", sceneManager.AddScene("Course"));

    auto& starter = context.Get<scene::ModeStarter>();
    Await(starter.LoadModeAndFeatures(state, {}));
    // Sent by hand once loading has finished. A view that only listens for this signal has to
    // exist before the call.
    emit starter.ModeLoaded(state);
}

} // namespace movra::test
