#pragma once

#include "platform/runtime/Error.h"

#include <QObject>

#include <functional>
#include <list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace movra {

template <class Impl> class Binder;

/// The services of the process, the application or one scene. A composition root fills it:
///
///     context.Bind<SceneLoader>();
///     context.Bind<IVoiceoverManager, VoiceoverManager>().Disposed();
///
/// A service is made when it is first needed, by its constructor with the fewest parameters, all of which are
/// references to other services. What a context does not know it asks of its parent. Services are deleted newest first.
/// Only composition roots and the makers of views talk to a context.
class Context
{
public:
    explicit Context(Context* parent = nullptr);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// Answers `Contract` with one shared `Impl`.
    template <class Contract, class Impl = Contract> Binder<Impl> Bind()
    {
        return BindFactory<Contract>([](Context& context) { return context.Make<Impl>(); });
    }

    /// The same with a function from `Context&` to a `std::unique_ptr`, for a service that needs more than services.
    template <class Contract, class Factory> auto BindFactory(Factory factory)
    {
        using Impl = typename std::invoke_result_t<Factory, Context&>::element_type;
        Binding& binding = _bindings.emplace_back();
        binding.make = [factory](Context& context) { return Held(std::shared_ptr<Impl>(factory(context))); };
        return Binder<Impl>(*this, binding).template Also<Contract>();
    }

    /// Answers `Contract` with an object that somebody else keeps alive.
    template <class Contract> Binder<Contract> BindInstance(Contract& instance)
    {
        Binding& binding = _bindings.emplace_back();
        binding.instance = &instance;
        return Binder<Contract>(*this, binding).template Also<Contract>();
    }

    /// Throws when no binding answers.
    template <class Contract> Contract& Get() { return *static_cast<Contract*>(Resolve(NameOf<Contract>())); }

    template <class Contract> bool Has() const { return Knows(NameOf<Contract>()); }

    /// A new object that gets its constructor's collaborators from this context.
    template <class T, class... Arguments> std::unique_ptr<T> Make()
    {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::unique_ptr<T>(new T{Arguments{this}...});
        } else {
            static_assert(sizeof...(Arguments) < 20, "No constructor takes only references to services");
            return Make<T, Arguments..., Collaborator<T>>();
        }
    }

    /// Calls a method with the services that it takes by reference.
    template <class T, class Base, class... Services> void Call(T& object, void (Base::*method)(Services&...))
    {
        (object.*method)(Get<std::remove_const_t<Services>>()...);
    }

    /// Makes the eager services.
    void Build();
    /// Builds, runs the `Initialize` hooks in binding order and begins to tick.
    void Start();
    /// Stops ticking and runs the `Dispose` hooks of the services that were made, last bound first.
    void Dispose();
    /// Abandons the tasks and tweens of every service.
    void StopWork();

private:
    template <class Impl> friend class Binder;

    struct Held
    {
        template <class T> explicit Held(std::shared_ptr<T> made) : object(made)
        {
            if constexpr (std::is_base_of_v<QObject, T>)
                asQObject = made.get();
        }

        std::shared_ptr<void> object;
        QObject* asQObject = nullptr;
    };

    struct Binding
    {
        std::function<Held(Context&)> make;
        void (*initialize)(void*) = nullptr;
        void (*tick)(void*) = nullptr;
        void (*dispose)(void*) = nullptr;
        void* instance = nullptr;
        bool isTransient = false;
        bool isEager = false;
        bool isBeingMade = false;
    };

    struct Answer
    {
        Binding* binding;
        void* (*cast)(void*);
    };

    /// Turns into whichever service a constructor of `Made` asks for.
    template <class Made> struct Collaborator
    {
        template <class T, class = std::enable_if_t<std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Made>>>
        operator T&() const
        {
            return context->Get<std::remove_cv_t<T>>();
        }

        Context* context;
    };

    // Unlike typeid this works for a type that is only declared, and it reads well in an error.
    template <class T> static std::string_view NameOf() { return __PRETTY_FUNCTION__; }

    bool Knows(std::string_view contract) const;
    void* Resolve(std::string_view contract);
    void* Create(Binding& binding, Context& keeper);
    void* Shared(Binding& binding);

    Context* _parent;
    std::list<Binding> _bindings;
    std::unordered_map<std::string_view, Answer> _answers;
    std::vector<Held> _services;
    std::unique_ptr<QObject> _ticker;
    /// While a service of this context is being made: the context that keeps it.
    Context* _keeper = nullptr;
    bool _isDisposed = false;
};

/// The options of one binding. A hook calls the service's method of the same name.
template <class Impl> class Binder
{
public:
    Binder(Context& context, Context::Binding& binding) : _context(context), _binding(binding) {}

    /// Answers one more contract with the same service. A later binding of a contract replaces an earlier one.
    template <class Contract> Binder Also()
    {
        const auto cast = [](void* service) -> void* { return static_cast<Contract*>(static_cast<Impl*>(service)); };
        _context._answers.insert_or_assign(Context::NameOf<Contract>(), Context::Answer{&_binding, cast});
        return *this;
    }

    /// A new one for each consumer, kept by the consumer's context, as are the transients that it needs in turn.
    Binder Transient() { return Set(_binding.isTransient, true); }
    Binder Eager() { return Set(_binding.isEager, true); }

    Binder Initialized()
    {
        return Set(_binding.initialize, [](void* service) { static_cast<Impl*>(service)->Initialize(); });
    }

    Binder Ticked()
    {
        return Set(_binding.tick, [](void* service) { static_cast<Impl*>(service)->Tick(); });
    }

    Binder Disposed()
    {
        return Set(_binding.dispose, [](void* service) { static_cast<Impl*>(service)->Dispose(); });
    }

private:
    template <class Option> Binder Set(Option& option, std::type_identity_t<Option> value)
    {
        option = value;
        return *this;
    }

    Context& _context;
    Context::Binding& _binding;
};

} // namespace movra
