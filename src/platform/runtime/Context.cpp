/*
 * Makes services on demand and owns them. A request climbs from this context through its parents
 * to the nearest binding; a shared service is made and kept there, a transient one is kept for its
 * consumer. A service joins `_services` only after its collaborators, so deleting from the back
 * removes a consumer before what was made for it.
 */
#include "platform/runtime/Context.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"

#include <QScopedValueRollback>

namespace movra {

namespace {

QString Readable(std::string_view contract)
{
    // A name ending in `T = movra::SceneLoader]` gives `movra::SceneLoader`.
    return QString::fromUtf8(contract.data(), std::ssize(contract)).section("T = ", 1).chopped(1);
}

} // namespace

Context::Context(Context* parent) : _parent(parent) {}

Context::~Context()
{
    Dispose();
    StopWork();
    while (!_services.empty()) {
        // Taken off the list before it is destroyed at the end of the pass, so its destructor
        // never sees itself there.
        const Held newest = std::move(_services.back());
        _services.pop_back();
    }
}

void Context::Build()
{
    for (Binding& binding : _bindings) {
        if (binding.isEager)
            Shared(binding);
    }
}

void Context::Start()
{
    Build();
    _ticker = std::make_unique<QObject>();
    for (Binding& binding : _bindings) {
        // A hook makes its service here even when the binding is not eager.
        if (binding.initialize)
            Guarded([&] { binding.initialize(Shared(binding)); });
        if (binding.tick) {
            QObject::connect(&FrameLoop::Instance(), &FrameLoop::Ticked, _ticker.get(),
                             [tick = binding.tick, service = Shared(binding)] { Guarded([&] { tick(service); }); });
        }
    }
}

void Context::Dispose()
{
    if (std::exchange(_isDisposed, true))
        return;
    // Deleting the receiver disconnects all ticks, so none reaches a disposed service.
    _ticker.reset();
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        if (binding->dispose && binding->instance)
            Guarded([&] { binding->dispose(binding->instance); });
    }
}

void Context::StopWork()
{
    for (std::size_t i = _services.size(); i-- > 0;)
        EndTree(_services[i].asQObject);
}

bool Context::Knows(std::string_view contract) const
{
    return _answers.contains(contract) || (_parent && _parent->Knows(contract));
}

void* Context::Resolve(std::string_view contract)
{
    // A service that is being made keeps what it needs anew, wherever that is bound.
    Context& keeper = _keeper ? *_keeper : *this;
    for (Context* context = this; context; context = context->_parent) {
        const auto answer = context->_answers.find(contract);
        if (answer == context->_answers.end())
            continue;
        const auto [binding, cast] = answer->second;
        // If A needs B and B needs A, the second request for A ends here instead of recursing
        // forever.
        if (binding->isBeingMade)
            throw Error("The service " + Readable(contract) + " depends on itself");
        return cast(binding->isTransient ? context->Create(*binding, keeper) : context->Shared(*binding));
    }
    throw Error("No service is bound for " + Readable(contract));
}

void* Context::Create(Binding& binding, Context& keeper)
{
    // Both values are restored even when `make` throws, so a later request can try again.
    const QScopedValueRollback making(binding.isBeingMade, true);
    const QScopedValueRollback keeping(_keeper, &keeper);
    Held service = binding.make(*this);
    return keeper._services.emplace_back(std::move(service)).object.get();
}

void* Context::Shared(Binding& binding)
{
    if (!binding.instance)
        binding.instance = Create(binding, *this);
    return binding.instance;
}

} // namespace movra
