#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

namespace movra {
class Node;
}

namespace movra::study {

/// One way of moving all parts apart and back. A cancelled move stops where it is and ends without an error.
class IAutoAssemblyService : public QObject
{
    Q_OBJECT

public:
    using Event = void (IAutoAssemblyService::*)();

    virtual Task<> Init(Node* model) = 0;
    virtual Task<> Assemble(CancellationToken token) = 0;
    virtual Task<> Disassemble(CancellationToken token) = 0;

    static Event GetAssemblyStartEvent() { return &IAutoAssemblyService::AssemblyStartEvent; }
    static Event GetAssemblyEndtEvent() { return &IAutoAssemblyService::AssemblyEndEvent; }

signals:
    void AssemblyStartEvent();
    void AssemblyEndEvent();
};

} // namespace movra::study
