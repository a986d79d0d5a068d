#include "platform/gltf/Gltf.h"

#include "platform/gltf/GltfSections.h"
#include "platform/runtime/Error.h"

#include <QStringList>

namespace movra {

namespace {

void CheckRequiredExtensions(const GltfFile& file)
{
    static const QStringList supported{"KHR_lights_punctual", "KHR_texture_transform", "KHR_materials_unlit",
                                       "KHR_materials_emissive_strength", "KHR_mesh_quantization"};
    for (const GltfValue& extension : file["extensionsRequired"].Items()) {
        if (!supported.contains(extension.Text()))
            extension.Refuse("is not supported: " + extension.Text().left(80));
    }
}

ModelData ReadModel(const QByteArray& bytes)
{
    GltfFile file(bytes);
    CheckRequiredExtensions(file);
    const GltfValue scene = file["scene"] ? file.Follow(file["scene"], "scenes") : file["scenes"].At(0);

    ModelData model;
    model.sceneName = scene.Extras()["name"].Text(scene["name"].Text());
    model.playOnStart = scene.Extras()["playOnStart"].Flag();
    ReadGltfLooks(file, scene, model);
    ReadGltfMeshes(file, model);
    ReadGltfNodes(file, scene, model);
    ReadGltfAnimations(file, model);
    return model;
}

} // namespace

ModelPtr ReadGltf(const QByteArray& bytes, const QString& fileName)
{
    try {
        return std::make_shared<const ModelData>(ReadModel(bytes));
    } catch (const std::exception& error) {
        throw Error("Cannot read " + fileName + ": " + QString::fromUtf8(error.what()));
    }
}

} // namespace movra
