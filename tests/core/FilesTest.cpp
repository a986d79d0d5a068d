/*
 * Tests the config variables and their file, the folders and path checks, the asynchronous reads
 * and writes of files, and the copying of packed content. Apart from the tokenizer test, they work
 * on real files under directoryPath or TempPath. A failure shows either as a thrown Error or as a
 * log line that CountLogged finds, and the tests fix which of the two a caller gets.
 */
#include "core/config/AppData.h"
#include "core/config/Parser.h"
#include "core/files/FileHandler.h"
#include "core/packed/PackedData.h"
#include "core/sound/SoundSystem.h"
#include "platform/runtime/Async.h"
#include "tests/core/support/CoreTest.h"

namespace movra::core {

using namespace test;

using ConfigVarTest = CoreTest;
using LocalFilesTest = CoreTest;

TEST_F(ConfigVarTest, LinesAreSplitWithoutUnescaping)
{
    // Blanks alone give no token, but an empty pair of quotes gives an empty one. A backslash
    // keeps the quote after it from ending the token and stays in the result, and a missing end
    // quote is made up for by the end of the line.
    const std::pair<QString, QStringList> cases[] = {
        {" \t", {}},
        {"a\t 0.25", {"a", "0.25"}},
        {R"(a "b c" d)", {"a", "b c", "d"}},
        {R"(a "")", {"a", ""}},
        {R"(a "b \" c")", {"a", R"(b \" c)"}},
        {R"(a "no end)", {"a", "no end"}},
    };
    for (const auto& [line, tokens] : cases)
        EXPECT_EQ(Parser::Tokenize(line), tokens) << line.toStdString();
}

TEST_F(ConfigVarTest, TheFileIsReadOnceUpToItsFirstBlankLine)
{
    // Names match in any case and both line endings are accepted. The 1.5 must not switch
    // autonomous mode on, and path.result stands after the blank line, so it has to stay empty.
    WriteFile(directoryPath.k_UserConfigFilename(),
              "SOUND.MASTERVOL \"0.5\"\r\nnobody 1\nsound.uivol 1 2\nconfig.autonomous \"1.5\"\nsound.mute "
              "1\n\npath.result \"x\"\n");
    ConfigVar::Init(directoryPath);
    // The file just written has no effect yet: Init reads once, and AppData::Reset is what lets
    // the next Init read again.
    EXPECT_EQ(SoundSystem::soundMasterVol.FloatValue(), 1);

    AppData::Reset();
    ConfigVar::Init(directoryPath);
    EXPECT_EQ(SoundSystem::soundMasterVol.FloatValue(), 0.5f);
    EXPECT_EQ(SoundSystem::soundMute.IntValue(), 1);
    EXPECT_FALSE(AppData::IsInAutonomousMode());
    EXPECT_EQ(DirectoryPath::ResultPath.Value(), "");
    // One line comes from the unknown name and one from sound.uivol with its two values.
    EXPECT_EQ(CountLogged("Unknown command: nobody") + CountLogged("Too many arguments"), 2);
}

TEST_F(ConfigVarTest, OnlyAChangedSavedVariableWritesTheFileAndAFailedSaveIsTriedAgain)
{
    const QString path = TempPath("later/user.cfg");
    // This variable is not a saved one, so the call after it attempts no write and does not throw,
    // although the folder is missing.
    SoundSystem::soundDebug.SetValue("1");
    ConfigVar::SaveChangedVars(path);
    AppData::ConsoleHotkeys.SetValue("1");
    // Now there is something to save, and the write fails because the folder "later" does not
    // exist.
    EXPECT_THROW(ConfigVar::SaveChangedVars(path), Error);

    CreateParentFolder(path);
    // The failed save left the change pending, so the first call writes it. The second finds
    // nothing changed, which is why one "saved: " is expected.
    ConfigVar::SaveChangedVars(path);
    ConfigVar::SaveChangedVars(path);
    EXPECT_EQ(CountLogged("saved: "), 1);
    const QByteArrayList lines = ReadFile(path).trimmed().split('\n');
    // The file holds all the saved variables with their current values, not just the changed one.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.first(), "sound.mastervol \"1\"");
    EXPECT_EQ(lines[14], "config.consolehotkeys \"1\"");

    // A name already taken and a name with a space are both refused with a log line, without a
    // throw.
    ConfigVar twice("sound.debug", "0");
    ConfigVar invalid("Bad name", "0");
    ConfigVar::RegisterConfigVar(twice);
    ConfigVar::RegisterConfigVar(invalid);
    EXPECT_EQ(CountLogged("Trying to register cvar"), 2);
}

TEST_F(LocalFilesTest, AFolderThatCannotBeMadeIsLoggedAndTheOthersAreMade)
{
    // A plain file takes the name of a folder that has to be made, so exactly that one fails.
    QDir(directoryPath.Root()).removeRecursively();
    WriteFile(directoryPath.Root() + "/PDFCreator", "a file");
    system.device.kind = PlatformKind::Android;
    directoryPath.CheckDirectories();
    EXPECT_EQ(CountLogged("error creating directory: "), 1);
    EXPECT_TRUE(QDir(directoryPath.Root()).exists("Data/Books/LegalDocs/TermsOfUse"));
    EXPECT_TRUE(QDir(directoryPath.Root()).exists("Movra"));
    EXPECT_FALSE(QDir(directoryPath.Audio()).exists());

    // An id must not lead out of the folder it belongs to.
    EXPECT_THROW(directoryPath.ObjectConfigPath(".."), Error);
    EXPECT_THROW(directoryPath.GetLibPathById("1/../.."), Error);
    AppData::IsDevMode = true;
    EXPECT_EQ(directoryPath.GetLibPathById("1"), directoryPath.LibrariesPath());
}

TEST_F(LocalFilesTest, AnUnreadableTextIsRestoredFromItsBackupOnce)
{
    const QString path = TempPath("book.json");
    EXPECT_THROW(Await(FileHandler::ReadTextFileAsync(path)), FileNotFoundError);
    // The backup starts with a byte order mark, which must not reach the text. Reading it also
    // puts the file itself back.
    WriteFile(path + ".backup", "\xEF\xBB\xBFсохранено");
    EXPECT_EQ(Await(FileHandler::ReadTextFileAsync(path)), "сохранено");
    EXPECT_TRUE(QFileInfo::exists(path));

    const QString folder = TempPath("folder");
    // A folder stands at the path, so it stays unreadable even with a backup beside it, and the
    // read has to end in an Error.
    CreateFolder(folder);
    WriteFile(folder + ".backup", "text");
    EXPECT_THROW(Await(FileHandler::ReadTextFileAsync(folder)), Error);
}

TEST_F(LocalFilesTest, WritesToOnePathLandInOrderEvenWhenTheirCallersAreGone)
{
    const QString path = TempPath("later/file");
    EXPECT_THROW(Await(FileHandler::WriteTextFileAsync(path, "no folder yet")), Error);
    // The large write is the slowest, so the small ones would overtake it if writes to one path
    // were not queued. The tasks are dropped at once, and the writes must finish without them.
    std::ignore = FileHandler::WriteBytesFileAsync(path, QByteArray(4'000'000, 'x'));
    for (int version = 1; version <= 30; ++version)
        std::ignore = FileHandler::WriteTextFileAsync(path, QString::number(version));
    // Empty data is logged and not written, so the file keeps the last version, 30.
    Await(FileHandler::WriteBytesFileAsync(path, ""));
    EXPECT_EQ(Await(FileHandler::ReadBytesFileAsync(path)), "30");
    EXPECT_EQ(CountLogged("data is empty."), 1);
}

TEST_F(LocalFilesTest, PackedContentFillsGapsAndReportFilesAreAlwaysCopied)
{
    for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android}) {
        system.device.kind = kind;
        QDir(directoryPath.Root()).removeRecursively();
        // The two seeded files are treated differently: a localization file already there is kept,
        // while the damaged report logo must be replaced by a readable image.
        WriteFile(directoryPath.Interface() + "ru.json", "downloaded");
        WriteFile(directoryPath.PDFCreatorDependencies() + "Logo.png", "damaged");

        PackedData packed(directoryPath, system.device);
        Await(WhenAll(packed.CopyLocalizationFiles(), packed.CheckPdfDependencies()));
        EXPECT_EQ(ReadFile(directoryPath.Interface() + "ru.json"), "downloaded");
        EXPECT_TRUE(ReadFile(directoryPath.TermsOfUse() + "ar.json").contains("TermsOfUse"));
        EXPECT_FALSE(QImage(directoryPath.PDFCreatorDependencies() + "Logo.png").isNull());
        EXPECT_EQ(QDir(directoryPath.PDFCreatorDependencies()).entryList({"*.ttf"}).size(), 9);

        // A source that does not exist is logged, does not throw and leaves no empty copy behind.
        Await(packed.TransferFile(TempPath("missing"), TempPath("copy"), PackedData::WritingMode::KeepExisting));
        EXPECT_FALSE(QFileInfo::exists(TempPath("copy")));
    }
    EXPECT_EQ(CountLogged("Error while transferring " + TempPath("missing")), 1);
}

} // namespace movra::core
