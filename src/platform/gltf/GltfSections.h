#pragma once

#include "platform/gltf/GltfFile.h"
#include "platform/gltf/ModelData.h"

// The steps of ReadGltf, in the order they run; each fills its share of the model.
namespace movra {

/// The file's materials and, last, the one for primitives that name none; and the scene's ambient light and sky.
void ReadGltfLooks(GltfFile& file, const GltfValue& scene, ModelData& model);

void ReadGltfMeshes(GltfFile& file, ModelData& model);

/// Skins, nodes and roots; what comes out is a forest of bounded depth.
void ReadGltfNodes(GltfFile& file, const GltfValue& scene, ModelData& model);

void ReadGltfAnimations(GltfFile& file, ModelData& model);

} // namespace movra
