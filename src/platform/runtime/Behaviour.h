#pragma once

#include "platform/runtime/Context.h"

#include <cstddef>

/// In a class that derives from `Behaviour`: its `Inject` method is called with the services that it takes by
/// reference. A base class's `Inject` is called as well, first. Put it beside Q_OBJECT; `Base` is the direct base
/// class.
#define MOVRA_INJECT(Base)                                                                                             \
protected:                                                                                                             \
    void InjectFrom(::movra::Context& context) override                                                                \
    {                                                                                                                  \
        Base::InjectFrom(context);                                                                                     \
        context.Call(*this, &std::remove_pointer_t<decltype(this)>::Inject);                                           \
    }                                                                                                                  \
                                                                                                                       \
private:

namespace movra {

/// The life cycle shared by widgets, interface components and components of scene nodes:
/// inject, `Awake`, `OnEnable`, `Start` before the first frame, `Tick`, `LateTick`, `OnDisable`, `OnDestroy`.
/// `Awake` runs at creation even for a hidden object; the rest runs while it is enabled and its object is active.
/// A failure in any step is logged and goes no further.
class Behaviour
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    /// Switches this behaviour alone, leaving its object as it is.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Begins the life cycle of a behaviour made in C++. Without a context nothing is injected.
    void Begin(Context* context = nullptr);

    /// Ends it; `Destroy` does this for everything below the object it is given.
    void End();

    /// The three steps of `Begin`, for a maker of several behaviours that refer to each other.
    void BeginInject(Context* context);
    void BeginAwake();
    void BeginEnable();

    /// Tells the behaviour whether the object that carries it is active.
    void SetCarrierActive(bool isActive);

protected:
    virtual void InjectFrom(Context&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class BehaviourScheduler;
    enum class Phase { Made, Injected, Awake, Alive, Ended };

    void Refresh();

    Phase _phase = Phase::Made;
    std::ptrdiff_t _place = -1;
    bool _isEnabled = true;
    bool _isCarrierActive = true;
    bool _isRunning = false;
    bool _hasStarted = false;
};

} // namespace movra
