/*
 * Checks how a course's location and its text documents are loaded. The location test writes a
 * small glTF bundle and a catalog to disk, then loads an unknown, an unreachable and a present
 * location through one loader. The document test replaces the three providers with fakes whose
 * downloads stay pending until their promise is resolved, so it can look at the loader between the
 * steps.
 */
#include "content/books/ICourseDataProviders.h"
#include "platform/world/Collider.h"
#include "scene/loading/CourseContentLoader.h"
#include "scene/loading/LocationLoader.h"
#include "tests/platform/support/GltfBuilder.h"
#include "tests/scene/support/RigTest.h"

namespace movra::scene {
namespace {

using namespace test;

using LocationTest = RigTest;

TEST_F(LocationTest, BecomesTheActiveSceneAndKeepsOnlyItsCameraBounds)
{
    GltfBuilder file;
    file.Merge(R"({"scenes": [{"name": "Hall", "nodes": [0, 1]}], "nodes": [
        {"extras": {"colliders": [{"type": "box"}, {"type": "box"}]}},
        {"extras": {"cameraBounds": {"center": [0, 0, 0], "size": [9, 9, 9]}}}]})");
    // Both locations describe the same bytes, but only "hall" is written to disk; fetching "far"
    // has to fail. The catalog must be loaded before the loader can find either key.
    const BundleLocation hall = BundleLocation::For("hall", file.Bytes(), TempPath());
    const BundleLocation far = BundleLocation::For("far", file.Bytes(), "http://127.0.0.1:1");
    WriteFile(hall.address, file.Bytes());
    WriteFile(TempPath("catalog.json"), Catalog{{{"hall", {hall}}, {"far", {far}}}}.Write());
    Await(bundles.LoadCatalog(TempPath("catalog.json")));
    LocationLoader loader(bundles, assets, scenes, world);
    const auto load = [&](const QString& key) {
        return Await(loader.Load(std::make_shared<core::CourseData>(core::CourseData{.location = key}), {}));
    };

    // A key that the catalog lacks yields null, while a known location that cannot be fetched
    // throws. That one failing call logs its loading message twice.
    EXPECT_EQ(load("unknown"), nullptr);
    EXPECT_THROW(load("far"), RemoteFetchError);
    EXPECT_EQ(CountLogged("Loading custom location - far"), 2);

    const Scene* location = load("hall");
    EXPECT_EQ(location, scenes.Active());
    EXPECT_EQ(loader.PercentageValue(), 100);
    std::vector<bool> enabled;
    for (const Collider* collider : world.FindComponents<Collider>())
        enabled.push_back(collider->IsEnabled());
    // The first two entries are the box colliders of the first node, switched off by the load; the
    // third belongs to the camera bounds and stays on.
    EXPECT_EQ(enabled, (std::vector{false, false, true}));
}

// One promise answers for the whole document: until `download` is resolved it neither exists
// locally nor is up to date. `wasAskedFor` is set before the wait, which tells a pending request
// from one never made.
template <class Provider> struct FakeDocument : Provider
{
    Task<bool> IsLocalDataUpToDate(QString) override { co_return download.IsSettled(); }
    bool IsLocalDataExist(const QString&) override { return download.IsSettled(); }
    Task<> Download(QString) override
    {
        wasAskedFor = true;
        return download.Wait();
    }

    Promise<> download;
    bool wasAskedFor = false;
};

TEST(CourseContentLoader, DownloadsTheDocumentsOfTheListedModesWithoutWaitingForTheConfiguration)
{
    using namespace content;
    struct : FakeDocument<IObjectStructureDataProvider>
    {
        Task<std::shared_ptr<ObjectStructureData>> GetObjectStructureData(QString) override { co_return nullptr; }
    } structure;
    struct : FakeDocument<IInteractiveAnimationsDataProvider>
    {
        Task<std::shared_ptr<InteractiveAnimationsData>> GetInteractiveAnimationsData(QString) override
        {
            co_return nullptr;
        }
    } animations;
    struct : FakeDocument<IAdditionalConfigProvider>
    {
        Task<std::shared_ptr<AdditionalSceneConfig>> GetAdditionalSceneData(QString) override { co_return nullptr; }
    } configuration;
    CourseContentLoader loader(structure, animations, configuration);
    const auto course = std::make_shared<core::CourseData>(core::CourseData{.modes = {"2"}});

    // The task is kept rather than awaited, since it cannot finish before the test resolves the
    // animations. Mode "2" asks for animations and configuration but not for the structure.
    const Task<> download = loader.Download(course);
    EXPECT_TRUE(download.IsRunning() && configuration.wasAskedFor && !structure.wasAskedFor);
    animations.download.Resolve();
    EXPECT_TRUE(download.IsDone());
    EXPECT_TRUE(loader.IsTextDataDownloaded(*course));
    // Mode "1" needs the structure, whose promise is never resolved here, so adding it makes the
    // answer false.
    EXPECT_FALSE(loader.IsTextDataDownloaded({.modes = {"1", "2"}}));

    // Unlike the downloaded check above, the up-to-date check also counts the configuration, which
    // is still pending at this point.
    EXPECT_FALSE(Await(loader.IsTextDataUpToDate(course)));
    configuration.download.Resolve();
    EXPECT_TRUE(Await(loader.IsTextDataUpToDate(course)));
}

} // namespace
} // namespace movra::scene
