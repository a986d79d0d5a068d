/*
 * Moves tweens once per animation step: the list of playing tweens is advanced, and each turns its
 * elapsed time into a round and a progress, eases it and hands it to its function. A sequence is
 * the same kind of state with steps, which it seeks itself, so they leave the playing list.
 * Callbacks can kill or extend a tween in the middle of a step, so the code copies what it calls
 * and checks again that the tween is active before going on.
 */
#include "platform/runtime/Tween.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"

#include <QVariant>

#include <cmath>

namespace movra {

struct Tween::State : Work, std::enable_shared_from_this<State>
{
    struct Step
    {
        std::shared_ptr<State> tween;
        double start = 0;
        bool hasEnded = false;
    };

    // The delay counts once, not per round, and a loop count below 1, FOREVER included, counts as
    // one round: delay 0.5, duration 2 and 3 loops give 6.5.
    double Length() const { return delay + duration * std::max(loops, 1); }

    /// Shows the moment `time` after the tween's start; true once that is its end.
    bool Seek(double time)
    {
        const bool isAtEnd = loops != FOREVER && time >= Length() - 1e-7;
        if (time < delay && !isAtEnd)
            return false;

        // With delay 1, duration 2 and time 4.5 this is 1.75: round 1, three quarters through,
        // which Yoyo shows as 0.25. At the end, the last round counts as fully played instead of
        // one more round starting at 0.
        const double rounds = duration > 0 ? (time - delay) / duration : 0;
        const int round = isAtEnd ? std::max(loops, 1) - 1 : static_cast<int>(rounds);
        const double forward = isAtEnd || duration <= 0 ? 1 : rounds - round;
        if (round != currentRound)
            BeginRound(round);
        Show(IsBackwards(round) ? 1 - forward : forward);
        Call(onUpdate);
        return isAtEnd;
    }

    bool IsBackwards(int round) const { return loopKind == LoopKind::Yoyo && round % 2 == 1; }

    void BeginRound(int round)
    {
        // Steps are brought to the end of the round being left before their marks are cleared.
        // Show reads currentRound, so this must come before it changes.
        if (!steps.empty() && !IsBackwards(currentRound))
            Show(1);
        currentRound = round;
        for (Step& step : steps)
            step.hasEnded = false;
    }

    void Show(double progress)
    {
        // The local pointer keeps the function alive if it kills this tween. Exactly 0 and 1
        // bypass the curve, so setters that test for 1 land on their target.
        if (const auto function = apply; function && isActive)
            (*function)(progress <= 0 || progress >= 1 ? progress : ease.valueForProgress(progress));

        const double time = ease.valueForProgress(progress) * duration;
        // A callback may append steps or end the tween, which empties the list; hence the index,
        // the copy of the step and the repeated check.
        for (std::size_t i = 0; i < steps.size() && isActive; ++i) {
            const Step step = steps[i];
            // A step that has ended rests for the remainder of a forward round, but in a backward
            // one it must still be moved back.
            if (time < step.start - 1e-7 || !step.tween->isActive || (step.hasEnded && !IsBackwards(currentRound)))
                continue;
            // Here isActive is tested before steps[i] is touched, since ending clears the list.
            // The step's tween is not ended, as later rounds play it again.
            if (step.tween->Seek(time - step.start) && isActive && !std::exchange(steps[i].hasEnded, true))
                step.tween->Call(step.tween->onComplete);
        }
    }

    // Taken by value, so the callback outlives its own call even if it makes Release clear the
    // field.
    void Call(std::function<void()> callback) const
    {
        if (callback && isActive)
            callback();
    }

    void End(bool isComplete)
    {
        if (!isActive)
            return;
        const auto self = shared_from_this();
        // Callbacks are saved and the state released before they run, so one that kills this tween
        // again finds it inactive. The promise settles after both.
        const auto completed = isComplete ? onComplete : nullptr;
        const auto killed = onKill;
        Release();
        if (completed)
            Guarded(completed);
        if (killed)
            Guarded(killed);
        finished.Resolve(isComplete);
    }

    void Abandon() override
    {
        if (!isActive)
            return;
        // A waiter with another owner goes on, but not in the middle of a destruction.
        QMetaObject::invokeMethod(
            &FrameLoop::Instance(), [promise = finished] { promise.Resolve(false); }, Qt::QueuedConnection);
        Release();
    }

    /// Lets go of everything that the callbacks captured, which may include a handle to this tween.
    void Release()
    {
        const auto self = shared_from_this();
        isActive = false;
        ReleaseWork(owner, this);
        for (const Step& step : std::exchange(steps, {}))
            step.tween->Abandon();
        apply.reset();
        onUpdate = onComplete = onKill = nullptr;
    }

    const QObject* owner = nullptr;
    // Shared instead of copied for a call, because the function may keep state of its own, such as
    // the start value that To reads once.
    std::shared_ptr<std::function<void(double)>> apply;
    std::function<void()> onUpdate, onComplete, onKill;
    std::vector<Step> steps;
    Promise<bool> finished;
    QEasingCurve ease = QEasingCurve::OutQuad;
    LoopKind loopKind = LoopKind::Restart;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    int currentRound = 0;
    bool isActive = true;
    bool isPaused = false;
    bool isInSequence = false;
};

namespace {

using TweenList = std::vector<std::shared_ptr<Tween::State>>;

void Advance(TweenList& playing)
{
    const double delta = FrameLoop::Instance().DeltaTime();
    // The count is taken beforehand, so tweens made by callbacks first move in the next step; the
    // copied pointer survives a growing list.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        const auto tween = playing[i];
        if (!tween->isActive || tween->isPaused || tween->isInSequence)
            continue;
        tween->elapsed += delta;
        bool isAtEnd = false;
        const bool hasMoved = Guarded([&] { isAtEnd = tween->Seek(tween->elapsed); });
        if (isAtEnd || !hasMoved)
            tween->End(isAtEnd);
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->isActive || tween->isInSequence; });
}

TweenList& Playing()
{
    static auto* const playing = [] {
        auto* const list = new TweenList;
        FrameLoop& loop = FrameLoop::Instance();
        QObject::connect(&loop, &FrameLoop::AnimationStep, &loop, [list] { Advance(*list); });
        return list;
    }();
    return *playing;
}

Task<bool> WaitForEnd(Tween tween, Promise<bool> finished, CancellationToken ct)
{
    const Registration killer = ct.Register([tween] { tween.Kill(); });
    co_return co_await finished.Wait(ct);
}

} // namespace

template <class Change> Tween Tween::With(Change change) const
{
    if (IsActive())
        change(*_state);
    return *this;
}

Tween Tween::Run(const QObject* owner, Duration duration, std::function<void(double)> apply)
{
    auto state = std::make_shared<State>();
    state->owner = owner;
    state->duration = std::max(0.0, duration.seconds);
    // Show tests the pointer alone, so an empty function must leave it null.
    if (apply)
        state->apply = std::make_shared<std::function<void(double)>>(std::move(apply));
    Playing().push_back(state);
    AdoptWork(owner, state);
    return Tween(std::move(state));
}

Tween Tween::Property(QObject* owner, const char* name, double to, Duration duration)
{
    const QByteArray property(name);
    return To(
        owner, [=] { return owner->property(property).toDouble(); },
        [=](double value) { owner->setProperty(property, value); }, to, duration);
}

Tween Tween::Sequence(const QObject* owner)
{
    // Show eases a sequence's time as a whole; the default out-quad would be three quarters
    // through the steps at half time.
    return Run(owner, 0, nullptr).SetEase(QEasingCurve::Linear);
}

void Tween::KillAll(const QObject* owner)
{
    for (const auto& work : WorkOf(owner)) {
        if (auto* tween = dynamic_cast<State*>(work.get()))
            tween->End(false);
    }
}

void Tween::Reserve(int tweens, int sequences)
{
    Playing().reserve(static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences));
}

Tween Tween::SetEase(QEasingCurve ease) const
{
    return With([&](State& state) { state.ease = std::move(ease); });
}

Tween Tween::SetDelay(Duration delay) const
{
    return With([&](State& state) { state.delay = delay.seconds; });
}

Tween Tween::SetLoops(int count, LoopKind kind) const
{
    return With([&](State& state) {
        state.loops = count;
        state.loopKind = kind;
    });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const
{
    return With([&](State& state) { state.onKill = std::move(callback); });
}

// The length of `tween` is read here once, so its delay and loops must be set before. Appending 1
// s, joining 2 s and appending 0.5 s gives starts 0, 0 and 2 and a duration of 2.5.
Tween Tween::Insert(const Tween& tween, bool isJoined) const
{
    if (!tween.IsActive())
        return *this;
    return With([&](State& state) {
        if (!isJoined)
            state.lastAppendedAt = state.duration;
        tween._state->isInSequence = true;
        state.steps.push_back({tween._state, state.lastAppendedAt});
        state.duration = std::max(state.duration, state.lastAppendedAt + tween._state->Length());
    });
}

Tween Tween::Append(const Tween& tween) const
{
    return Insert(tween, false);
}

Tween Tween::Join(const Tween& tween) const
{
    return Insert(tween, true);
}

Tween Tween::AppendInterval(Duration interval) const
{
    return With([&](State& state) { Append(Run(state.owner, interval, nullptr)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    // A step of no length whose completion is the callback, so it takes its turn among the steps
    // and may run again in later rounds.
    return With([&](State& state) { Append(Run(state.owner, 0, nullptr).OnComplete(std::move(callback))); });
}

bool Tween::IsActive() const
{
    return _state && _state->isActive;
}

void Tween::SetPaused(bool isPaused) const
{
    With([&](State& state) { state.isPaused = isPaused; });
}

void Tween::Kill() const
{
    // The local copy keeps the state while End releases callbacks that may hold this very handle.
    if (const auto state = _state)
        state->End(false);
}

void Tween::Complete() const
{
    if (const auto state = _state; IsActive()) {
        // An endless tween has no end to seek, so it is cut to one round.
        state->loops = std::max(state->loops, 1);
        state->Seek(state->Length());
        state->End(true);
    }
}

Task<bool> Tween::Finished(CancellationToken ct) const
{
    const Promise<bool> finished = _state ? _state->finished : Promise<bool>();
    if (!_state)
        finished.Resolve(false);
    return WaitForEnd(*this, finished, std::move(ct));
}

} // namespace movra
