#pragma once

#include <vector>

namespace movra {
class Node;
}

namespace movra::scene::OutlineSwitcher {

/// Gives each node an outline that is off: green where the node shows, red where it is hidden.
void InitializeOutlinables(const std::vector<Node*>& objects);
/// Switches the outlines on and below the nodes.
void SetOutlineEnabled(const std::vector<Node*>& objects, bool enabled);

} // namespace movra::scene::OutlineSwitcher
