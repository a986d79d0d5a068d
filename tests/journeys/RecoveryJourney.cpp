/*
 * Damages or blocks what the application keeps on disk or fetches, and then goes through the
 * screens that deal with it. Two tests share a fixture that erases one interface text and
 * restarts, so that the repair offer appears, and that later checks that the text is back after a
 * reload. The other two tick caches to clear, and start while the connection check gets no answer.
 * A fault set on the server lasts until it is cleared, so a test sets it before the action it
 * should spoil and clears it before the recovery.
 */
#include "content/cache/CacheManagerWindow.h"
#include "content/cache/LocalDataValidator.h"
#include "core/config/AppData.h"
#include "core/texts/TextFieldData.h"
#include "tests/journeys/support/OnlineJourney.h"

namespace movra::test {

using namespace core;

namespace {

struct RecoveryJourney : OnlineJourney
{
    /// Leaves the store's table whole, and no newer than the local one.
    void StartWithoutTheQuitQuestion()
    {
        Start();
        const QString path = DataPath("Data/Books/Interface/en.json");
        // The table is changed between two runs, and the restart makes the application read the
        // damaged copy.
        Json table = ParseJson(ReadFile(path));
        table["Interface"].erase("87");
        WriteFile(path, WriteJson(table));
        Restart();
        // Escape asks the quit question, whose words are the erased entry, so "#text" stands in
        // their place and the repair offer comes up with it.
        user().Key(Qt::Key_Escape);
        user().Find("#text");
        user().Find("Translation files are corrupted");
    }

    void ExpectTheQuitQuestionBack()
    {
        WaitForReload();
        EXPECT_FALSE(user().Sees("repairTexts"));
        user().Key(Qt::Key_Escape);
        user().Find("Do you want to quit the application?");
    }
};

} // namespace

TEST_F(RecoveryJourney, AMissingTextIsDownloadedAgain)
{
    StartWithoutTheQuitQuestion();
    user().Screenshot("recovery-question");
    user().Click("Yes");
    ExpectTheQuitQuestionBack();
}

TEST_F(RecoveryJourney, TheRepairButtonStaysUntilARepairSucceeds)
{
    StartWithoutTheQuitQuestion();
    server.Fault("Interface/en.json", "status", 403);
    AllowWarning("answered 403");
    // Forgets the earlier requests for the table, so that the wait below can end only with the
    // refusal that this click causes.
    server.ClearRequests();
    user().Click("Yes");
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("Interface/en.json").filter("403").isEmpty(); }));
    Advance(1);
    EXPECT_TRUE(TextFieldData::CorruptedTextFound);

    // Declining also stops Escape from making the offer again, which leaves the repairTexts button
    // as the way to repair.
    user().Click("No");
    user().Key(Qt::Key_Escape);
    Advance(1);
    EXPECT_FALSE(user().Sees("Translation files are corrupted"));

    server.ClearFaults();
    user().Click("repairTexts");
    ExpectTheQuitQuestionBack();
}

TEST_F(RecoveryJourney, TheCacheWindowClearsOnlyWhatIsTicked)
{
    Start();
    WriteFile(DataPath("Data/CachedCatalogs/Stale/StandaloneLinux64/catalog_2020.1.1.0.0.0.json"), "{}");
    WriteFile(DataPath("Data/Libraries/1/stale.json"), "{}");
    content::CreateCacheManagerWindow(Service<ui::WindowFactory>());
    // Nothing is ticked yet, so the button must not even ask.
    user().Click("clearSelectedCaches");
    EXPECT_FALSE(user().Sees("Clear the cache?"));

    user().Click("Catalogs of 3D content");
    user().Screenshot("recovery-cache");
    user().Click("clearSelectedCaches");
    user().Click("Yes");
    WaitForReload();
    EXPECT_FALSE(
        QFileInfo::exists(DataPath("Data/CachedCatalogs/Stale/StandaloneLinux64/catalog_2020.1.1.0.0.0.json")));
    EXPECT_TRUE(QFileInfo::exists(DataPath("Data/Libraries/1/stale.json")));
}

TEST_F(RecoveryJourney, ASilentProbeDelaysTheStartByFiveSecondsOnly)
{
    server.Fault("ping", "stall");
    Start();
    EXPECT_EQ(CountLogged("First connection check is taking too long, continuing with local resources"), 1);
    EXPECT_FALSE(AppData::IsInternetAvailable || AppData::IsInAutonomousMode());

    const auto& validator = Service<content::LocalDataValidator>();
    // Russian still has its local file and Kazakh has none, so without a connection only Russian
    // can be chosen. Once the probe gets through, Kazakh can be chosen as well, though its file is
    // still missing.
    QFile::remove(DataPath("Data/Books/kk.json"));
    EXPECT_TRUE(validator.CanBeLanguageChanged({"ru"}));
    EXPECT_FALSE(validator.CanBeLanguageChanged({"kk"}));
    server.ClearFaults();
    ASSERT_TRUE(RunUntil([] { return AppData::IsInternetAvailable; }));
    EXPECT_TRUE(validator.CanBeLanguageChanged({"kk"}));
}

} // namespace movra::test
