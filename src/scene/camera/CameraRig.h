#pragma once

#include "scene/camera/SpriteSwitcher.h"

namespace movra {
class PointerRouter;
}

namespace movra::scene {

class OrvelCameraManager;

/// Builds the camera rig in the active scene; the manager sits on its root.
/// Presentation files hash the paths of the rig's nodes, so their names must stay as they are.
OrvelCameraManager& CreateCameraRig(World& world, PointerRouter& router, SpriteSwitcher::Loader loadBackground);

} // namespace movra::scene
