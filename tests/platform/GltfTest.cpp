/*
 * Builds glTF files in memory from a shared rich sample, or takes them from a folder of sample
 * models, and checks what the reader makes of them. Accepted files are instantiated under a fresh
 * node and examined as nodes, components, bounds and ray hits. Table tests change the JSON at
 * given places and expect a reason for refusal or a single warning. Refusal carries most of this:
 * it loads a file, puts the result to use and turns a thrown Error into text, so an empty string
 * means success.
 */
#include "platform/gltf/Gltf.h"
#include "platform/timeline/LegacyAnimation.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Collider.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/RichFile.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

#include <QDirIterator>

#include <gmock/gmock.h>

#include <random>

namespace movra::test {
namespace {

using testing::HasSubstr;

class GltfTest : public testing::Test, public TestWorld
{
protected:
    // The model is read before the node is made, so a file the reader refuses leaves no node
    // behind. The name "part.glb" is what Refusal later looks for in the error text.
    Node* Load(const QByteArray& bytes)
    {
        const ModelPtr model = ReadGltf(bytes, "part.glb");
        Node* root = world.CreateNode("vq1");
        Instantiate(*model, *root);
        return root;
    }

    /// Empty when the file loads and everything in it can be used.
    std::string Refusal(const QByteArray& bytes)
    {
        // Loading alone would miss data that fails only when used, so the timeline is evaluated,
        // drawn meshes become colliders and a ray is cast. Only Error counts as a refusal; an
        // exception of another type escapes and fails the test.
        try {
            // Owning the root here removes it before the next file is tried, so the cases of a
            // table do not pile up in one world.
            const std::unique_ptr<Node> root(Load(bytes));
            if (auto* player = root->GetComponent<TimelinePlayer>())
                player->Evaluate();
            for (Renderer* renderer : root->GetComponentsInChildren<Renderer>())
                renderer->GetNode()->AddComponent<MeshCollider>(renderer->DrawnMesh());
            world.RaycastAll({EncapsulateBounds(*root).Center()});
            return {};
        } catch (const Error& error) {
            // Checked here once for every refusal, so the tables need to list only the reason and
            // not the file name.
            EXPECT_THAT(error.what(), HasSubstr("part.glb"));
            return error.what();
        }
    }
};

TEST_F(GltfTest, NodesKeepNamesOrderAndVerticesWithZMirrored)
{
    Node* root = Load(RichFile().Bytes());
    QStringList paths;
    for (const Node* node : root->Subtree(Inactive::Include))
        paths << node->Path(root);
    // The root's own path is its name, while the paths of the nodes below it leave that name out.
    // Subtree yields a parent before its children.
    EXPECT_EQ(paths.join(' '), "vq1 node1 node1/Hidden node1/Panel Room Bone Skin");

    Node* panel = root->Find("Panel");
    const MeshPtr mesh = panel->GetComponent<MeshFilter>()->GetMesh();
    EXPECT_TRUE(Near(panel->Position(), {6, 4, 2}));
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->VertexCount(), 6);
    EXPECT_EQ(mesh->Vertex(1), Vec3(1, -1, 0));

    // Its parent turns it to face +X.
    EXPECT_TRUE(world.Raycast({{9, 4.5, 2}, -AxisRight}));
    // The ray starts behind the panel, which stands at x = 6, and passes through: the collider is
    // hit from its front only.
    EXPECT_FALSE(world.Raycast({{0, 4.5, 2}, AxisRight}));
}

TEST_F(GltfTest, ExtrasBecomeComponents)
{
    const QByteArray bytes = RichFile().Bytes();
    Node* root = Load(bytes);
    EXPECT_EQ(ReadGltf(bytes, "")->sceneName, "vl10");
    // Find passes over inactive nodes unless told otherwise, so this shows that Hidden is switched
    // off, not that it is absent; the path list of the test above contains it.
    EXPECT_FALSE(root->Find("Hidden"));
    EXPECT_EQ(root->GetComponentInChildren<CameraBounds>()->Bounds()->WorldBounds(), (Bounds{{-2, -2, -3}, {2, 2, 1}}));
    EXPECT_NEAR(world.Live<Light>().at(0)->settings.intensity, 10, 1e-3);
    EXPECT_EQ(world.Live<Environment>().at(0)->settings.ambient.g, 0.5F);
    EXPECT_EQ(world.Live<Environment>().at(0)->settings.sky.pixelColor(0, 0).rgb(), qRgb(0, 0, 255));
    EXPECT_EQ(root->GetComponentInChildren<MaterialAnimations>()->entries.at(0).parameters.mainOffsetAnimationSpeedX,
              0.5F);
    EXPECT_EQ(root->GetComponent<LegacyAnimation>()->Clip()->startTime, 1);

    const Material& belt = *root->GetComponentInChildren<Renderer>()->SharedMaterials().at(0);
    EXPECT_EQ(belt.color.a, 0.3F);
    EXPECT_EQ(belt.detailMap.tiling, Vec2(2, 1));
    EXPECT_EQ(belt.detailMap.image.pixelColor(1, 1), Qt::red);

    // Switching the hidden node on must not give the world a main camera.
    root->Find("Hidden", Inactive::Include)->SetActive(true);
    EXPECT_EQ(world.MainCamera(), nullptr);
}

TEST_F(GltfTest, ATrackMovesBonesAndTheSkinFollows)
{
    Node* root = Load(RichFile().Bytes());
    auto* player = root->GetComponent<TimelinePlayer>();
    // The track starts at 2 and the timeline lasts 4, so time 3 lies inside the track, one second
    // after its start. The bounds are read only after Evaluate has run for that time.
    EXPECT_EQ(player->FindTrack("explore")->start, 2);
    EXPECT_EQ(player->Duration(), 4);
    player->SetTime(3);
    player->Evaluate();
    EXPECT_TRUE(Near(root->GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds().Center(), {0, 1, -3}));
}

// In glTF the joints place a skinned mesh and the transform of its own node is ignored. The skin's
// node is at y = 40 and its bone at x = 3, so the right centre is (3, 0, 0); a collider that
// followed the node would be 40 units too high.
TEST_F(GltfTest, ASkinsColliderIsWhereItsBoneDrawsIt)
{
    GltfBuilder file;
    Json skinned = file.Square();
    // The attribute holds only the index of an accessor, so the vertex count is looked up there.
    // Joints and weights must have one element for each vertex.
    const int count = file.document["accessors"][skinned["attributes"]["POSITION"].get<int>()]["count"];
    std::vector<float> weights;
    // Each vertex gets four weights with all of the influence on the first. Four vertices, for
    // example, would give 16 floats, which AddAccessor takes as four elements of width 4.
    for (int i = 0; i < count; ++i)
        weights.insert(weights.end(), {1, 0, 0, 0});
    // Joint 0 is a position in the skin's joints list, not a node index; that list is [1], so it
    // means the node "Bone".
    skinned["attributes"]["JOINTS_0"] = file.AddAccessor(std::vector<float>(weights.size(), 0), 4);
    skinned["attributes"]["WEIGHTS_0"] = file.AddAccessor(weights, 4);
    // The braces decide the JSON: the outer pair is an array of one mesh, the next an object, and
    // {skinned} an array of one primitive.
    file.document["meshes"] = {{{"primitives", {skinned}}}};
    file.Merge(R"({"scenes": [{"nodes": [0, 1]}], "skins": [{"joints": [1]}], "nodes": [
        {"name": "Skin", "mesh": 0, "skin": 0, "translation": [0, 40, 0], "extras": {"colliders": [{"type": "mesh"}]}},
        {"name": "Bone", "translation": [3, 0, 0]}]})");
    const Node* skin = Load(file.Bytes())->Find("Skin");
    EXPECT_TRUE(Near(skin->GetComponent<SkinnedMeshRenderer>()->WorldBounds().Center(), {3, 0, 0}));
    EXPECT_TRUE(Near(skin->GetComponent<MeshCollider>()->WorldBounds().Center(), {3, 0, 0}));
}

TEST_F(GltfTest, HostileFilesAreRefusedWithTheReason)
{
    // Each case is a place, the JSON to put there and a part of the expected message. Some values
    // are wrong only beside the rest of the file: node 0 is already a child of node 1, so giving
    // it [1] closes a cycle, and a scene of [1, 0] reaches it twice. The offset 2147483647 is the
    // largest 32-bit int, so adding any length to it in that type would overflow. Two billion VEC3
    // elements at four bytes a component would need 24 GB, though the file itself stays small.
    const std::vector<std::array<const char*, 3>> cases{
        {"/asset/version", R"("1.0")", "glTF 1 is not supported; export glTF 2.0"},
        {"/asset/version", "1", "glTF 1 is not supported"},
        {"/asset/version", R"("3.0")", "asset.version names no version of glTF 2"},
        {"/buffers/1", R"({"byteLength": 4})", "buffers[1].uri is missing"},
        {"/extensionsRequired", R"(["KHR_draco_mesh_compression"])", "not supported"},
        {"/buffers/0/uri", R"("file:///etc/passwd")", "outside the file"},
        {"/images/0", R"({"uri": "../secret.png"})", "outside the file"},
        {"/images/0/bufferView", "0", "neither PNG nor JPEG"},
        {"/bufferViews/0/byteOffset", "2147483647", "does not fit its buffer"},
        {"/bufferViews/0/byteStride", "2147483647", "does not fit its buffer view"},
        {"/accessors/0/count", "7", "does not fit its buffer view"},
        {"/accessors/0/count", "-1", "out of range"},
        {"/accessors/0", R"({"type": "VEC3", "count": 2000000000})", "more memory"},
        {"/accessors/1/count", "5", "one element for each position"},
        {"/accessors/2/count", "0", "ascending times"},
        {"/accessors/3/count", "1", "does not match the times"},
        {"/accessors/1/sparse",
         R"({"count": 1, "indices": {"bufferView": 2, "componentType": 5125}, "values": {"bufferView": 1}})",
         "index out of range"},
        {"/meshes/0/primitives/0/material", "1", "out of range"},
        {"/nodes/0/children", "[1]", "cycle"},
        {"/nodes/3/children", "[3]", "cycle"},
        {"/nodes/3/children", "[0]", "two parents"},
        {"/nodes/0/translation", "[0, 1e300, 0]", "not a usable number"},
        {"/nodes/0/mesh", R"("0")", "not a usable number"},
        {"/scenes/0/nodes", "[1, 0]", "twice"},
        {"/skins/0/joints", "[6]", "out of range"},
    };
    for (const auto& [place, value, reason] : cases) {
        // A fresh copy for each case, so that a refusal comes from this one change and not from an
        // earlier one.
        GltfBuilder file = RichFile();
        // Indexing by a JSON pointer creates what is not there yet, which lets a case add a member
        // such as "sparse". The value is parsed, so "0" with its quotes arrives as a string and
        // not as a number.
        file.document[Json::json_pointer(place)] = ParseJson(value);
        EXPECT_THAT(Refusal(file.Bytes()), HasSubstr(reason)) << place << " = " << value;
    }

    QByteArray firstVersion = RichFile().Bytes();
    // A binary glTF starts with four bytes of magic, then a little-endian version. This changes
    // the container's version alone and leaves asset.version as it was.
    firstVersion[4] = 1;
    EXPECT_THAT(Refusal(firstVersion), HasSubstr("glTF 1 is not supported"));

    // JSON has no way to write NaN, so it can reach the reader only through the binary data of an
    // accessor.
    GltfBuilder notANumber = RichFile();
    notANumber.document["animations"][0]["samplers"][0]["input"] = notANumber.AddAccessor({0, NAN}, 1);
    EXPECT_THAT(Refusal(notANumber.Bytes()), HasSubstr("not finite"));

    GltfBuilder wildIndex = RichFile();
    // The accessor itself is well formed; only comparing its values with the number of vertices
    // can find the 6.
    wildIndex.document["meshes"][0]["primitives"][0]["indices"] = wildIndex.AddAccessor({0, 1, 6}, 1);
    EXPECT_THAT(Refusal(wildIndex.Bytes()), HasSubstr("index out of range"));

    // Each node is the parent of the one before it, so node 19999 stands on top of 20,000 levels.
    // There is no cycle, and only a limit on depth can refuse it.
    GltfBuilder chain;
    for (int i = 0; i < 20000; ++i)
        chain.document["nodes"].push_back({{"children", i == 0 ? Json::array() : Json{i - 1}}});
    EXPECT_THAT(Refusal(chain.Bytes()), HasSubstr("too deep"));
    // Here the nesting is in the JSON text, so parsing already has to end in an Error. Any reason
    // will do.
    EXPECT_NE(Refusal(QByteArray(100000, '[')), "");
}

TEST_F(GltfTest, WhatIsLeftOutOrDrawnOtherwiseIsNamed)
{
    struct Case
    {
        // Applied in order to one file. Some situations need several: a primitive stored only with
        // Draco needs the extension and also a position accessor without a buffer view.
        std::vector<std::pair<const char*, const char*>> changes;
        const char* warning;
    };
    const char* draco = "/meshes/0/primitives/0/extensions";
    const char* meshopt = "/bufferViews/0/extensions";
    // A compressed extension beside usable plain data costs only a warning that the plain data is
    // used. A material is named in the text by its name, or by its index when the name is empty,
    // as "material 0" shows.
    const std::vector<Case> cases{
        {{{"/meshes/0/primitives/1/mode", "0"}}, "meshes[0].primitives[1] draws points, which are left out"},
        {{{"/meshes/0/primitives/1/mode", "3"}}, "meshes[0].primitives[1] draws lines, which are left out"},
        {{{"/meshes/1/primitives/0/attributes", "{}"}}, "meshes[1].primitives[0] has no positions and is left out"},
        {{{"/meshes/0/primitives/1/targets", R"([{"POSITION": 0}])"}},
         "meshes[0] has morph targets, which are left out: its base shape is drawn"},
        {{{draco, R"({"KHR_draco_mesh_compression": {"bufferView": 2, "attributes": {"POSITION": 0}}})"}},
         "KHR_draco_mesh_compression is not supported; the uncompressed data is used"},
        {{{draco, R"({"KHR_draco_mesh_compression": {"bufferView": 2, "attributes": {"POSITION": 6}}})"},
          {"/meshes/0/primitives/0/attributes/POSITION", "6"},
          {"/accessors/6", R"({"componentType": 5126, "count": 6, "type": "VEC3"})"}},
         "meshes[0].primitives[0] is stored only with KHR_draco_mesh_compression, which is not supported, and is left "
         "out"},
        {{{meshopt, R"({"EXT_meshopt_compression": {"buffer": 0, "byteLength": 4, "count": 1, "byteStride": 4}})"}},
         "EXT_meshopt_compression is not supported; the uncompressed data is used"},
        {{{"/nodes/5/extensions", R"({"EXT_mesh_gpu_instancing": {"attributes": {"TRANSLATION": 3}}})"}},
         R"(node "Skin": instancing is not supported; 1 of 2 instances is drawn)"},
        {{{"/materials/0/extras/detailTexture/texCoord", "1"}},
         R"(material "Belt": map detailTexture uses texture coordinates 1; set 0 is used)"},
        {{{"/materials/0/extras/detailTexture/extensions/KHR_texture_transform/texCoord", "2"},
          {"/materials/0/name", R"("")"}},
         "material 0: map detailTexture uses texture coordinates 2; set 0 is used"},
        {{{"/scenes/0/nodes", "[1, 3, 4]"}}, "nodes[5] is not in the scene and is left out"},
        {{{"/extensionsUsed", R"(["KHR_materials_clearcoat", "KHR_texture_transform"])"}},
         "KHR_materials_clearcoat is not supported and is left out"},
    };
    // The unchanged file gives no warnings, so each one below is due to the changes of its case.
    EXPECT_THAT(ReadGltf(RichFile().Bytes(), "")->warnings, testing::IsEmpty());
    for (const Case& unsupported : cases) {
        GltfBuilder file = RichFile();
        for (const auto& [place, value] : unsupported.changes)
            file.document[Json::json_pointer(place)] = ParseJson(value);
        EXPECT_EQ(Refusal(file.Bytes()), "") << unsupported.warning;
        // ElementsAre compares the whole text and allows no second warning, which is stricter than
        // the substring match used for refusals.
        EXPECT_THAT(ReadGltf(file.Bytes(), "")->warnings, testing::ElementsAre(unsupported.warning));
    }

    // Data that exists only compressed cannot be drawn at all.
    GltfBuilder packed = RichFile();
    // The new buffer has no data, only the fallback mark. Its 96 bytes are the 24 elements of 4
    // bytes that the extension on the view below declares.
    packed.document["buffers"].push_back(
        ParseJson(R"({"byteLength": 96, "extensions": {"EXT_meshopt_compression": {"fallback": true}}})"));
    packed.document["bufferViews"][0]["buffer"] = 1;
    packed.document[Json::json_pointer(meshopt)] =
        ParseJson(R"({"EXT_meshopt_compression": {"buffer": 0, "byteLength": 4, "count": 24, "byteStride": 4}})");
    EXPECT_THAT(Refusal(packed.Bytes()),
                HasSubstr("bufferViews[0] is stored only with EXT_meshopt_compression, which is not supported"));
}

// Only the shortened files must be refused. For the other damage the result is ignored, since some
// changes are harmless; what counts is that the reader returns, and that an Error still names the
// file.
TEST_F(GltfTest, NoDamageCrashesTheReader)
{
    const GltfBuilder whole = RichFile();
    const QByteArray bytes = whole.Bytes();
    // The size stays below the full length, so something is always cut off. Steps of 7 let the
    // cuts fall at every offset within a four-byte word.
    for (qsizetype size = 0; size < bytes.size(); size += 7)
        EXPECT_NE(Refusal(bytes.left(size)), "");

    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int round = 0; round < 200; ++round) {
        QByteArray damaged = bytes;
        damaged[qsizetype(random()) % bytes.size()] = char(random());
        Refusal(damaged);
    }
    // Flattening gives a JSON pointer for each leaf. The result needs a variable of its own
    // because items() only refers to it.
    const Json leaves = whole.document.flatten();
    for (const auto& leaf : leaves.items()) {
        // Null, zero, a small number and one beyond every integer type take the place of each leaf
        // in turn, whatever its type was.
        for (const Json& value : {Json(), Json(0), Json(5), Json(1e30)}) {
            GltfBuilder file = whole;
            file.document[Json::json_pointer(leaf.key())] = value;
            Refusal(file.Bytes());
        }
    }
}

// Each model is tried as it is and again with its neighbouring files folded in. A name may
// therefore be listed twice, and one success is enough to count as loaded.
TEST_F(GltfTest, EveryTestModelLoadsOrIsRefused)
{
    QStringList loaded;
    for (QDirIterator files(GLTF_SAMPLES, {"*.gltf", "*.glb"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        QByteArray bytes = ReadFile(file.filePath());
        if (Refusal(bytes).empty())
            loaded << file.fileName();
        // Most keep their data beside them; with that folded in, the reader gets to what else is wrong.
        for (const QFileInfo& other : file.dir().entryInfoList({"*.bin", "*.png"})) {
            // The quotes are part of both the text sought and its replacement, so a file name that
            // is merely the end of a longer one is left alone.
            const QByteArray address = "\"data:;base64," + ReadFile(other.filePath()).toBase64() + '"';
            bytes.replace('"' + other.fileName().toUtf8() + '"', address);
        }
        if (Refusal(bytes).empty())
            loaded << file.fileName();
    }
    // The list of models that must load keeps a reader that refuses everything from passing.
    EXPECT_THAT(loaded, testing::IsSupersetOf({"2CylinderEngine.glb", "BoxTextured.glb", "BoxTextured.gltf",
                                               "simple_skin.gltf", "Mesh_PrimitiveMode_04.gltf"}));
    for (const char* malformed : {"IndexOutOfRange.gltf", "RecursiveNodes.gltf", "BoxWithInfinites.glb"})
        EXPECT_FALSE(loaded.contains(malformed)) << malformed;
}

} // namespace
} // namespace movra::test
