#pragma once

class QObject;
class QQmlContext;

namespace movra {

class Behaviour;
class Context;

/// Drives the behaviours that QML makes, also those of delegates and loaders, through their life cycle.
class TemplateLifeCycle
{
public:
    /// Holds back the behaviours made while it lives, and begins them together when it ends.
    class Batch
    {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    static void SetServices(QQmlContext& scope, Context& services);
    /// The services of the template that `object` came from; null when it came from none.
    static Context* ServicesOf(const QObject& object);

    /// To be called from `classBegin` and `componentComplete`.
    static void Declare(QObject& object, Behaviour& behaviour);
    static void Complete(QObject& object);
};

} // namespace movra
