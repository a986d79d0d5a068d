/*
 * Drives the process in frames: a timer measures the time since the last one and calls Step, which
 * moves both clocks on and then raises the phase signals in a fixed order, with one-time callbacks
 * run between them. Next-frame callbacks and due timers are collected before the first signal, so
 * one registered during a frame waits for a later one. Exceptions from slots and timers are
 * logged, and the frame goes on.
 */
#include "platform/runtime/FrameLoop.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra {

namespace {

// A stall of 1 s moves scene time by 1/3 s. From an empty backlog that makes 16 fixed steps of
// 0.02 s and leaves about 0.013 s for later frames.
constexpr double MAX_SCENE_DELTA = 1.0 / 3;

// Sums of frame times fall a hair short of the delay they add up to.
constexpr double TIME_TOLERANCE = 1e-7;

} // namespace

FrameLoop::FrameLoop() = default;

FrameLoop& FrameLoop::Instance()
{
    // Never destroyed, so that static objects may still use it while the process ends.
    static auto* const instance = new FrameLoop;
    return *instance;
}

void FrameLoop::Start()
{
    _timer = std::make_unique<QTimer>();
    _timer->setTimerType(Qt::PreciseTimer);
    connect(_timer.get(), &QTimer::timeout, this, [this] {
        const std::chrono::nanoseconds elapsed(_sinceLastFrame.nsecsElapsed());
        // Restarted before the frame runs, so that the time the frame takes counts towards the
        // next one.
        _sinceLastFrame.start();
        Step(elapsed);
    });
    _sinceLastFrame.start();
    _timer->start(1000 / _targetFrameRate);
}

void FrameLoop::Stop()
{
    _timer.reset();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    // Keeps the interval between 1 and 1000 ms: a rate above 1000 would round it down to 0, and a
    // rate of 0 would divide by zero. 60 gives 16 ms.
    _targetFrameRate = std::clamp(framesPerSecond, 1, 1000);
    if (_timer)
        _timer->setInterval(1000 / _targetFrameRate);
}

void FrameLoop::Step(Duration elapsed)
{
    // A nested event loop inside a frame must not start another.
    if (std::exchange(_isInFrame, true))
        return;

    ++_frameCount;
    CallbackList waiting = std::exchange(_nextFrame, {});
    const auto dueTimers = AdvanceClocks(elapsed.seconds);

    Raise(&FrameLoop::FrameBegan);
    Raise(&FrameLoop::InputStep);
    Raise(&FrameLoop::StartStep);
    for (_fixedBacklog += DeltaTime(); _fixedBacklog >= FIXED_STEP - TIME_TOLERANCE; _fixedBacklog -= FIXED_STEP)
        Raise(&FrameLoop::FixedStep);
    Raise(&FrameLoop::Ticked);
    waiting.RunAll();
    // Held weakly: a timer whose registration was dropped, even earlier in this frame, is skipped.
    for (const auto& timer : dueTimers) {
        if (const Registration callback = timer.lock())
            Guarded(*callback);
    }
    Raise(&FrameLoop::AnimationStep);
    Raise(&FrameLoop::StartStep);
    Raise(&FrameLoop::LateStep);
    _endOfFrame.RunAll();
    Raise(&FrameLoop::DestroyStep);
    Raise(&FrameLoop::FrameEnded);

    _isInFrame = false;
}

std::vector<Registration::weak_type> FrameLoop::AdvanceClocks(double elapsed)
{
    State(Clock::Real).delta = elapsed;
    State(Clock::Scene).delta = std::min(elapsed, MAX_SCENE_DELTA);

    std::vector<Registration::weak_type> due;
    for (ClockState& clock : _clocks) {
        clock.time += clock.delta;
        const auto end = clock.timers.upper_bound(clock.time + TIME_TOLERANCE);
        for (auto timer = clock.timers.begin(); timer != end; timer = clock.timers.erase(timer))
            due.push_back(timer->second);
    }
    return due;
}

void FrameLoop::Raise(void (FrameLoop::*phase)())
{
    Guarded([&] { emit(this->*phase)(); });
}

Registration FrameLoop::After(Duration delay, Clock clock, std::function<void()> callback)
{
    auto registration = std::make_shared<std::function<void()>>(std::move(callback));
    State(clock).timers.emplace(Time(clock) + std::max(0.0, delay.seconds), registration);
    return registration;
}

Registration FrameLoop::AtNextFrame(std::function<void()> callback)
{
    return _nextFrame.Add(std::move(callback));
}

Registration FrameLoop::AtEndOfFrame(std::function<void()> callback)
{
    return _endOfFrame.Add(std::move(callback));
}

} // namespace movra
