/*
 * Registers in a Context the services that a course uses: loaders for models, locations, cameras
 * and the course itself, speech, and the event tracker.
 */
#include "app/installers/Installers.h"
#include "content/analytics/CourseEventsTracker.h"
#include "platform/runtime/Context.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoader.h"
#include "scene/loading/LocationLoader.h"
#include "scene/loading/ModelLoader.h"
#include "speech/cache/TextToSpeechManager.h"
#include "speech/voiceover/VoiceoverManager.h"

namespace movra::app {

void CourseServicesInstaller::InstallBindings(Context& context)
{
    context.Bind<scene::ModelLoader>().Transient();
    context.Bind<scene::LocationLoader>();
    context.Bind<scene::CameraLoader>();
    context.Bind<speech::TextToSpeechManager>();
    // Bound behind IVoiceoverManager, so callers ask for the interface and the class can be
    // changed here.
    context.Bind<speech::IVoiceoverManager, speech::VoiceoverManager>().Disposed();
    context.Bind<scene::CourseLoader>().Initialized().Disposed();
    context.Bind<content::CourseEventsTracker>().Initialized();
}

} // namespace movra::app
