#pragma once

#include "platform/runtime/CallbackList.h"
#include "platform/runtime/Duration.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <map>

namespace movra {

/// The process's heartbeat. It runs from a steady timer whether or not anything is drawn; tests call `Step` themselves.
/// A frame goes through the signals below in the order in which they are declared.
class FrameLoop : public QObject
{
    Q_OBJECT

public:
    static constexpr double FIXED_STEP = 0.02;

    static FrameLoop& Instance();

    void Start();
    void Stop();
    /// False while frames are stepped by hand.
    bool IsRunning() const { return _timer != nullptr; }
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Runs one frame that comes `elapsed` after the last one.
    void Step(Duration elapsed);

    /// Seconds on a clock at the start of this frame.
    double Time(Clock clock = Clock::Scene) const { return State(clock).time; }
    /// Seconds on a clock between the last frame and this one.
    double DeltaTime(Clock clock = Clock::Scene) const { return State(clock).delta; }
    qint64 FrameCount() const { return _frameCount; }

    /// One-time callbacks. The first two run after the ticks of a later frame.
    [[nodiscard]] Registration After(Duration delay, Clock clock, std::function<void()> callback);
    [[nodiscard]] Registration AtNextFrame(std::function<void()> callback);
    [[nodiscard]] Registration AtEndOfFrame(std::function<void()> callback);

signals:
    /// Requested scenes are loaded.
    void FrameBegan();
    /// Pointer and key events are delivered.
    void InputStep();
    /// New behaviours start. Comes again before the late step, for those made during the frame.
    void StartStep();
    /// Once for each `FIXED_STEP` of scene time that has passed.
    void FixedStep();
    void Ticked();
    /// Tweens and timelines move on.
    void AnimationStep();
    void LateStep();
    /// Objects given to `Destroy` are deleted.
    void DestroyStep();
    /// Nothing changes any more: the time to hand changes to the renderer.
    void FrameEnded();

private:
    struct ClockState
    {
        double time = 0;
        double delta = 0;
        std::multimap<double, Registration::weak_type> timers;
    };

    FrameLoop();

    const ClockState& State(Clock clock) const { return _clocks[static_cast<std::size_t>(clock)]; }
    ClockState& State(Clock clock) { return _clocks[static_cast<std::size_t>(clock)]; }
    std::vector<Registration::weak_type> AdvanceClocks(double elapsed);
    void Raise(void (FrameLoop::*phase)());

    std::array<ClockState, 2> _clocks;
    CallbackList _nextFrame;
    CallbackList _endOfFrame;
    std::unique_ptr<QTimer> _timer;
    QElapsedTimer _sinceLastFrame;
    double _fixedBacklog = 0;
    qint64 _frameCount = 0;
    int _targetFrameRate = 60;
    bool _isInFrame = false;
};

} // namespace movra
