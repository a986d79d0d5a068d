/*
 * Switches developer mode from a hidden widget, and removes items that belong to that mode alone.
 * A press decides whether the widget takes the gesture, a double click marks it, and the release
 * counts it and decides on the switch. The switch is handed to PreSceneClose as an action instead
 * of being run directly.
 */
#include "core/developer/DevMode.h"

#include "core/config/AppData.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/Ownership.h"

namespace movra::core {

namespace {

constexpr int CLICKS_TO_TOGGLE = 5;

} // namespace

DevModeStarter::DevModeStarter()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DevModeStarter::Inject(SceneLoader& sceneLoader, PreSceneClose& preSceneClose, ILocalSettings& localSettings)
{
    _sceneLoader = &sceneLoader;
    _preSceneClose = &preSceneClose;
    _localSettings = &localSettings;
}

Task<> DevModeStarter::SetDevMode(bool isDevModeActive)
{
    // Both flags must be set before LoadMainMenu, since the menu loads its courses under them.
    AppData::IsDevMode = isDevModeActive;
    AppData::ForceUpdateCoursesAndLibs = true;
    co_await _sceneLoader->LoadMainMenu();
    // The setting keeps its value. FpsView looks at developer mode only in Awake and when this
    // setting's change signal arrives.
    _localSettings->EnableFPSDisplay(_localSettings->IsFPSDisplayEnabled());
}

void DevModeStarter::mousePressEvent(QMouseEvent* event)
{
    // There is no main menu to go to before the start-up has ended.
    event->setAccepted(_sceneLoader->ActiveSceneName() != SceneLoader::BOOTSTRAP_SCENE_NAME);
    // Cleared at each press, so that the mark of an earlier gesture can't reach this release.
    _isDoubleClick = false;
}

void DevModeStarter::mouseDoubleClickEvent(QMouseEvent*)
{
    _isDoubleClick = true;
}

void DevModeStarter::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget neither counts nor switches.
    if (!contains(event->position()))
        return;
    if (++_clickCounter == CLICKS_TO_TOGGLE || _isDoubleClick || Input::TouchCount() == 2) {
        _clickCounter = 0;
        // Stray clicks add up too, and must not cost a course its unsaved work.
        _preSceneClose->Leave([this] { Spawn(this, SetDevMode(!AppData::IsDevMode)); });
    }
}

void DeleteIfNoDevMode::Start()
{
    if (!AppData::IsDevMode)
        Destroy(Item());
}

} // namespace movra::core
