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

/// What every mode scene needs to load its course. It comes after the mode's own installer, and so is disposed first.
struct CourseServicesInstaller
{
    static void InstallBindings(Context& context);
};

/// What the two modes with selectable parts share. It comes after their starter, which so still hears the assembler's
/// last events.
struct PartServicesInstaller
{
    static void InstallBindings(Context& context);
};

struct ObjectStructureModeInstaller
{
    static void InstallBindings(Context& context);
};

struct InteractiveAnimationsModeInstaller
{
    static void InstallBindings(Context& context);
};

struct SlidesModeInstaller
{
    static void InstallBindings(Context& context);
};

struct MainMenuInstaller
{
    static void InstallBindings(Context& context);
};

} // namespace movra::app
