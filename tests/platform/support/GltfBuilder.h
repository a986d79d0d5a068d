#pragma once

#include "platform/json/Json.h"

class QImage;

namespace movra::test {

/// Debian's assimp-testmodels, and the engine among them.
inline const QString GLTF_SAMPLES = "/usr/share/assimp/models/glTF2";
inline const QString ENGINE_MODEL = GLTF_SAMPLES + "/2CylinderEngine-glTF-Binary/2CylinderEngine.glb";

/// Puts a small binary glTF file together. Each `Add` gives the index of what it added.
class GltfBuilder
{
public:
    /// Elements of `width` floats each.
    int AddAccessor(const std::vector<float>& numbers, int width);
    int AddTexture(const QImage& picture);

    /// A primitive: the square from -1 to 1 in x and y that faces +Z, a picture on it upright.
    Json Square();

    /// Merges a JSON text into the document.
    void Merge(const char* text) { document.merge_patch(ParseJson(text)); }

    QByteArray Bytes() const;

    Json document{{"asset", {{"version", "2.0"}}}, {"buffers", {{{"byteLength", 0}}}}};

private:
    int Append(const char* list, Json element);
    int AddView(const QByteArray& bytes);

    QByteArray _buffer;
};

} // namespace movra::test
