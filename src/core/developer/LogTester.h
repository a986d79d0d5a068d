#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::core {

class Console;

/// A load test of the console, which writes the frame rates that it measures to "Logs/Tests/Last test.txt" in the
/// working folder. While it is active it also logs on the keys Q, W, E, R, A, S, D and X: keep it out of ordinary
/// scenes.
class LogTester : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(bool running MEMBER _isRunning NOTIFY Changed)

public:
    void Inject(Console& console) { _console = &console; }

    Q_INVOKABLE void BeginTest();

protected:
    void Tick() override;

private:
    Task<> Run();
    /// Both give the mean frame rate of their phase.
    Task<double> MeasureFor(double seconds);
    Task<double> MeasureWhileLogging();
    void LogRandomMessage();

    Console* _console = nullptr;
    bool _isRunning = false;
    int _eIndex = 1;
};

} // namespace movra::core
