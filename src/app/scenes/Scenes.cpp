#include "app/scenes/Scenes.h"

#include "app/installers/Installers.h"
#include "app/start/Bootstrap.h"
#include "core/scenes/SceneLoader.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/render/WorldView.h"
#include "platform/runtime/SceneManager.h"
#include "platform/stage/Stage.h"

namespace movra::app {

namespace {

/// Its context is the application-wide one, and its interface stays over every other scene.
void BuildBootScene(Scene& scene)
{
    Context& context = scene.Services();
    context.Get<SceneManager>().Keep(scene);
    // First, so that the log, the folders and the configuration are there when the other services initialise.
    context.Bind<Bootstrap>().Initialized().Ticked();
    GlobalServicesInstaller::InstallBindings(context);
    UIServicesInstaller::InstallBindings(context);
    context.Build();

    Stage& stage = context.Get<Stage>();
    stage.Instantiate("app/scenes/BootScene.qml", scene, stage.OverlayLayer());
}

void BuildMainMenu(Scene& scene)
{
    // The menu draws nothing 3D, and what Qt keeps for the course's view grows with each course until the view goes.
    scene.Services().Get<WorldView>().Release();
    MainMenuInstaller::InstallBindings(scene.Services());
    Stage& stage = scene.Services().Get<Stage>();
    stage.Instantiate("app/scenes/MainMenuScene.qml", scene);
    stage.Instantiate("ui/developer/DeveloperPanel.qml", scene);
    stage.Instantiate("guidance/lessons/MenuTutorials.qml", scene, stage.OverlayLayer());
}

template <class ModeInstaller> void BuildModeScene(Scene& scene)
{
    ModeInstaller::InstallBindings(scene.Services());
    CourseServicesInstaller::InstallBindings(scene.Services());
    Stage& stage = scene.Services().Get<Stage>();
    stage.Instantiate("app/scenes/" + scene.Name() + "Scene.qml", scene);
    // No tutorial begins in a course.
    if (scene.Services().Get<guidance::TutorialsService>().IsAnyTutorialActive())
        stage.Instantiate("guidance/lessons/CourseTutorials.qml", scene, stage.OverlayLayer());
}

} // namespace

void RegisterScenes(SceneManager& scenes)
{
    scenes.Register(core::SceneLoader::BOOTSTRAP_SCENE_NAME, BuildBootScene);
    scenes.Register(core::SceneLoader::MAIN_MENU, BuildMainMenu);
    scenes.Register(core::SceneLoader::OBJECTS_SCENE_NAME, BuildModeScene<ObjectStructureModeInstaller>);
    scenes.Register(core::SceneLoader::ANIMATIONS_SCENE_NAME, BuildModeScene<InteractiveAnimationsModeInstaller>);
    scenes.Register(core::SceneLoader::SLIDES_SCENE_NAME, BuildModeScene<SlidesModeInstaller>);
}

} // namespace movra::app
