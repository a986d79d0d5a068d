#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

namespace movra {
class Context;
class Scene;
} // namespace movra

namespace movra::app {

/// The start-up sequence, from nothing to the main menu. It runs once for each load of the boot scene.
/// As the last of the composition roots it takes each service from the context when its step has come.
class Bootstrap : public QObject
{
public:
    explicit Bootstrap(Scene& bootScene);

    void Initialize() { Spawn(this, Run()); }
    /// Drives the sound system.
    void Tick();

    /// No start has got past the language choice yet.
    bool IsFirstStart() const;

private:
    Task<> Run();
    void PrepareProcess();
    void StartSound();
    Task<> PrepareLocalData();
    static Task<> ChooseMode(Task<bool> hasTitleData, Task<bool> firstConnectionAnswer);
    void NoteFirstStart();
    Task<> UpdateCatalogs();

    template <class Service> Service& Get() const;

    Context& _services;
};

} // namespace movra::app
