/*
 * Runs the content tool as a user would: a folder "school" is written, packed into "package" and
 * installed into the data root, and the files are compared at each end. Model and Course are a
 * valid lesson in small, and most failure tests change one thing in them and expect a message that
 * names the file and the field. One test walks through a large set of glTF files and holds the
 * tool to what the application's own reader can open. The helpers before the tests write the
 * input, collect the output and judge the wording of refusals.
 */
#include "tests/content/support/ContentTool.h"
#include "platform/bundles/BundleCache.h"
#include "platform/gltf/Gltf.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Collider.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/TestEnvironment.h"
#include "tests/platform/support/TestWorld.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace movra::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Four nodes, the hub a triangle, and a timeline of 4 s. The buffer holds the times 0 and 4, two positions, then the
/// triangle's corners.
const QByteArray Model = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 2, 3]}],
    "nodes": [{"name": "Wheel", "children": [1]}, {"name": "Hub", "mesh": 0}, {"name": "Camera"}, {"name": "CameraTarget"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 2}}]}],
    "buffers": [{"byteLength": 68, "uri": "data:application/octet-stream;base64,AAAAAAAAgEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAACAPwAAAAA="}],
    "bufferViews": [{"buffer": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
                    {"buffer": 0, "byteOffset": 32, "byteLength": 36}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "animations": [{"name": "main", "samplers": [{"input": 0, "output": 1}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";

// Fits Model: both colliders name nodes of it, and the frame runs from 1 s for 3 s, to the very
// end of the 4 s timeline. The name "Hub" and the option "?" are plain texts that serve every
// language; the others give one text for each.
const Json Course = ParseJson(R"({"tq_id": "7", "name": {"en": "Wheel", "ru": "Колесо"}, "description": "It rolls.",
    "modes": ["1", "2"], "molecularLinks": [{"start": "Wheel", "end": "Hub", "type": 2}],
    "ObjectsStructure": [{"name": {"en": "Rim", "ru": "Обод"}, "collider": "Wheel"}, {"name": "Hub", "collider": "Hub"}],
    "InteractiveAnimations": [{"title": "Rolling", "animation_start": 1, "animation_time": 3}],
    "Questions": [{"processId": "0", "type": "question", "question": "Round?", "answer": {"en": "Yes", "ru": "Да"},
                   "options": [{"en": "Yes", "ru": "Да"}, "?"]}]})");

// Course 7 lies in folder 4, inside folder 3, inside library 1. These ids return in the paths and
// compound ids that the tests expect. Called again, it replaces the files of the earlier call.
void WriteContent(const Json& course = Course)
{
    WriteFile(TempPath("school/content.json"), R"({"languages": ["en", "ru"], "libraries": [{"id": 1, "name": "Ours",
        "folders": [{"id": 3, "name": "Machines", "folders": [{"id": 4, "name": "Simple", "courses": ["7"]}]}]}]})");
    WriteFile(TempPath("school/wheel/course.json"), WriteJson(course));
    WriteFile(TempPath("school/wheel/model.gltf"), Model);
}

// The second step reads what the first wrote, so a refusal while packing throws before anything is
// installed.
void PackAndInstall()
{
    RunContentTool({"pack", "school", "package"});
    RunContentTool({"install", "package"});
}

QString Local(const QString& path)
{
    return SystemPaths::DataRoot() + '/' + path;
}

/// One field of every entry of a document's list.
QStringList Column(const QString& file, const char* list, const char* field)
{
    QStringList column;
    for (const Json& entry : Field<Json>(ParseJson(ReadFile(file)), list))
        column.append(Field<QString>(entry, field));
    return column;
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        files.append(file.next());
    // A directory iterator promises no order, and callers compare or take the first.
    files.sort();
    return files;
}

/// Whether a refusal says why: it names an extension, glTF 1, a reference outside the file, or the member at fault.
bool NamesAReason(const QString& message)
{
    // Matches, for instance, ": meshes[0].primitives[0] draws": the member path must follow a
    // colon and a blank and be followed by a word. A file name that merely contains "meshes" is
    // therefore not taken for a reason.
    static const QRegularExpression reason(
        R"((KHR|EXT)_[A-Za-z_]+|glTF 1 is not supported|refers to something outside the file|)"
        R"(no node of its scene has a mesh|: (asset|scenes?|nodes|meshes|accessors|bufferViews|buffers|images|)"
        R"(textures|materials|samplers|skins|animations|cameras)(\[\d+\]|\.\w+)* \w)");
    return reason.match(message).hasMatch();
}

/// glTF 1 wrote its version as a text or a number, and had a binary header of its own.
bool IsGltf1(const QByteArray& bytes)
{
    // In a binary file the version follows the four letters as a little-endian number, so its
    // lowest byte is at index 4. The size is checked first because a file may end right after the
    // letters.
    if (bytes.startsWith("glTF"))
        return bytes.size() > 4 && bytes[4] == 1;
    try {
        const Json version = ParseJson(bytes).at(Json::json_pointer("/asset/version"));
        // Both 1.0 as a number and "1.0.1" as a text count as glTF 1. A missing version, one of
        // another type or a file that is not JSON throws and gives false.
        return version.is_number() ? version.get<double>() < 2 : version.get<std::string>().starts_with("1");
    } catch (const std::exception&) {
        return false;
    }
}

/// The glTF files of Debian's assimp-testmodels: samples, generated tests and deliberately broken files.
QStringList TestModels()
{
    QStringList files;
    for (QDirIterator file("/usr/share/assimp/models", {"*.gltf", "*.glb"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        files.append(file.next());
    // Sorted so that the index used for the folder names below belongs to the same model in every
    // run.
    files.sort();
    return files;
}

/// The file with what lies beside it folded in, as a file made whole as docs/content.md says would have it.
QByteArray FoldedIn(const QString& file)
{
    QByteArray bytes = ReadFile(file);
    for (const QFileInfo& other : QFileInfo(file).dir().entryInfoList({"*.bin", "*.png", "*.jpg"})) {
        const QByteArray address = "\"data:;base64," + ReadFile(other.filePath()).toBase64() + '"';
        // The quotes are part of the search, so a.bin is not replaced inside "data.bin"; a
        // reference written in another way than the bare file name stays as it is.
        bytes.replace('"' + other.fileName().toUtf8() + '"', address);
    }
    return bytes;
}

/// Opens the model as the application does and uses what it holds.
void Open(const QString& file)
{
    // Goes past reading: it builds the nodes, evaluates the timeline, gives each drawn mesh a
    // collider and casts a ray from the middle of the model. Broken data that the reader lets
    // through would show up in one of these steps.
    TestWorld scene;
    // Declared after scene, so the nodes are gone before the world they live in.
    const std::unique_ptr<Node> root(scene.world.CreateNode("vq1"));
    Instantiate(*ReadGltf(ReadFile(file), file), *root);
    // A model without animation has no player.
    if (auto* player = root->GetComponent<TimelinePlayer>())
        player->Evaluate();
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>())
        renderer->GetNode()->AddComponent<MeshCollider>(renderer->DrawnMesh());
    scene.world.RaycastAll({EncapsulateBounds(*root).Center()});
}

} // namespace

TEST(ContentTool, EveryTestModelOpensOrIsRefusedWithItsReason)
{
    const QStringList models = TestModels();
    // Without this an empty or missing folder would let the walk below pass with nothing tried.
    ASSERT_GE(models.size(), 50) << "assimp-testmodels is missing";
    int opened = 0;
    for (qsizetype i = 0; i < models.size(); ++i) {
        const QFileInfo model(models[i]);
        // Each model is tried alone, with its references leading nowhere, and once more with its
        // neighbours folded in. The second round is skipped when there is nothing to fold in,
        // since it would repeat the first.
        for (const bool whole : {false, true}) {
            if (whole && model.dir().entryList({"*.bin", "*.png", "*.jpg"}).isEmpty())
                continue;
            // Gives each try a folder of its own, such as walk/3whole/ for the fourth model folded
            // in, because the tool is pointed at the folder and must find one model there.
            const QString file = QString("walk/%1%2/%3").arg(i).arg(whole ? "whole" : "").arg(model.fileName());
            WriteFile(TempPath(file), whole ? FoldedIn(model.filePath()) : ReadFile(model.filePath()));
            try {
                RunContentTool({"check", QFileInfo(file).path()}, std::chrono::seconds(60));
            } catch (const Error& refusal) {
                const QString message = refusal.Message();
                // A crash or a run past the limit is no refusal, whatever the tool printed before it.
                EXPECT_FALSE(message.startsWith("movra-content ")) << qPrintable(model.filePath() + ": " + message);
                // A refusal has to name the file and a reason, and a model that is glTF 1 has to
                // be refused for just that.
                EXPECT_TRUE(message.contains(file) && NamesAReason(message)
                            && (message.contains("glTF 1") || !IsGltf1(ReadFile(model.filePath()))))
                    << qPrintable(model.filePath() + ": " + message);
                // Every one of them is complete, deliberately broken ones included.
                EXPECT_FALSE(message.contains("cut short")) << qPrintable(model.filePath() + ": " + message);
                continue;
            }
            // What the tool accepts, the application must be able to open; otherwise the check
            // would promise too much.
            EXPECT_NO_THROW(Open(TempPath(file))) << qPrintable(model.filePath());
            ++opened;
        }
    }
    // Keeps a tool that refuses everything from passing.
    EXPECT_GE(opened, 10);
}

TEST(ContentTool, WarnsOfWhatAModelLeavesOutAndRefusesOneThatDrawsNothing)
{
    WriteContent();
    Json model = ParseJson(Model);
    // Accessor 1 of Model has two entries, so the hub asks for two instances. The warning says
    // that 1 of 2 is drawn, and packing goes on.
    model["nodes"][1]["extensions"] = ParseJson(R"({"EXT_mesh_gpu_instancing": {"attributes": {"TRANSLATION": 1}}})");
    WriteFile(TempPath("school/wheel/model.gltf"), WriteJson(model));
    EXPECT_THAT(
        RunContentTool({"pack", "school", "package"}).toStdString(),
        HasSubstr(
            R"(school/wheel/model.gltf: warning: node "Hub": instancing is not supported; 1 of 2 instances is drawn)"));

    // Mode 1 means lines in glTF. It is the only primitive of the only mesh, so nothing is left to
    // draw and the warning turns into a refusal.
    model["meshes"][0]["primitives"][0]["mode"] = 1;
    WriteFile(TempPath("school/wheel/model.gltf"), WriteJson(model));
    const auto pack = [] { RunContentTool({"pack", "school", "package"}); };
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("school/wheel/model.gltf: nothing in it can be drawn: "
                                                     "meshes[0].primitives[0] draws lines, which are left out")));
}

TEST(ContentTool, NamesFileAndFieldOfEachMistake)
{
    // The value replaces what the JSON pointer in field leads to, or is added if there is nothing
    // yet, as with "/location". The message is what must follow the path of the course file.
    struct Case
    {
        const char* field;
        Json value;
        const char* message;
    };
    // The numbers come from Course: a start of 1 with a time of 4 ends at 5 s, past the timeline
    // of 4 s, and a single animation leaves frame 0 as the only valid one.
    const std::vector<Case> cases{
        {"/ObjectsStructure/1/collider", "Hub|Spoke", R"(ObjectsStructure[1].collider: the model has no node "Spoke")"},
        {"/ObjectsStructure/1/name", "Обод", "ObjectsStructure[1].name: an earlier part has this name"},
        {"/InteractiveAnimations/0/animation_time", 4,
         "InteractiveAnimations[0].animation_time: the frame ends at 5 s"},
        {"/Questions/0/answer/ru", "Нет", "Questions[0].answer: the answer must be exactly one of the options"},
        {"/Questions/0/processId", "1", "Questions[0].processId: the frames are numbered from 0 to 0"},
        {"/Questions/0/type", "bool", R"(Questions[0].options: the options must be "true" and "false")"},
        {"/name", {{"en", "Wheel"}}, R"(name: there is no text in "ru")"},
        {"/tq_id", "007", "tq_id: a whole number without leading zeros"},
        {"/tq_id", "8", "tq_id: no library of content.json holds this course"},
        {"/location", "hall", R"(location: the folder has no file "hall.glb")"},
        {"/modes", "1", "modes: a list was expected"},
    };
    for (const Case& mistake : cases) {
        // A fresh copy each time, so that a case holds its own mistake and none of the earlier
        // ones.
        Json course = Course;
        course[Json::json_pointer(mistake.field)] = mistake.value;
        WriteContent(course);
        const auto pack = [] { RunContentTool({"pack", "school", "package"}); };
        EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr(std::string("school/wheel/course.json: ") + mistake.message)));
    }
    // Not one of the refused runs may leave a package behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(TempPath("package")));

    // Puts the valid course back, so the model cut to 100 bytes is the only thing wrong.
    WriteContent();
    WriteFile(TempPath("school/wheel/model.gltf"), Model.left(100));
    const auto check = [] { RunContentTool({"check", "school"}); };
    EXPECT_THAT(check, ThrowsMessage<Error>(HasSubstr("school/wheel/model.gltf")));
}

TEST(ContentTool, PacksPlainModelsAndPicturesIntoBundlesAndACatalog)
{
    // There is no content.json and no course here: a model and a picture on their own are enough
    // for a package.
    WriteFile(TempPath("school/rooms/hall.gltf"), Model);
    QImage logo(2, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(TempPath("school/logo.png")));
    RunContentTool({"pack", "school", "package", "--store", "https://lessons.example.org"});
    RunContentTool({"install", "package"});

    // The catalog's group is the name of the packed folder, and its file name is not fixed, so the
    // folder is listed and must hold exactly one.
    const QStringList catalogs = FilesBelow(Local("Data/CachedCatalogs/BundlesAllCatalogs/school/StandaloneLinux64"));
    ASSERT_EQ(catalogs.size(), 1);
    const Catalog catalog = Catalog::Parse(ReadFile(catalogs.front()), "catalog");
    ASSERT_THAT(catalog.entries.keys(), ElementsAre("hall", "logo"));
    const BundleLocation hall = catalog.entries["hall"].front();
    // The address given with --store goes into the catalog, while the files themselves lie in the
    // package and, once installed, in the bundle cache.
    EXPECT_EQ(hall.address, "https://lessons.example.org/Bundles/" + hall.primaryKey);
    // The bundle of a plain model is the file itself, unchanged, in the package as well as in the
    // cache.
    EXPECT_EQ(ReadFile(TempPath("package/bucket/Bundles/" + hall.primaryKey)), Model);
    EXPECT_EQ(ReadFile(BundleCache(SystemPaths::DataRoot()).PathOf(hall)), Model);

    QFile::remove(TempPath("school/logo.png"));
    RunContentTool({"pack", "school", "package"});
    // The first run left a catalog and two bundles. Packing again must clear what is no longer
    // wanted, so that a catalog and the bundle of hall remain.
    EXPECT_EQ(FilesBelow(TempPath("package/bucket")).size(), 2);
}

TEST(ContentTool, PutsEachLanguageWhereStoreAndDataRootKeepIt)
{
    WriteContent();
    PackAndInstall();

    // Each pair is a key in the store and the place of the same file below the data root. The two
    // layouts differ, and the additional config uses the course id padded to twelve digits where
    // the others use 7.
    const std::vector<std::pair<QString, QString>> copies{
        {"Translated/AllCourses/ru.json", "Data/Books/ru.json"},
        {"Translated/LibrariesV2/1/ru.json", "Data/Libraries/1/ru.json"},
        {"Translated/ObjectsStructureCourses/7/ru.json", "Models/Units/7/Objects/ru.json"},
        {"Translated/InteractiveAnimationsCourses/7/ru.json", "Models/Units/7/Animations/ru.json"},
        {"AdditionalConfigs/000000000007.JSON", "Models/Units/000000000007/AdditionalConfig/000000000007.JSON"},
        {"AllCourses.json", "Data/Books/AllCourses.json"},
        {"ObjectsStructureCourses/7.json", "Models/Units/7/Objects/7.json"},
    };
    for (const auto& [key, local] : copies)
        EXPECT_EQ(ReadFile(TempPath("package/bucket/MovraBooks/" + key)), ReadFile(Local(local)));
    // "Rim" has a Russian text and is translated; "Hub" is a plain text and appears as it is in
    // each language.
    EXPECT_THAT(Column(Local("Models/Units/7/Objects/ru.json"), "ObjectsStructure", "name"),
                ElementsAre("Обод", "Hub"));
    EXPECT_THAT(Column(Local("Data/Books/en.json"), "Courses", "status"), ElementsAre("1"));
    // An item's compound id is the chain of ids above it without the library: course 7 in folder 4
    // in folder 3 gives "3.4.7", and the library itself has an empty one.
    EXPECT_THAT(Column(Local("Data/Libraries/1/en.json"), "LibraryItems", "compound_id"),
                ElementsAre("", "3.4.7", "3.4", "3"));
}

TEST(ContentTool, RenewsWhatItInstalledAndLeavesWhatTheUserHas)
{
    // Both lists exist before the first install: one holds another course, the other holds course
    // 7 from elsewhere.
    WriteFile(Local("Data/Books/en.json"), R"({"Courses": [{"tq_id": "5", "name": "Theirs"}]})");
    WriteFile(Local("Data/Books/ru.json"), R"({"Courses": [{"tq_id": "7", "name": "Downloaded"}]})");
    WriteContent();
    WriteFile(TempPath("school/wheel/Lesson.mvr"), "{}");
    PackAndInstall();
    // Changed after the first install, so the file no longer matches what the tool put there and
    // has to be left alone by the second.
    WriteFile(Local("Models/Units/7/Objects/ru.json"), "edited");
    // Succeeds only if the first install brought the lesson. Since the user has deleted it, the
    // second must not bring it back.
    ASSERT_TRUE(QFile::remove(SystemPaths::Documents() + "/Movra/Lesson.mvr"));

    Json revised = Course;
    // A plain text replaces the two translations, so the new name would apply to the Russian list
    // as well if the tool were free to change it.
    revised["name"] = "Cartwheel";
    revised["ObjectsStructure"][1]["name"] = "Nave";
    WriteContent(revised);
    PackAndInstall();

    // The course installed earlier is renewed in place, next to the user's own, instead of being
    // added a second time.
    EXPECT_THAT(Column(Local("Data/Books/en.json"), "Courses", "name"), ElementsAre("Theirs", "Cartwheel"));
    // This entry was there before the tool came, so neither install replaces it.
    EXPECT_THAT(Column(Local("Data/Books/ru.json"), "Courses", "name"), ElementsAre("Downloaded"));
    EXPECT_THAT(Column(Local("Models/Units/7/Objects/en.json"), "ObjectsStructure", "name"),
                ElementsAre("Rim", "Nave"));
    EXPECT_EQ(ReadFile(Local("Models/Units/7/Objects/ru.json")), "edited");
    EXPECT_FALSE(QFile::exists(SystemPaths::Documents() + "/Movra/Lesson.mvr"));
}

TEST(ContentTool, RefusesAPackageThatWouldWriteOutsideTheDataRoot)
{
    // The file to copy does exist, so the target is what the tool must object to.
    WriteFile(TempPath("package/note"), "text");
    WriteFile(TempPath("package/package.json"),
              R"({"files": [{"path": "note", "kind": "plain", "target": "../note"}]})");
    EXPECT_THROW(RunContentTool({"install", "package"}), Error);
    // The refusal has to come before the write, not after it.
    EXPECT_FALSE(QFile::exists(Local("../note")));
}

} // namespace movra::test
