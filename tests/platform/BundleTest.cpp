#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/Async.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/StandIn.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

#include <QBuffer>
#include <QDirIterator>
#include <QSysInfo>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A minimal glTF text: one scene with one named node and no mesh.
const QByteArray MODEL =
    R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"Piston"}]})";

TEST(Catalog, ABadEntryLeavesOutItsWholeKeyAndTheOthersLoad)
{
    // Has the form of a hash but belongs to no content: parsing looks at the form alone.
    const QByteArray hash(32, 'a');
    const QByteArray good = R"({"address":"https://a/b","primaryKey":"my_model_)" + hash + R"(.bundle","size":5})";
    // The size goes in without quotes, as raw JSON, so a case can hold a number such as 1e300.
    const auto entry = [&](const QByteArray& primaryKey, const QByteArray& size, const QByteArray& address) {
        return R"({"address":")" + address + R"(","primaryKey":")" + primaryKey + R"(","size":)" + size + "}";
    };
    const auto bundle = [&](const QByteArray& name) { return name + "_" + hash + ".bundle"; };
    const struct
    {
        // The text for key "k", and the start of the reason after "c.json: key ". In the fourth
        // case bundle 0 is valid and bundle 1 has size 0: the reason names bundle 1, and the whole
        // key is still left out. Names with `..` are refused like those with a malformed hash.
        QByteArray bundles;
        const char* reason;
    } cases[] = {
        {"[]", "k: it has no list of bundles"},
        {"{}", "k: it has no list of bundles"},
        {"[7]", "k: bundle 0: An object was expected"},
        {'[' + good + ',' + entry(bundle("x"), "0", "https://a/c") + ']', "k: bundle 1: its \"size\" is not between"},
        {'[' + entry(bundle("x"), "-1", "https://a/c") + ']', "k: bundle 0: its \"size\" is not between"},
        {'[' + entry(bundle("x"), "1e300", "https://a/c") + ']', "k: bundle 0: \"size\""},
        {R"([{"primaryKey":")" + bundle("x") + R"(","size":5}])", "k: bundle 0: it has no \"address\""},
        {'[' + entry(bundle("../x"), "5", "https://a/c") + ']', "k: bundle 0: \"primaryKey\" is not of the form"},
        {'[' + entry(bundle(".."), "5", "https://a/c") + ']', "k: bundle 0: \"primaryKey\" is not of the form"},
        {'[' + entry("x_zz.bundle", "5", "https://a/c") + ']', "k: bundle 0: \"primaryKey\" is not of the form"},
    };
    for (const auto& [bundles, reason] : cases) {
        const QByteArray text = R"({"keys":{"good":[)" + good + R"(],"k":)" + bundles + "}}";
        const Catalog catalog = Catalog::Parse(text, "c.json");
        EXPECT_EQ(catalog.entries.keys(), QStringList{"good"}) << bundles.data();
        // The name itself has an underscore, so only the hash and the ending are cut off.
        EXPECT_EQ(catalog.entries["good"][0].Name(), "my_model");
        EXPECT_THAT(catalog.leftOut.value("k").toStdString(), HasSubstr(std::string("c.json: key ") + reason))
            << bundles.data();
    }

    // Without an object of keys there is nothing to keep, so the parse throws and names the file.
    for (const QByteArray text : {"[]", "{}", R"({"keys":[]})"})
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

    // Writes the catalog anew with all entries so far; a key published again replaces its earlier
    // entry. A catalog that is already loaded does not change.
    BundleLocation Publish(const QString& key, const QByteArray& content)
    {
        const BundleLocation bundle = BundleLocation::For(key, content, "https://private.test");
        server.Put(bundle.primaryKey, content);
        catalog.entries[key] = {bundle};
        server.Put("catalog.json", catalog.Write());
        return bundle;
    }

    BundleSystem::Locator LoadCatalog() { return Await(bundles.LoadCatalog("https://private.test/catalog.json")); }
    // The bytes still to fetch for the key's first bundle, 0 once it is cached. The key must
    // resolve, as the first element is taken.
    qint64 Missing(const QString& key) const { return bundles.DownloadSize(bundles.Resolve(key).at(0)); }

    // Searches the whole data root, so a partial file outside the cache folder counts too. Empty
    // folders do not.
    static bool HoldsNoFile()
    {
        return !QDirIterator(SystemPaths::DataRoot(), QDir::Files, QDirIterator::Subdirectories).hasNext();
    }

    // The order matters: `assets` is built from `bundles`, and the hook in `bundles` reads
    // `server`, which has to outlive it.
    StandIn server;
    Catalog catalog;
    BundleSystem bundles;
    AssetLoader assets{bundles, world, scenes};
};

TEST_F(Bundles, AssetsAreFetchedOnceAndThenComeFromTheCache)
{
    QBuffer picture;
    // Unequal sides, so that swapping width and height would show.
    QImage(3, 2, QImage::Format_Mono).save(&picture, "PNG");
    Publish("engine", MODEL);
    Publish("picture", picture.data());
    const auto locator = LoadCatalog();
    EXPECT_TRUE(bundles.Resolve("").empty() && bundles.Resolve("other").empty());
    EXPECT_EQ(Missing("engine"), MODEL.size());

    std::vector<double> progress;
    // Not awaited, so the model is asked for while this download may still be under way. Both need
    // the same bundle, and the single request counted below shows that they shared it.
    auto alongside = bundles.Download("engine");
    const Node* model = Await(assets.InstantiateModel("engine", [&](double done) { progress.push_back(done); }));
    // The node is named after the key, not after the "Piston" in the file.
    EXPECT_EQ(model->Name(), "engine");
    EXPECT_TRUE(std::ranges::is_sorted(progress) && progress.back() == 1);
    EXPECT_EQ(Missing("engine"), 0);
    EXPECT_EQ(Await(assets.LoadSprite("picture")).size(), QSize(3, 2));

    const Scene* location = Await(assets.LoadScene("engine"));
    EXPECT_EQ(world.RootsOf(*location).size(), 1U);
    EXPECT_EQ(server.Requests("engine_").size(), 1);

    // The bytes are still cached, but without its catalog the key no longer leads to them.
    bundles.RemoveCatalog(locator);
    EXPECT_THAT([&] { Await(assets.InstantiateModel("engine")); }, ThrowsMessage<Error>(HasSubstr("engine")));
}

TEST_F(Bundles, AFailedOrCancelledDownloadLeavesNothingBehind)
{
    Publish("engine", MODEL);
    LoadCatalog();
    // A later try may help, unless the store refused this bundle or sent something else in its place.
    const std::vector<std::tuple<const char*, int, bool>> faults = {
        {"status", 403, false}, {"status", 404, false}, {"status", 408, true}, {"status", 429, true},
        {"status", 503, true},  {"html", 0, false},     {"empty", 0, false},   {"cut", 0, true},
        {"drop", 0, true},      {"outage", 0, true}};
    for (const auto& [fault, status, isTransient] : faults) {
        server.Fault("engine_", fault, status);
        try {
            Await(bundles.Download("engine"));
            ADD_FAILURE() << fault;
        } catch (const RemoteFetchError& error) {
            EXPECT_EQ(error.IsTransient(), isTransient) << fault << ' ' << status;
        }
        // The error may reach the caller before the files are removed, so this waits. After the
        // cancellation below, they must be gone at once.
        EXPECT_TRUE(RunUntil(HoldsNoFile)) << fault;
        server.ClearFaults();
    }

    server.Fault("engine_", "throttle", 20);
    CancellationSource source;
    // Cancels only after the first bytes have come, in the middle of the transfer; the throttle
    // keeps it from finishing before that.
    const auto cancelOnceUnderWay = [&](qint64 received, qint64) {
        if (received > 0)
            source.Cancel();
    };
    EXPECT_THROW(Await(bundles.Download("engine", cancelOnceUnderWay, source.Token())), OperationCancelled);
    EXPECT_TRUE(HoldsNoFile());
    EXPECT_FALSE(QDir(bundles.Cache().Folder()).exists());
}

TEST_F(Bundles, WhatAnEndedProcessLeftOfADownloadIsRemovedWhenTheCacheIsMade)
{
    const QDir incoming(bundles.Cache().Folder() + ".incoming");
    // A process that was killed with its stage locked, one that left no lock, and a stage in use.
    WriteFile(incoming.filePath("killed/engine_x.bundle"), "half");
    // A process id, an application name and this machine's own name, so that the lock can be
    // judged on this machine.
    WriteFile(incoming.filePath("killed.lock"), "999999999\nmovra\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    WriteFile(incoming.filePath("unlocked/engine_y.bundle"), "half");
    // A lock without a folder beside it has to go as well.
    WriteFile(incoming.filePath("alone.lock"), "999999999\nmovra\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    // Held until the test ends, which keeps the stage in use while the second cache is made.
    const auto inUse = bundles.Cache().Stage();
    WriteFile(inUse->FilePath("engine_z.bundle"), "half");

    // Making a cache on the same data root does the sweep. Of the four stages only the one in use
    // stays, with its lock.
    const BundleCache cache(SystemPaths::DataRoot());
    const QString name = QFileInfo(inUse->Path()).fileName();
    EXPECT_THAT(incoming.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                testing::ElementsAre(name, name + ".lock"));

    // The first cache must still work after the sweep, and its download must leave the other
    // stage's file alone.
    Publish("engine", MODEL);
    LoadCatalog();
    Await(bundles.Download("engine"));
    EXPECT_EQ(Missing("engine"), 0);
    EXPECT_TRUE(QFile::exists(inUse->FilePath("engine_z.bundle")));
}

TEST_F(Bundles, ADamagedCopyIsWorthARetryButABadBundleIsNot)
{
    const BundleLocation engine = Publish("engine", MODEL);
    const BundleLocation bad = Publish("bad", "no model");
    LoadCatalog();
    Await(bundles.Download("engine"));
    // Cuts the cached file to its first 20 bytes. The error is of the kind that a new fetch may
    // cure, and clearing the key's cache makes room for one.
    WriteFile(bundles.Cache().PathOf(engine), MODEL.left(20));
    EXPECT_THROW(Await(assets.InstantiateModel("engine")), RemoteFetchError);
    bundles.ClearCache("engine");
    EXPECT_TRUE(Await(assets.InstantiateModel("engine")));

    try {
        Await(assets.InstantiateModel("bad"));
        ADD_FAILURE();
    } catch (const Error& error) {
        // These bytes arrived just as they were published, so fetching them again would change
        // nothing: the error is a plain one and names the bundle.
        EXPECT_FALSE(dynamic_cast<const RemoteFetchError*>(&error));
        EXPECT_TRUE(error.Message().contains(bad.primaryKey));
    }
}

TEST_F(Bundles, AChangedCatalogCountsOnlyOnceItIsUpdated)
{
    Publish("engine", MODEL);
    LoadCatalog();
    EXPECT_TRUE(Await(bundles.CheckForCatalogUpdates()).empty());

    // The check finds the new catalog on the server, but keys resolve from the old one until the
    // update is applied.
    Publish("gearbox", MODEL);
    const auto changed = Await(bundles.CheckForCatalogUpdates());
    EXPECT_TRUE(bundles.Resolve("gearbox").empty());
    bundles.UpdateCatalogs(changed);
    EXPECT_EQ(bundles.Resolve("gearbox").size(), 1U);
}

TEST_F(Bundles, AKeyLeftOutCannotBeDownloadedAndAnotherCatalogMayStillHaveIt)
{
    Publish("engine", MODEL);
    Publish("gearbox", MODEL);
    // A size of 0 is out of range, so parsing leaves this key out, while "engine" in the same
    // catalog stays usable.
    catalog.entries["gearbox"][0].size = 0;
    server.Put("catalog.json", catalog.Write());
    LoadCatalog();
    EXPECT_EQ(Missing("engine"), MODEL.size());
    EXPECT_TRUE(bundles.Resolve("gearbox").empty());
    const QString reason = bundles.LeftOutReason("gearbox");
    EXPECT_THAT(reason.toStdString(), HasSubstr("catalog.json: key gearbox: bundle 0:"));
    // The download fails with exactly the reason noted when the catalog was parsed.
    EXPECT_THAT([&] { Await(bundles.Download("gearbox")); }, ThrowsMessage<Error>(reason.toStdString()));
    EXPECT_TRUE(bundles.LeftOutReason("engine").isEmpty() && bundles.LeftOutReason("other").isEmpty());

    catalog.entries["gearbox"][0].size = MODEL.size();
    // Loaded beside the first catalog, which still leaves the key out. One valid entry is enough
    // to clear the reason and allow the download.
    server.Put("second.json", catalog.Write());
    Await(bundles.LoadCatalog("https://private.test/second.json"));
    EXPECT_TRUE(bundles.LeftOutReason("gearbox").isEmpty());
    Await(bundles.Download("gearbox"));
    EXPECT_EQ(Missing("gearbox"), 0);
}

TEST_F(Bundles, BytesCachedUnderAnotherNameAreCopiedWhenTheyMatchTheirHash)
{
    Publish("gearbox", MODEL);
    // Has the same bytes as "gearbox", and so the same hash under another name. "engine" has
    // different bytes, as a counterexample.
    const BundleLocation parts = Publish("parts", MODEL);
    const BundleLocation engine = Publish("engine", "other bytes");
    LoadCatalog();
    Await(bundles.Download("gearbox"));
    Await(bundles.Download("engine"));
    // The size goes by the bundle's own name, so it is still the full one although equal bytes are
    // cached.
    EXPECT_EQ(Missing("parts"), MODEL.size());
    Await(bundles.Download("parts"));
    EXPECT_TRUE(server.Requests(parts.primaryKey).isEmpty());
    EXPECT_EQ(Await(assets.InstantiateModel("parts"))->Name(), "parts");

    // A damaged copy is no source: the bundle is fetched.
    bundles.ClearCache("parts");
    // The copy under the gearbox's name no longer matches its hash, so the next download has to go
    // to the server.
    WriteFile(bundles.Cache().PathOf(bundles.Resolve("gearbox").at(0).dependencies.at(0)), MODEL.left(20));
    Await(bundles.Download("parts"));
    // One request in all: the first download of "parts" was a local copy and made none.
    EXPECT_EQ(server.Requests(parts.primaryKey).size(), 1);
    EXPECT_EQ(BundleHashOfFile(bundles.Cache().PathOf(parts)), parts.Hash());
    EXPECT_NE(BundleHashOfFile(bundles.Cache().PathOf(engine)), parts.Hash());
}

} // namespace
} // namespace movra::test
