#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/world/Node.h"

namespace movra {

/// A component of a node with the life cycle of a Behaviour. It takes its collaborators through its constructor.
class NodeBehaviour : public NodeComponent, public Behaviour
{
    Q_OBJECT

public:
    using NodeComponent::IsEnabled;
    using NodeComponent::SetEnabled;

private:
    void OnAttached() final
    {
        SetCarrierActive(false);
        Begin();
    }

    void OnLiveChanged() final { SetCarrierActive(IsLive()); }
};

} // namespace movra
