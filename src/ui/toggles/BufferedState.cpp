/*
 * Hands a control's value on from one scene to the next. Start hooks the save to the start of a
 * scene load and spawns LoadState, which looks for a saved value after the first end of frame.
 * Derived classes choose the map and translate the control's state to and from an int.
 */
#include "ui/toggles/BufferedState.h"

#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Async.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

void BufferedState::Start()
{
    connect(_sceneLoader, &core::SceneLoader::OnSceneStartLoad, this, &BufferedState::BufferState);
    Spawn(this, LoadState());
}

Task<> BufferedState::LoadState()
{
    co_await EndOfFrame();
    // extract takes the entry out of the map, so one save is restored at most once. Without an
    // entry the control keeps its state, and Restored runs in both cases.
    if (const auto entry = Buffer().extract(_id))
        Guarded([&] { Restore(entry.mapped()); });
    Restored();
}

std::map<int, int>& ToggleBufferedState::Buffer() const
{
    // Static, so it outlives the components; each subclass has its own map, so a toggle and a
    // dropdown may use the same id.
    static std::map<int, int> bufferedState;
    return bufferedState;
}

int ToggleBufferedState::State() const
{
    return ItemAs<Toggle>(*this).IsOn();
}

void ToggleBufferedState::Restore(int state)
{
    ItemAs<Toggle>(*this).SetIsOn(state != 0);
}

void ToggleBufferedState::Start()
{
    // Must exist before the base Start spawns the restore, because Restored closes it.
    _loadingWindow = CreateLoadingWindow(*_windowFactory);
    BufferedState::Start();
}

void ToggleBufferedState::CloseLoadingWindow()
{
    if (const auto window = std::exchange(_loadingWindow, nullptr))
        window->Close();
}

std::map<int, int>& DropdownBufferedState::Buffer() const
{
    static std::map<int, int> bufferedState;
    return bufferedState;
}

int DropdownBufferedState::State() const
{
    return ItemAs<Dropdown>(*this).Value();
}

void DropdownBufferedState::Restore(int state)
{
    ItemAs<Dropdown>(*this).SetValue(state);
}

} // namespace movra::ui
