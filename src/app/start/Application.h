#pragma once

#include "platform/runtime/SceneManager.h"

namespace movra {
class Stage;
struct Machine;
} // namespace movra

namespace movra::app {

/// One run of Movra on a stage, from the boot scene, which loads with the next frame, until it is destroyed.
/// It leaves no state behind, so a test can start it again as a new process would.
class Application
{
public:
    Application(Stage& stage, const Machine& machine);
    ~Application();

    /// What lives as long as the process; the parent of the application-wide context.
    Context& Services() { return _services; }
    SceneManager& Scenes() { return _scenes; }

private:
    Context _services;
    SceneManager _scenes{_services};
};

} // namespace movra::app
