#pragma once

namespace movra {
class Context;
}

// The composition roots: which class answers which contract, one file for each.

namespace movra::app {

/// What survives a soft restart.
struct ProcessInstaller
{
    static void InstallBindings(Context& context);
};

/// The long-lived services of the application-wide context.
struct GlobalServicesInstaller
{
    static void InstallBindings(Context& context);
};

/// The services of the application-wide context that stand behind the boot scene's interface.
struct UIServicesInstaller
{
    static void InstallBindings(Context& context);
};

struct MainMenuInstaller
{
    static void InstallBindings(Context& context);
};

} // namespace movra::app
