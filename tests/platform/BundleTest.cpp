#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/Async.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/StandIn.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

#include <QBuffer>
#include <QDirIterator>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const QByteArray MODEL =
    R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"Piston"}]})";

TEST(Catalog, HostileOnesAreRefusedByName)
{
    const QByteArray hash(32, 'a');
    const auto with = [](const QByteArray& primaryKey, const QByteArray& size) {
        return R"({"keys":{"k":[{"address":"https://a/b","primaryKey":")" + primaryKey + R"(","size":)" + size + "}]}}";
    };
    EXPECT_EQ(Catalog::Parse(with("my_model_" + hash + ".bundle", "5"), "").entries["k"][0].Name(), "my_model");

    const QByteArrayList texts = {"[]",
                                  R"({"keys":{"k":[]}})",
                                  R"({"keys":{"k":[7]}})",
                                  with("../x_" + hash + ".bundle", "5"),
                                  with(".._" + hash + ".bundle", "5"),
                                  with("x_zz.bundle", "5"),
                                  with("x_" + hash + ".bundle", "-1"),
                                  with("x_" + hash + ".bundle", "1e300")};
    for (const QByteArray& text : texts)
        EXPECT_THAT([&] { Catalog::Parse(text, "c.json"); }, ThrowsMessage<Error>(HasSubstr("c.json"))) << text.data();
}

/// The catalogs name a host that does not exist, so nothing is fetched but through the address hook.
class Bundles : public testing::Test, public TestWorld
{
protected:
    Bundles()
    {
        bundles.SetAddressHook([this](const BundleLocation& location) {
            return "https://" + server.Address() + "/public" + QUrl(location.address).path();
        });
    }

    BundleLocation Publish(const QString& key, const QByteArray& content)
    {
        const BundleLocation bundle = BundleLocation::For(key, content, "https://private.test");
        server.Put(bundle.primaryKey, content);
        catalog.entries[key] = {bundle};
        server.Put("catalog.json", catalog.Write());
        return bundle;
    }

    BundleSystem::Locator LoadCatalog() { return Await(bundles.LoadCatalog("https://private.test/catalog.json")); }
    qint64 Missing(const QString& key) const { return bundles.DownloadSize(bundles.Resolve(key).at(0)); }

    static bool HoldsNoFile()
    {
        return !QDirIterator(SystemPaths::DataRoot(), QDir::Files, QDirIterator::Subdirectories).hasNext();
    }

    StandIn server;
    Catalog catalog;
    BundleSystem bundles;
    AssetLoader assets{bundles, world, scenes};
};

TEST_F(Bundles, AssetsAreFetchedOnceAndThenComeFromTheCache)
{
    QBuffer picture;
    QImage(3, 2, QImage::Format_Mono).save(&picture, "PNG");
    Publish("engine", MODEL);
    Publish("picture", picture.data());
    const auto locator = LoadCatalog();
    EXPECT_TRUE(bundles.Resolve("").empty() && bundles.Resolve("other").empty());
    EXPECT_EQ(Missing("engine"), MODEL.size());

    std::vector<double> progress;
    auto alongside = bundles.Download("engine");
    const Node* model = Await(assets.InstantiateModel("engine", [&](double done) { progress.push_back(done); }));
    EXPECT_EQ(model->Name(), "engine");
    EXPECT_TRUE(std::ranges::is_sorted(progress) && progress.back() == 1);
    EXPECT_EQ(Missing("engine"), 0);
    EXPECT_EQ(Await(assets.LoadSprite("picture")).size(), QSize(3, 2));

    const Scene* location = Await(assets.LoadScene("engine"));
    EXPECT_EQ(world.RootsOf(*location).size(), 1U);
    EXPECT_EQ(server.Requests("engine_").size(), 1);

    bundles.RemoveCatalog(locator);
    EXPECT_THAT([&] { Await(assets.InstantiateModel("engine")); }, ThrowsMessage<Error>(HasSubstr("engine")));
}

TEST_F(Bundles, AFailedOrCancelledDownloadLeavesNothingBehind)
{
    Publish("engine", MODEL);
    LoadCatalog();
    for (const char* fault : {"status", "html", "empty", "cut", "drop"}) {
        server.Fault("engine_", fault, 403);
        EXPECT_THROW(Await(bundles.Download("engine")), RemoteFetchError) << fault;
        EXPECT_TRUE(RunUntil(HoldsNoFile)) << fault;
        server.ClearFaults();
    }

    server.Fault("engine_", "throttle", 20);
    CancellationSource source;
    const auto cancelOnceUnderWay = [&](qint64 received, qint64) {
        if (received > 0)
            source.Cancel();
    };
    EXPECT_THROW(Await(bundles.Download("engine", cancelOnceUnderWay, source.Token())), OperationCancelled);
    EXPECT_TRUE(HoldsNoFile());
    EXPECT_FALSE(QDir(bundles.Cache().Folder()).exists());
}

TEST_F(Bundles, ADamagedCopyIsWorthARetryButABadBundleIsNot)
{
    const BundleLocation engine = Publish("engine", MODEL);
    const BundleLocation bad = Publish("bad", "no model");
    LoadCatalog();
    Await(bundles.Download("engine"));
    WriteFile(bundles.Cache().PathOf(engine), MODEL.left(20));
    EXPECT_THROW(Await(assets.InstantiateModel("engine")), RemoteFetchError);
    bundles.ClearCache("engine");
    EXPECT_TRUE(Await(assets.InstantiateModel("engine")));

    try {
        Await(assets.InstantiateModel("bad"));
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_FALSE(dynamic_cast<const RemoteFetchError*>(&error));
        EXPECT_TRUE(error.Message().contains(bad.primaryKey));
    }
}

TEST_F(Bundles, AChangedCatalogCountsOnlyOnceItIsUpdated)
{
    Publish("engine", MODEL);
    LoadCatalog();
    EXPECT_TRUE(Await(bundles.CheckForCatalogUpdates()).empty());

    Publish("gearbox", MODEL);
    const auto changed = Await(bundles.CheckForCatalogUpdates());
    EXPECT_TRUE(bundles.Resolve("gearbox").empty());
    bundles.UpdateCatalogs(changed);
    EXPECT_EQ(bundles.Resolve("gearbox").size(), 1U);
}

} // namespace
} // namespace movra::test
