/*
 * Moves behaviours through one-way phases and calls their hooks so that a failure stays contained.
 * A change of phase, switch or carrier ends in `Refresh`, which alone decides whether a behaviour
 * runs and enters it in or takes it off the scheduler's list. The scheduler walks that list by
 * index on the frame loop's signals. Removal only nulls an entry, and the gaps close when the
 * frame ends, so hooks may enable, disable or destroy behaviours during a walk.
 */
#include "platform/runtime/Behaviour.h"

#include "platform/runtime/FrameLoop.h"

namespace movra {

/// Runs the per-frame steps of the running behaviours, in the order in which they were enabled.
class BehaviourScheduler
{
public:
    static BehaviourScheduler& Instance()
    {
        static auto* const instance = new BehaviourScheduler;
        return *instance;
    }

    void Add(Behaviour& behaviour)
    {
        behaviour._place = std::ssize(_running);
        _running.push_back(&behaviour);
        _hasNewcomers |= !behaviour._hasStarted;
    }

    /// Leaves a gap, since a step may be walking the list.
    void Remove(Behaviour& behaviour)
    {
        if (behaviour._place < 0)
            return;
        // The place becomes -1, so a second removal, such as the destructor's after `End`, does
        // nothing.
        _running[static_cast<std::size_t>(std::exchange(behaviour._place, -1))] = nullptr;
        _hasGaps = true;
    }

private:
    BehaviourScheduler()
    {
        FrameLoop* const loop = &FrameLoop::Instance();
        QObject::connect(loop, &FrameLoop::StartStep, loop, [this] { StartNewcomers(); });
        QObject::connect(loop, &FrameLoop::FixedStep, loop, [this] { Run(&Behaviour::FixedTick); });
        QObject::connect(loop, &FrameLoop::Ticked, loop, [this] { Run(&Behaviour::Tick); });
        QObject::connect(loop, &FrameLoop::LateStep, loop, [this] { Run(&Behaviour::LateTick); });
        QObject::connect(loop, &FrameLoop::FrameEnded, loop, [this] { CloseGaps(); });
    }

    void StartNewcomers()
    {
        if (!std::exchange(_hasNewcomers, false))
            return;
        // NOLINTNEXTLINE(modernize-loop-convert): a start step may add to the list.
        for (std::size_t i = 0; i < _running.size(); ++i) {
            Behaviour* const behaviour = _running[i];
            // Marked before the call: `Start` runs once in a lifetime, however often the behaviour
            // is enabled again, and a failed one is not retried.
            if (behaviour && !std::exchange(behaviour->_hasStarted, true))
                Guarded([behaviour] { behaviour->Start(); });
        }
    }

    void Run(void (Behaviour::*step)())
    {
        // The count is fixed up front, so a behaviour enabled by a step is not reached in this
        // pass.
        for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
            Behaviour* const behaviour = _running[i];
            if (behaviour && behaviour->_hasStarted)
                Guarded([behaviour, step] { (behaviour->*step)(); });
        }
    }

    void CloseGaps()
    {
        if (!std::exchange(_hasGaps, false))
            return;
        // [A, null, C] becomes [A, C] and C's place drops from 2 to 1; with the old place,
        // `Remove` would clear the wrong entry.
        std::erase(_running, nullptr);
        for (std::ptrdiff_t place = 0; Behaviour * behaviour : _running)
            behaviour->_place = place++;
    }

    std::vector<Behaviour*> _running;
    bool _hasNewcomers = false;
    bool _hasGaps = false;
};

Behaviour::~Behaviour()
{
    // Only leaves the list. The derived part is already gone, so `OnDisable` and `OnDestroy` need
    // an earlier `End`.
    BehaviourScheduler::Instance().Remove(*this);
}

void Behaviour::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    Refresh();
}

void Behaviour::SetCarrierActive(bool isActive)
{
    _isCarrierActive = isActive;
    Refresh();
}

void Behaviour::Begin(Context* context)
{
    BeginInject(context);
    BeginAwake();
    BeginEnable();
}

void Behaviour::BeginInject(Context* context)
{
    if (_phase != Phase::Made)
        return;
    // Without its services a behaviour must not run at all.
    const bool isInjected = !context || Guarded([&] { InjectFrom(*context); });
    // After a failed injection neither `Awake` nor `OnDestroy` will run.
    _phase = isInjected ? Phase::Injected : Phase::Ended;
}

void Behaviour::BeginAwake()
{
    if (_phase != Phase::Injected)
        return;
    // Set before the hook, so that an `End` called inside `Awake` still runs `OnDestroy` and
    // `BeginEnable` then does nothing.
    _phase = Phase::Awake;
    Guarded([this] { Awake(); });
}

void Behaviour::BeginEnable()
{
    if (_phase != Phase::Awake)
        return;
    _phase = Phase::Alive;
    Refresh();
}

void Behaviour::End()
{
    // Leaving `Alive` first makes `Refresh` run `OnDisable` ahead of `OnDestroy`; a second `End`
    // finds `Ended` and calls no hook.
    const Phase reached = std::exchange(_phase, Phase::Ended);
    Refresh();
    if (reached == Phase::Awake || reached == Phase::Alive)
        Guarded([this] { OnDestroy(); });
}

void Behaviour::Refresh()
{
    const bool shouldRun = _phase == Phase::Alive && _isEnabled && _isCarrierActive;
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        // Before the hook: if `OnEnable` disables the behaviour, the nested `Refresh` must find it
        // on the list to remove it.
        BehaviourScheduler::Instance().Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        BehaviourScheduler::Instance().Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

} // namespace movra
