#pragma once

namespace movra {
class SceneManager;
}

namespace movra::app {

/// Says how each scene is built: its composition roots, then its template.
void RegisterScenes(SceneManager& scenes);

} // namespace movra::app
