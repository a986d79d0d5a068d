/*
 * Turns the bytes of a glTF file into immutable model data by running the section readers over one
 * shared GltfFile, and rethrows standard exceptions as an Error that names the file.
 */
#include "platform/gltf/Gltf.h"

#include "platform/gltf/GltfSections.h"
#include "platform/runtime/Error.h"

namespace movra {

namespace {

ModelData ReadModel(const QByteArray& bytes)
{
    GltfFile file(bytes);
    const GltfValue scene = file["scene"] ? file.Follow(file["scene"], "scenes") : file["scenes"].At(0);

    ModelData model;
    model.sceneName = scene.Extras()["name"].Text(scene["name"].Text());
    model.playOnStart = scene.Extras()["playOnStart"].Flag();
    // Looks come before meshes: the mesh reader looks up materials in the model, including the
    // fallback that is last.
    ReadGltfLooks(file, scene, model);
    ReadGltfMeshes(file, model);
    ReadGltfNodes(file, scene, model);
    ReadGltfAnimations(file, model);
    model.warnings = file.Warnings();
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
