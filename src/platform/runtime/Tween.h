#pragma once

#include "platform/runtime/Task.h"

#include <QEasingCurve>

#include <concepts>

namespace movra {

enum class LoopKind { Restart, Yoyo };

/// A handle to a change over scene time. A tween plays from the next animation step, whether or not the handle is kept,
/// and ends silently with its owner. Tweens move in the order in which they were made. The default ease is out-quad.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// Calls `apply` each frame with the eased progress, 0 to 1.
    static Tween Run(const QObject* owner, Duration duration, std::function<void(double)> apply);

    /// Takes any value that can be subtracted, scaled and added from `from` to exactly `to`.
    template <class T, std::invocable<T> Setter>
    static Tween Between(const QObject* owner, T from, T to, Duration duration, Setter set)
    {
        return Run(owner, duration, [=](double t) mutable { set(t == 1 ? to : T(from + (to - from) * t)); });
    }

    /// The same from the value that `get` gives when the tween first moves.
    template <std::invocable Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(const QObject* owner, Getter get, Setter set, std::type_identity_t<T> to, Duration duration)
    {
        return Run(owner, duration, [=, from = std::optional<T>()](double t) mutable {
            if (!from)
                from = get();
            set(t == 1 ? to : T(*from + (to - *from) * t));
        });
    }

    /// Takes a number property of `owner` ("opacity", "scale", "x") to a value.
    static Tween Property(QObject* owner, const char* name, double to, Duration duration);

    /// An empty sequence, to be filled with `Append` and `Join`.
    static Tween Sequence(const QObject* owner);

    /// Kills every tween of `owner`.
    static void KillAll(const QObject* owner);

    /// Makes room ahead of time; more are always possible.
    static void Reserve(int tweens, int sequences);

    Tween SetEase(QEasingCurve ease) const;
    Tween SetDelay(Duration delay) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs after completion as well as inside `Kill`.
    Tween OnKill(std::function<void()> callback) const;

    /// Plays `tween` after everything in this sequence so far.
    Tween Append(const Tween& tween) const;
    /// Plays `tween` together with the one appended last.
    Tween Join(const Tween& tween) const;
    Tween AppendInterval(Duration interval) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsActive() const;
    void SetPaused(bool isPaused) const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end.
    void Complete() const;

    /// True when the tween completed, false when it was killed or lost its owner. Cancelling `ct` kills it at once.
    Task<bool> Finished(CancellationToken ct = {}) const;

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

    template <class Change> Tween With(Change change) const;
    Tween Insert(const Tween& tween, bool isJoined) const;

    std::shared_ptr<State> _state;
};

} // namespace movra
