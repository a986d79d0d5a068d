/*
 * Builds one glTF document that combines a hierarchy, a skin, an animation, a light, a camera,
 * materials and extras, for tests of reading them. Geometry and picture go in first through the
 * builder; the JSON merged afterwards refers to them by index, so the order of the Add calls
 * matters.
 */
#include "tests/platform/support/RichFile.h"

#include <QImage>

namespace movra::test {

GltfBuilder RichFile()
{
    GltfBuilder file;
    const Json square = file.Square();
    // Accessors 2 and 3 are the times and positions of the two keys that the animation's sampler
    // names below.
    file.AddAccessor({2, 4}, 1);
    file.AddAccessor({0, 0, 0, 0, 2, 6}, 3);
    Json skinned = square;
    // Six vertices with four entries each. Every joint index is 0, the skin's only joint, and the
    // four weights of 0.25 add up to 1.
    skinned["attributes"]["JOINTS_0"] = file.AddAccessor(std::vector<float>(24, 0), 4);
    skinned["attributes"]["WEIGHTS_0"] = file.AddAccessor(std::vector<float>(24, 0.25F), 4);
    Json painted = square;
    painted["material"] = 0;
    // Mesh 0 has a painted and a plain primitive, mesh 1 the skinned one.
    file.document["meshes"] = {{{"primitives", {painted, square}}}, {{"primitives", {skinned}}}};
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    file.AddTexture(picture);
    // A merge replaces whole arrays but leaves keys it does not name, so the meshes, accessors and
    // textures from above stay. Node 1 holds nodes 2 and 0 as children, and its matrix combines a
    // scale of 2 with a quarter turn about Y.
    file.Merge(R"({
        "scenes": [{"name": "Scene", "nodes": [1, 3, 4, 5], "extras": {"name": "vl10", "ambient": [0.5, 0.5, 0.5], "sky": {"top": [0, 0, 1]}}}],
        "nodes": [
            {"name": "Panel", "mesh": 0, "translation": [1, 2, 3], "extras": {"colliders": [{"type": "mesh"}],
                "materialAnimations": [{"material": "Belt", "mainOffsetAnimationSpeedX": 0.5}]}},
            {"children": [2, 0], "matrix": [0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1]},
            {"name": "Hidden", "camera": 0, "extras": {"active": false}},
            {"name": "Room", "extras": {"cameraBounds": {"center": [0, 0, 1], "size": [4, 4, 4]}},
                "extensions": {"KHR_lights_punctual": {"light": 0}}},
            {"name": "Bone", "extras": "free text"},
            {"name": "Skin", "mesh": 1, "skin": 0}],
        "skins": [{"joints": [4]}],
        "cameras": [{"type": "perspective"}],
        "extensions": {"KHR_lights_punctual": {"lights": [{"type": "spot", "intensity": 31.4159}]}},
        "materials": [{"name": "Belt", "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0.3]},
            "extras": {"detailTexture": {"index": 0, "extensions": {"KHR_texture_transform": {"scale": [2, 1]}}}}}],
        "animations": [
            {"name": "explore", "channels": [{"sampler": 0, "target": {"node": 4, "path": "translation"}}],
                "samplers": [{"input": 2, "output": 3}]},
            {"extras": {"legacy": true, "end": 9, "startTime": 1}}]})");
    return file;
}

} // namespace movra::test
