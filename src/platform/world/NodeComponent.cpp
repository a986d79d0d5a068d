/*
 * Derives whether a component is live from its own switch and its node's activity, and keeps the
 * world's list for its role in step.
 */
#include "platform/world/NodeComponent.h"

#include "platform/world/World.h"

namespace movra {

NodeComponent::NodeComponent(Role role) : _role(role) {}

NodeComponent::~NodeComponent()
{
    if (!_node)
        return;
    std::erase(_node->_components, this);
    if (_live)
        std::erase(GetWorld()._live[size_t(_role)], this);
}

World& NodeComponent::GetWorld() const
{
    return _node->GetWorld();
}

void NodeComponent::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RefreshLive();
}

void NodeComponent::RefreshLive()
{
    const bool live = _enabled && _node && _node->IsActiveInHierarchy();
    if (live == _live)
        return;
    // Stored before OnLiveChanged, so that a nested call sees the new state and does not report it
    // twice.
    _live = live;
    if (_role != Role::None) {
        auto& listed = GetWorld()._live[size_t(_role)];
        if (live)
            listed.push_back(this);
        else
            std::erase(listed, this);
    }
    OnLiveChanged();
}

} // namespace movra
