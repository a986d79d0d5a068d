/*
 * Queues behaviours as QML declares them, marks them complete, and starts them in groups: all are
 * injected, then all awake, then all enabled. A group starts when the last open batch ends or,
 * with none open, when QML signals completion. QML's destruction signal stops the object's work
 * and ends its behaviour.
 */
#include "platform/stage/TemplateLifeCycle.h"

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ownership.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace movra {

namespace {

constexpr const char* SERVICES_PROPERTY = "services";

struct Declared
{
    // Becomes null with the object; `behaviour` may be used only while it is not.
    QPointer<QObject> object;
    Behaviour* behaviour;
    bool isComplete = false;
};

std::vector<Declared> declared;
int openBatches = 0;

bool IsAncestor(const QObject* ancestor, const QObject* object)
{
    while (object && object != ancestor)
        object = object->parent();
    return object != nullptr;
}

/// Takes the complete behaviours, in declared order but each after those inside it.
std::vector<Declared> TakeComplete()
{
    std::vector<Declared> ordered;
    // The chain of ancestors still waiting for what is inside them. For A, then b and c inside A,
    // b moves out when c arrives, and the result is b, c, A.
    std::vector<Declared> enclosing;
    for (Declared& entry : std::exchange(declared, {})) {
        if (!entry.object)
            continue;
        if (!entry.isComplete) {
            // Still being made, so it waits in the queue for a later call.
            declared.push_back(std::move(entry));
            continue;
        }
        for (; !enclosing.empty() && !IsAncestor(enclosing.back().object, entry.object); enclosing.pop_back())
            ordered.push_back(enclosing.back());
        enclosing.push_back(std::move(entry));
    }
    ordered.insert(ordered.end(), enclosing.rbegin(), enclosing.rend());
    return ordered;
}

void BeginComplete()
{
    if (openBatches > 0 || declared.empty())
        return;
    // Taken off the queue first, so behaviours made by the steps below form groups of their own.
    const std::vector<Declared> entries = TakeComplete();
    for (const Declared& entry : entries) {
        if (entry.object)
            entry.behaviour->BeginInject(TemplateLifeCycle::ServicesOf(*entry.object));
    }
    for (const auto step : {&Behaviour::BeginAwake, &Behaviour::BeginEnable}) {
        for (const Declared& entry : entries) {
            // An earlier call in this group may have destroyed the object.
            if (entry.object)
                (entry.behaviour->*step)();
        }
    }
}

/// Hears the two signals of QML's attached `Component`, whose class is private and can be connected by name only.
class Listener : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void Completed() { BeginComplete(); }

    // QML announces this before any destructor runs, so the behaviour is still whole.
    void Destructing()
    {
        StopWork(parent());
        if (auto* behaviour = dynamic_cast<Behaviour*>(parent()))
            behaviour->End();
    }
};

} // namespace

TemplateLifeCycle::Batch::Batch()
{
    ++openBatches;
}

TemplateLifeCycle::Batch::~Batch()
{
    // Lowered first, or BeginComplete would still see this batch as open.
    --openBatches;
    BeginComplete();
}

void TemplateLifeCycle::SetServices(QQmlContext& scope, Context& services)
{
    scope.setProperty(SERVICES_PROPERTY, QVariant::fromValue(static_cast<void*>(&services)));
}

Context* TemplateLifeCycle::ServicesOf(const QObject& object)
{
    // From the inside out, so a nested template's own services win over those around it.
    for (const QQmlContext* scope = qmlContext(&object); scope; scope = scope->parentContext()) {
        if (void* services = scope->property(SERVICES_PROPERTY).value<void*>())
            return static_cast<Context*>(services);
    }
    return nullptr;
}

void TemplateLifeCycle::Declare(QObject& object, Behaviour& behaviour)
{
    declared.push_back({&object, &behaviour});
    const QObject* const attached = qmlAttachedPropertiesObject<QQmlComponent>(&object);
    // A child of the object, so parent() in Destructing is that object.
    const auto* const listener = new Listener(&object);
    QObject::connect(attached, SIGNAL(completed()), listener, SLOT(Completed()));
    QObject::connect(attached, SIGNAL(destruction()), listener, SLOT(Destructing()));
}

void TemplateLifeCycle::Complete(QObject& object)
{
    const auto entry = std::find_if(declared.rbegin(), declared.rend(),
                                    [&](const Declared& candidate) { return candidate.object == &object; });
    if (entry != declared.rend())
        entry->isComplete = true;
}

} // namespace movra

#include "TemplateLifeCycle.moc"
