/*
 * Checks that an interrupted or failed save leaves a file whole, in its old or its new version.
 * Prepare() saves both versions of each thing and notes their fingerprints, and the tests later
 * compare the file on disk with these. One test starts its own program again as a child that saves
 * without end, and kills it at a random moment. The other fills a small disk, expects each save to
 * fail without harm, and then makes room and saves again.
 */
#include "catalog/favorites/CourseFavorites.h"
#include "core/settings/LocalSettings.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/Async.h"
#include "platform/system/Installation.h"
#include "platform/system/Preferences.h"
#include "platform/system/SystemPaths.h"
#include "slides/files/FileNames.h"
#include "slides/files/SlidesFilesRegistry.h"
#include "slides/files/SlidesLoader.h"
#include "tests/classroom/support/OwnNetwork.h"
#include "tests/core/support/CoreTest.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/Journey.h"
#include "tests/journeys/support/Samples.h"
#include "tests/platform/support/StandIn.h"
#include "ui/profiles/Personalization.h"

#include <QDirIterator>
#include <QThread>

#include <sys/mount.h>

namespace movra::test {
namespace {

// The numbers matter: PathOf() uses them as an index, and the child process gets its task as one.
// A new value also needs a place in EVERYTHING, in Save() and, at the same position, in PathOf().
enum class Saved { Presentation, Settings, Preferences, Favourites, Download };
constexpr std::array EVERYTHING{Saved::Presentation, Saved::Settings, Saved::Preferences, Saved::Favourites,
                                Saved::Download};

/// Saves each thing in two versions, as the application does, and without a window.
class Saver : private CoreEnvironment
{
public:
    // Loads the catalogue from disk, so Publish() must have written it before a Saver is made.
    // That is why Publish() is static.
    Saver() { Await(_bundles.LoadCatalog(CatalogPath())); }

    static void Publish(const StandIn& server)
    {
        const QByteArray content(1'000'000, 'x');
        Catalog catalog;
        catalog.entries["model"] = {BundleLocation::For("model", content, "https://" + server.Address() + "/public")};
        server.Put(catalog.entries["model"][0].primaryKey, content);
        WriteFile(CatalogPath(), catalog.Write());
    }

    void Save(Saved what, bool isNew)
    {
        switch (what) {
        case Saved::Presentation:
            _slides.CreateNewPresentation(Sample::Engine);
            _slides.LoadedPresentation()->AddSlide();
            // The versions differ in each of the 100,000 letters, so a file with some of both
            // matches neither fingerprint.
            _slides.LoadedPresentation()->ReadCurrentSlide()->text = QString(100'000, isNew ? 'n' : 'o');
            return _slides.SavePresentationToFile(PathOf(what));
        case Saved::Settings:
            core::LocalSettings::ResultReceiverEmail.SetValue(isNew ? "new@school.test" : "old@school.test");
            return core::ConfigVar::Save(PathOf(what));
        case Saved::Preferences:
            _preferences.SetInt("PARTICIPATE_IN_TESTING", isNew);
            return _preferences.Save();
        case Saved::Favourites:
            ui::Personalization::ChangeActiveUser("anna@school.test");
            // Course 101 is in both versions and 102 only in the new one, so the old list is 101
            // and the new one is 101 and 102.
            _favourites.AddToFavorites(101);
            return isNew ? _favourites.AddToFavorites(102) : _favourites.RemoveFromFavorites(102);
        case Saved::Download:
            // The old version of a download is a cleared cache. Fingerprint() gives "none" for a
            // file that does not exist, so this state can be compared like the others.
            return isNew ? Await(_bundles.Download("model")) : _bundles.ClearCache("model");
        }
    }

    QString PathOf(Saved what) const
    {
        // The order is that of Saved. The whole list is built on each call, so even the path of
        // the settings needs a catalogue that contains the model.
        return QStringList{slides::PresentationPath(directoryPath.SlidesFolder(), "Lesson"),
                           directoryPath.k_UserConfigFilename(), SystemPaths::ConfigRoot() + "/preferences.ini",
                           catalog::CourseFavorites::FilePath(),
                           _bundles.LocalPath(_bundles.Resolve("model").at(0).dependencies.at(0))}[int(what)];
    }

private:
    static QString CatalogPath() { return SystemPaths::ConfigRoot() + "/catalog.json"; }

    // The registry has to stand before the loader, which is constructed with it.
    slides::SlidesFilesRegistry _registry{directoryPath};
    slides::SlidesLoader _slides{_registry};
    Preferences _preferences;
    catalog::CourseFavorites _favourites;
    BundleSystem _bundles;
};

class SavingJourney : public Journey
{
protected:
    // Moves the three folders together, since the XDG variables take precedence over HOME, and
    // reloads the installation only when all are set.
    static void KeepFilesIn(const QString& folder)
    {
        qputenv("HOME", folder.toUtf8());
        qputenv("XDG_DATA_HOME", (folder + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (folder + "/config").toUtf8());
        Installation::Current().Reload();
    }

    /// Leaves a machine that has been used, with the old version of everything, and learns what both look like.
    void Prepare(const StandIn& server)
    {
        InstallSamples();
        Start();
        // The application has to be gone before the Saver writes to the same files.
        Quit();
        Saver::Publish(server);
        Saver saver;
        for (const Saved what : EVERYTHING) {
            Versions& file = _files[what];
            file.path = saver.PathOf(what);
            // The new version is saved first, so that the old one is what remains on disk for the
            // tests to start from.
            saver.Save(what, true);
            file.newOne = Fingerprint(file.path);
            saver.Save(what, false);
            file.oldOne = Fingerprint(file.path);
            // If both versions looked alike, IsOld() and IsNew() could not tell them apart and the
            // tests would prove nothing.
            ASSERT_NE(file.oldOne, file.newOne);
        }
    }

    QString PathOf(Saved what) { return _files[what].path; }
    bool IsOld(Saved what) { return Fingerprint(PathOf(what)) == _files[what].oldOne; }
    bool IsNew(Saved what) { return Fingerprint(PathOf(what)) == _files[what].newOne; }

    // Starts the application on whatever the saves left behind, and quits again so that the next
    // saves have the files to themselves.
    void ExpectTheMenu()
    {
        Restart();
        EXPECT_TRUE(TileNames(user()).contains("Gearbox"));
        Quit();
    }

private:
    struct Versions
    {
        QString path, oldOne, newOne;
    };

    static QString Fingerprint(const QString& path) { return QFile::exists(path) ? BundleHashOfFile(path) : "none"; }

    std::map<Saved, Versions> _files;
};

/// Runs the current test as a process that does nothing but save, and kills that `delay` after it has begun to.
void KillWhileSaving(Saved what, const QString& path, std::chrono::microseconds delay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MOVRA_SAVER", QString::number(int(what)));
    // The child takes its home from QDir::tempPath(), which follows TMPDIR, so it works on the
    // files that this process prepared.
    environment.insert("TMPDIR", TempPath());
    QProcess saver;
    saver.setProcessEnvironment(environment);
    // Without the whole name of its suite it starts no display.
    saver.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=Saving*.") + testing::UnitTest::GetInstance()->current_test_info()->name()});
    QByteArray output;
    // Ends with the first finished save, or when the child exits and there is nothing more to
    // read. The delay therefore counts from a complete save, and the kill falls into one of those
    // that follow.
    while (!output.contains(" is saved") && saver.waitForReadyRead(-1))
        output += saver.readAll();
    // The child must name the very file that is checked afterwards, or the kill would say nothing
    // about it.
    EXPECT_TRUE(output.contains(path.toUtf8())) << output.left(2000).data() << saver.readAllStandardError().data();
    QThread::usleep(delay.count());
    saver.kill();
    saver.waitForFinished(-1);
    // For a process ended by a signal QProcess gives the number of the signal here, so a child
    // that had stopped by itself is noticed.
    EXPECT_EQ(saver.exitCode(), SIGKILL);
}

/// Ends, at the latest, when nobody reads its output.
[[noreturn]] void SaveForEver(Saved what)
{
    Saver saver;
    for (bool isNew = true;; isNew = !isNew) {
        saver.Save(what, isNew);
        std::printf("%s is saved\n", qUtf8Printable(saver.PathOf(what)));
        // Output to a pipe is buffered in blocks, so without the flush the parent would wait long
        // for the first message.
        std::fflush(stdout);
    }
}

/// MOVRA_KILLS asks for more than one kill for each thing that is saved.
TEST_F(SavingJourney, AKillLeavesTheOldFileOrTheNewOne)
{
    // The child takes this branch and never leaves it. It must come before Prepare(), which would
    // otherwise write to the files under test.
    if (qEnvironmentVariableIsSet("MOVRA_SAVER")) {
        KeepFilesIn(QDir::tempPath());
        SaveForEver(Saved(qEnvironmentVariableIntValue("MOVRA_SAVER")));
    }

    const StandIn server;
    Prepare(server);
    // The fixed seed gives the same delays in each run.
    std::mt19937 random(1);
    // The kills are shared among the five things: 20 gives 4 rounds, 12 gives 2, and an unset
    // variable gives 0, which is raised to 1.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("MOVRA_KILLS") / int(EVERYTHING.size()));
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        for (const Saved what : EVERYTHING) {
            KillWhileSaving(what, PathOf(what), std::chrono::microseconds(random() % 100'000));
            EXPECT_TRUE(IsOld(what) || IsNew(what)) << int(what);
        }
        ExpectTheMenu();
    }
}

TEST_F(SavingJourney, AFullDiskKeepsTheOldFilesAndSavingWorksOnceThereIsRoom)
{
    if (!IsInOwnNetwork())
        return RerunInOwnNetwork();

    const QByteArray disk = TempPath("disk").toUtf8();
    CreateFolder(disk);
    ASSERT_EQ(mount("disk", disk, "tmpfs", 0, "size=128m"), 0);
    // Declared before the server and the saver, so it runs after both are destroyed. MNT_DETACH
    // lets the unmount succeed even if something on the disk is still open.
    const auto unmount = qScopeGuard([&] { umount2(disk, MNT_DETACH); });
    KeepFilesIn(disk);
    const StandIn server;
    Prepare(server);

    // The filler is as large as the whole disk, 128 MiB, and the prepared files already take some
    // of it, so the write runs out of room.
    EXPECT_THROW(WriteFile(disk + "/filler", QByteArray(128 << 20, 0)), Error);
    AllowWarning("Can't write");
    ExpectTheMenu();
    Saver saver;
    for (const Saved what : EVERYTHING) {
        EXPECT_THROW(saver.Save(what, true), Error) << int(what);
        EXPECT_TRUE(IsOld(what)) << int(what);
    }
    // Workers may still be busy with the failed saves, so the search for half-written files waits
    // for them.
    WaitForWorkers();
    QDirIterator halves(disk, {"*.tmp", "model_*"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(halves.hasNext()) << qPrintable(halves.next());

    QFile::remove(disk + "/filler");
    for (const Saved what : EVERYTHING) {
        // This is the same Saver whose saves have just failed, so a failure must not leave it
        // unable to save.
        EXPECT_NO_THROW(saver.Save(what, true)) << int(what);
        EXPECT_TRUE(IsNew(what)) << int(what);
    }
}

} // namespace
} // namespace movra::test
