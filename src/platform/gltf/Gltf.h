#pragma once

#include "platform/gltf/ModelData.h"

#include <QByteArray>

namespace movra {

/// Reads a self-contained glTF 2 file, binary or text, on any thread. Throws an Error that names `fileName`.
ModelPtr ReadGltf(const QByteArray& bytes, const QString& fileName);

/// Builds the model's nodes below `root`, which gets its timeline player and environment. Main loop only.
void Instantiate(const ModelData& model, Node& root);

} // namespace movra
