/*
 * Lets the user change the camera rig's background, with a toggle's place in the row serving as
 * the sprite index. Availability is checked on waking and again after each camera change. Toggles
 * are wired when the panel is enabled and unwired when it is disabled, so the connections never
 * pile up.
 */
#include "scene/panels/BackgroundSwitcher.h"

#include "platform/runtime/Async.h"
#include "scene/camera/Backgrounds.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/camera/SpriteSwitcher.h"
#include "scene/loading/CameraLoader.h"

namespace movra::scene {
namespace {

constexpr QSizeF SWATCH_SIZE(48, 48);

} // namespace

void BackgroundSwitcher::Awake()
{
    CheckAvailable();
    connect(&CameraLoader::Events(), &CameraLoaderEvents::OnCameraChangeEvent, this,
            [this] { Spawn(this, CheckOnceTheRigIsWhole()); });
}

Task<> BackgroundSwitcher::CheckOnceTheRigIsWhole()
{
    // The event can come before the rig is complete, so the background is read only once the frame
    // has ended.
    co_await EndOfFrame();
    CheckAvailable();
}

void BackgroundSwitcher::CheckAvailable()
{
    const OrvelCameraManager* camera = CameraLoader::CurrentCameraManager();
    // No rig, or one with a transparent background, makes the panel unavailable.
    _available = camera && !camera->Background().IsTransparent();
    emit Changed();
}

void BackgroundSwitcher::ChangeBgColor(int id)
{
    if (const OrvelCameraManager* camera = CameraLoader::CurrentCameraManager())
        Spawn(camera, camera->Background().SwitchSpriteByIndex(id));
}

void BackgroundSwitcher::OnEnable()
{
    const OrvelCameraManager* camera = CameraLoader::CurrentCameraManager();
    if (!camera)
        return;
    for (int index = 0; ui::Toggle * toggle : Toggles()) {
        toggle->setSize(SWATCH_SIZE);
        // The active toggle is switched on before its signal is connected, so showing the present
        // state doesn't switch the background again. The index grows only in the capture below.
        if (index == camera->Background().ActiveSprite())
            toggle->SetIsOn(true);
        connect(toggle, &ui::Toggle::ValueChanged, this, [this, id = index++](bool isOn) {
            if (isOn)
                ChangeBgColor(id);
        });
    }
}

void BackgroundSwitcher::OnDisable()
{
    for (const ui::Toggle* toggle : Toggles())
        toggle->disconnect(this);
}

QVariantList BackgroundSwitcher::Swatches()
{
    QVariantList swatches;
    for (const Background& background : Backgrounds())
        swatches.append(QVariantMap{{"centre", background.centre}, {"edge", background.edge}});
    return swatches;
}

QList<ui::Toggle*> BackgroundSwitcher::Toggles() const
{
    QList<ui::Toggle*> toggles;
    for (QQuickItem* child : _toggleRow->childItems()) {
        // Other children of the row are skipped and take no index.
        if (auto* toggle = qobject_cast<ui::Toggle*>(child))
            toggles.append(toggle);
    }
    return toggles;
}

} // namespace movra::scene
