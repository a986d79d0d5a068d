#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "platform/stage/Widget.h"

namespace movra::core {

class ILocalSettings;
class PreSceneClose;
class SceneLoader;

/// The hidden spot that switches developer mode: by a double click, a tap with two fingers, or five clicks.
class DevModeStarter : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)

public:
    DevModeStarter();
    void Inject(SceneLoader& sceneLoader, PreSceneClose& preSceneClose, ILocalSettings& localSettings);

    /// Returns to the main menu, which then loads its courses anew.
    Task<> SetDevMode(bool isDevModeActive);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SceneLoader* _sceneLoader = nullptr;
    PreSceneClose* _preSceneClose = nullptr;
    ILocalSettings* _localSettings = nullptr;
    int _clickCounter = 0;
    bool _isDoubleClick = false;
};

/// Destroys its item unless developer mode is on.
class DeleteIfNoDevMode : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace movra::core
