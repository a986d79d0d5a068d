#pragma once

#include <vector>

namespace movra {
class Node;
}

namespace movra::core::MeshCombiner {

/// For authoring content: merges the meshes of `meshFilters` into one on `combiner`, with a sub-mesh for each distinct
/// material, and destroys those nodes. A node whose mesh and materials don't fit together is logged and adds nothing.
void Combine(Node& combiner, const std::vector<Node*>& meshFilters);

} // namespace movra::core::MeshCombiner
