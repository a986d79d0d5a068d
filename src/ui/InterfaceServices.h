#pragma once

#include "platform/runtime/Context.h"

namespace movra::ui {

/// Binds the services behind windows and controls. The context must know the `Stage`, the `IDevice` and the
/// `SceneLoader`.
void BindInterfaceServices(Context& context);

/// Binds only what the controls of the kit need, for a program without windows and scenes.
void BindControlServices(Context& context);

} // namespace movra::ui
