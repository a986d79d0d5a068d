#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "ui/loading/LoadingWindow.h"

#include <QPointer>

#include <map>

namespace movra::core {
class SceneLoader;
}

namespace movra::ui {

/// Carries a control's state into the next scene that has a control with the same `bufferId`. Kept in memory only.
class BufferedState : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Component)
    Q_PROPERTY(int bufferId MEMBER _id)

public:
    void Inject(core::SceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

protected:
    virtual std::map<int, int>& Buffer() const = 0;
    virtual int State() const = 0;
    virtual void Restore(int state) = 0;
    virtual void Restored() {}

    void Start() override;

private:
    void BufferState() { Buffer()[_id] = State(); }
    Task<> LoadState();

    core::SceneLoader* _sceneLoader = nullptr;
    int _id = 0;
};

/// For a toggle. A loading window hides the frame in which its dependants catch up.
class ToggleBufferedState : public BufferedState
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(BufferedState)

public:
    void Inject(WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

protected:
    std::map<int, int>& Buffer() const override;
    int State() const override;
    void Restore(int state) override;
    void Restored() override { CloseLoadingWindow(); }

    void Start() override;
    void OnDisable() override { CloseLoadingWindow(); }

private:
    void CloseLoadingWindow();

    WindowFactory* _windowFactory = nullptr;
    QPointer<LoadingWindow> _loadingWindow;
};

/// For a dropdown.
class DropdownBufferedState : public BufferedState
{
    Q_OBJECT
    QML_ELEMENT

protected:
    std::map<int, int>& Buffer() const override;
    int State() const override;
    void Restore(int state) override;
};

} // namespace movra::ui
