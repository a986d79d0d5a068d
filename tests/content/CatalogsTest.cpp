/*
 * Puts catalogs and bundles on the test server or straight into the local cache, loads them, and
 * asks the bundle system which keys it knows. Load starts a new ContentBundlesS3 each time while
 * the bundle system, the data folder and the status stay, so successive loads act like restarts of
 * the application. The tests cover which catalog is chosen online and offline, what happens to
 * damaged ones, and when a bundle address is signed.
 */
#include "content/catalogs/CatalogFiles.h"
#include "content/catalogs/ContentBundlesS3.h"
#include "tests/content/support/ContentTest.h"

namespace movra::test {
namespace {

using namespace content;
using testing::ElementsAre;

struct CatalogsTest : ContentTest
{
    // Two objects per page: the larger listings here come in several pages, and catalogs on the
    // later ones must be found too.
    CatalogsTest() : ContentTest({"--page-size", "2"}) {}

    // Key("Places", "2024.1.1.0.0.0") gives
    // BundlesAllCatalogs/Places/StandaloneLinux64/catalog_2024.1.1.0.0.0.json. The same text
    // serves as key in the store and as path below the local cache.
    static QString Key(const QString& group, const QString& date, const QString& platform = "StandaloneLinux64")
    {
        return "BundlesAllCatalogs/" + group + '/' + platform + "/catalog_" + date + ".json";
    }

    /// A catalog that knows one key, whose bundle is in the store.
    QByteArray CatalogOf(const QString& name)
    {
        // The name is the key, the bundle's name and its content at once, so different names give
        // different bundles.
        const BundleLocation bundle = BundleLocation::For(name, name.toUtf8(), server.PublicUrl("Bundles"));
        server.Put("Bundles/" + bundle.primaryKey, name.toUtf8());
        return Catalog{{{name, {bundle}}}}.Write();
    }

    /// Starts anew, and gives the keys that are known then.
    QStringList Load()
    {
        content.reset();
        content.emplace(bundles, directoryPath, store, status, backEnd, system.device);
        Await(content->LoadCatalogs());
        // The result keeps this order whatever the order of loading, which lets the tests use
        // ElementsAre.
        QStringList known{"old", "new", "places", "phone"};
        known.removeIf([&](const QString& key) { return bundles.Resolve(key).empty(); });
        return known;
    }

    QString LocalPath(const QString& key) const { return directoryPath.CachedCatalogs() + key; }

    // Declared before content, which refers to it, and so destroyed after it.
    BundleSystem bundles;
    std::optional<ContentBundlesS3> content;
};

TEST_F(CatalogsTest, LoadsTheNewestOfEachGroupAndKeepsItForOfflineUse)
{
    const QString newest = Key("Models", "2023.1.1.0.0.0");
    const QString places = Key("Places", "2024.1.1.0.0.0");
    // In the store the time of change decides, not the name: this one is named 2024 but nine days
    // old, so the one named 2023 and written now wins.
    server.Put(Key("Models", "2024.1.1.0.0.0"), CatalogOf("old"), QDateTime::currentDateTime().addDays(-9));
    server.Put(newest, CatalogOf("new"));
    server.Put(places, CatalogOf("places"));
    server.Put(Key("Models", "2025.1.1.0.0.0", "Android"), CatalogOf("phone"));
    server.Put(Key("_gsdata_", "2025.1.1.0.0.0"), CatalogOf("old"));

    EXPECT_THAT(Load(), ElementsAre("new", "places"));
    ASSERT_TRUE(RunUntil([] { return CountLogged("Download response time") == 2; }));
    // Only this file is missing at the next start, which has to fetch it again.
    QFile::remove(LocalPath(places));
    EXPECT_THAT(Load(), ElementsAre("new", "places"));
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(LocalPath(places)); }));
    EXPECT_FALSE(QFile::exists(LocalPath(newest) + ".backup"));

    // Once the listing fails, the catalogs kept on disk give the same keys.
    server.Fault("GET /content/", "status", 500);
    EXPECT_THAT(Load(), ElementsAre("new", "places"));
    EXPECT_EQ(CountLogged("Fail to get Latest catalogs Try Count 1 of 3"), 1);
    // Cleared so that the empty list below speaks of the load in autonomous mode alone.
    server.ClearRequests();
    core::AppData::AutonomousMode.SetValue("1");
    EXPECT_THAT(Load(), ElementsAre("new", "places"));
    EXPECT_TRUE(server.Requests().isEmpty());

    server.ClearFaults();
    core::AppData::AutonomousMode.SetValue("0");
    system.device.kind = PlatformKind::Android;
    EXPECT_THAT(Load(), ElementsAre("phone"));
}

TEST_F(CatalogsTest, ABrokenNewCatalogLeavesTheLastGoodOne)
{
    WriteFile(LocalPath(Key("Models", "2024.1.1.0.0.0")), CatalogOf("old"));
    // Newer than the local catalog but not a catalog at all. It is downloaded, as the log shows,
    // and must not take the place of the good one, now or offline.
    server.Put(Key("Models", "2024.2.1.0.0.0"), "<html>");
    EXPECT_THAT(Load(), ElementsAre("old"));
    ASSERT_TRUE(RunUntil([] { return CountLogged("Download response time") == 1; }));
    core::AppData::IsInternetAvailable = false;
    EXPECT_THAT(Load(), ElementsAre("old"));
}

TEST_F(CatalogsTest, LocalCatalogsGoByTheDateInTheirNames)
{
    core::AppData::IsInternetAvailable = false;
    EXPECT_TRUE(Load().isEmpty());
    EXPECT_EQ(CountLogged("No local catalogs to load"), 1);

    // The parts compare as numbers: day 10 comes after day 2, though as text "10" sorts before
    // "2". Month 13 is no date, so that file is passed over.
    const QString newest = Key("Models", "2024.1.10.0.0.0");
    WriteFile(LocalPath(Key("Models", "2024.1.2.3.4.5")), CatalogOf("old"));
    WriteFile(LocalPath(Key("Models", "2024.13.1.0.0.0")), CatalogOf("phone"));
    // The newest file cannot be read, so its backup is used, and the date recorded for it is
    // withdrawn.
    WriteFile(LocalPath(newest), "damaged");
    WriteFile(LocalPath(newest) + ".backup", CatalogOf("new"));
    status.SetBookModifiedDate(newest);
    EXPECT_THAT(Load(), ElementsAre("new"));
    EXPECT_FALSE(status.GetModifiedDate(newest).isValid());

    // Afterwards the newest catalog no longer loads, neither from its file nor from its backup,
    // and the older one takes over.
    content->ClearLocalCachedCatalogs();
    EXPECT_THAT(Load(), ElementsAre("old"));
}

TEST_F(CatalogsTest, ListedKeysStayInsideTheirFolder)
{
    // Of the four keys only the last has a plain group folder above the platform. The other three
    // are passed over, two of them with a line in the log.
    const std::vector<S3Object> listing{
        {"a/../../Android/c.json"}, {"/a/Android/c.json"}, {"Android/c.json"}, {"a/Android/c.json"}};
    const std::vector<S3Object> chosen = NewestRemoteCatalogs(listing, "Android");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].Key, "a/Android/c.json");
    EXPECT_EQ(CountLogged("is refused"), 2);
}

TEST_F(CatalogsTest, BundlesAreSignedAgainOnceClearedAndNoLongerAfterDisposal)
{
    server.Put(Key("Models", "2024.1.1.0.0.0"), CatalogOf("new"));
    Load();
    const BundleLocation bundle = bundles.Resolve("new").at(0).dependencies.at(0);
    EXPECT_FALSE(content->IsCached(bundle.primaryKey));
    Await(bundles.Download("new"));
    // Brings the content's record of cached bundles up to date with the download before IsCached
    // is asked again.
    content->UpdateLocalCacheDirectories();
    EXPECT_TRUE(content->IsCached(bundle.primaryKey));

    bundles.ClearCache("new");
    // That record is not renewed after ClearCache, yet the bundle must be fetched from the store
    // again, hence two answers of 200.
    Await(bundles.Download("new"));
    EXPECT_EQ(server.Requests(".bundle 200").size(), 2);

    // Setting a hook returns the one in place, so the test can call it directly and put it back
    // afterwards. Addresses outside the store come through unchanged.
    const BundleSystem::AddressHook hook = bundles.SetAddressHook({});
    for (const char* address : {"http://localhost/x_1.bundle", "HTTPS://store/x_1.bundle", "/packed/x_1.bundle"})
        EXPECT_EQ(hook({address, "x_1.bundle"}), address);
    bundles.SetAddressHook(hook);

    content->Dispose();
    EXPECT_TRUE(bundles.Resolve("new").empty());
    // An empty hook comes back, so disposal has removed it together with the catalogs.
    EXPECT_FALSE(bundles.SetAddressHook({}));
    EXPECT_EQ(CountLogged("X-Amz"), 0);
}

TEST_F(CatalogsTest, ABundleIsCachedOnlyUnderItsOwnNameAndIsSignedOtherwise)
{
    // Two courses that show one model: one hash under two keys.
    Catalog catalog;
    // Equal content gives both bundles one hash, so only the key tells them apart.
    for (const QString key : {"gearbox", "parts"}) {
        const BundleLocation bundle = BundleLocation::For(key, "one model", server.PublicUrl("Bundles"));
        server.Put("Bundles/" + bundle.primaryKey, "one model");
        catalog.entries[key] = {bundle};
    }
    server.Put(Key("Models", "2024.1.1.0.0.0"), catalog.Write());
    Load();
    const BundleLocation gearbox = bundles.Resolve("gearbox").at(0).dependencies.at(0);
    const BundleLocation parts = bundles.Resolve("parts").at(0).dependencies.at(0);
    Await(bundles.Download("gearbox"));
    content->UpdateLocalCacheDirectories();
    EXPECT_TRUE(content->IsCached(gearbox.primaryKey));
    EXPECT_FALSE(content->IsCached(parts.primaryKey));

    const BundleSystem::AddressHook hook = bundles.SetAddressHook({});
    // The cached bundle keeps its plain address; the other still has to be downloaded and gets a
    // signature.
    EXPECT_EQ(hook(gearbox), gearbox.address);
    EXPECT_TRUE(QUrl(hook(parts)).query().contains("X-Amz-Signature"));
    bundles.SetAddressHook(hook);
}

} // namespace
} // namespace movra::test
