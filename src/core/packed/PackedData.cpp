/*
 * Copies files packed with the application into the local data folders, one after another. The
 * localization run takes its languages and libraries from a packed manifest and keeps local files
 * that exist, while the PDF run has a fixed list and overwrites. Both go through TransferFiles,
 * which builds the paths, and TransferFile, which picks the way of copying: phones fetch the
 * content through Qt's network classes and then write it, other devices copy directly. Errors of a
 * single file are logged, so the files after it still get their turn.
 */
#include "core/packed/PackedData.h"

#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDevice.h"
#include "platform/system/SystemPaths.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace movra::core {

namespace {

const QStringList ROOT_DATA_FILES{"Languages.json"};
// Names within the "PDFCreator" folder. A font added here must also be packed there.
const QStringList PDF_FILES{"Logo.png",
                            "PTSans-Regular.ttf",
                            "PTSans-Bold.ttf",
                            "Amiri-Regular.ttf",
                            "Arimo-Regular.ttf",
                            "mplus-1c-regular.ttf",
                            "Hind-Regular.ttf",
                            "NotoSansKannada-Regular.ttf",
                            "NotoSansTamil-Regular.ttf",
                            "NotoSansTelugu-Regular.ttf"};

/// On phones packed files are reached by address. HttpClient is of no use here: it refuses addresses that are local.
Task<QByteArray> FetchPacked(QString packedPath)
{
    // The coroutine may be resumed from inside the reply's finished signal. Deleting the manager
    // at once would destroy the reply, its child, while that signal is still being emitted, so
    // deletion is left to the event loop.
    const std::unique_ptr<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    QNetworkReply* reply = network->get(QNetworkRequest(QUrl::fromLocalFile(packedPath)));
    // A reply that has already finished is not waited for, since its signal may have passed.
    if (!reply->isFinished())
        co_await NextSignal(reply, &QNetworkReply::finished);
    if (reply->error() != QNetworkReply::NoError)
        throw Error(reply->errorString());
    co_return reply->readAll();
}

} // namespace

// Both references are kept, not owned, and must outlive this object and its running tasks.
PackedData::PackedData(IDirectoryPath& directoryPath, IDevice& device) : _directoryPath(directoryPath), _device(device)
{}

Task<> PackedData::CopyLocalizationFiles()
{
    // An error that reaches this point, such as an unreadable manifest, ends the run; what was
    // copied before it stays.
    try {
        co_await CopyContent();
        Log::Print("Localization files validated");
    } catch (const Error& error) {
        Log::Print("Error copying localization files: " + error.Message());
    }
}

Task<> PackedData::CopyContent()
{
    constexpr auto KEEP = WritingMode::KeepExisting;
    const QString data = SystemPaths::PackedRoot() + "/Data";
    // The language list comes before the manifest is read, so it is in place even if the manifest
    // turns out to be unusable.
    co_await TransferFiles(SystemPaths::PackedRoot(), _directoryPath.Root(), "Data", ROOT_DATA_FILES, KEEP);

    const QString manifestText = co_await ReadStreamingTextFile(data + "/books_manifest.json");
    const Json manifest = ParseJson(manifestText.toUtf8(), "books_manifest.json");
    QStringList languageFiles;
    // Each code names one file: "en" becomes "en.json". The same list serves every folder below.
    for (const QString& code : Field<QStringList>(manifest, "languages"))
        languageFiles.append(code + ".json");
    const auto libraries = Field<QStringList>(manifest, "libraries");

    co_await TransferFiles(data + "/Books", _directoryPath.Books(), "Interface", languageFiles, KEEP);
    // Each library has a folder of its own with one file per language. For a library "L" and the
    // code "en", "Data/Libraries/L/en.json" goes to "L/en.json" under LibrariesPath.
    for (const QString& library : libraries)
        co_await TransferFiles(data + "/Libraries", _directoryPath.LibrariesPath(), library, languageFiles, KEEP);
    co_await TransferFiles(data, _directoryPath.Data(), "Books", languageFiles, KEEP);
    co_await TransferFiles(data + "/Books/LegalDocs", _directoryPath.LegalDocs(), "PrivacyPolicy", languageFiles, KEEP);
    co_await TransferFiles(data + "/Books/LegalDocs", _directoryPath.LegalDocs(), "TermsOfUse", languageFiles, KEEP);
}

Task<> PackedData::CheckPdfDependencies()
{
    Log::Print("LocalDataValidator - CheckPdfDependencies started.");
    // On iOS the PDF files are looked for in the "Raw" folder under the packed root.
    const QString packedRoot = SystemPaths::PackedRoot() + (_device.Kind() == PlatformKind::IOS ? "/Raw" : "");
    co_await TransferFiles(packedRoot, _directoryPath.Root(), "PDFCreator", PDF_FILES, WritingMode::OverwriteExisting);
    Log::Print("LocalDataValidator - CheckPdfDependencies ended.");
}

Task<> PackedData::TransferFiles(QString packedRoot, QString localRoot, QString folder, QStringList fileNames,
                                 WritingMode mode)
{
    for (const QString& name : fileNames) {
        // Library names and language codes come from the manifest, so each part passes
        // RequireSafePathPart before it is joined into a path. The relative path is the same on
        // both sides; only the roots differ.
        const QString file = RequireSafePathPart(folder) + '/' + RequireSafePathPart(name);
        // The result is not looked at, so a file that was skipped or failed does not stop the
        // loop.
        co_await TransferFile(CombinePath(packedRoot, file), CombinePath(localRoot, file), mode);
    }
}

Task<bool> PackedData::TransferFile(QString packedPath, QString localPath, WritingMode mode)
{
    // Existence alone decides: the contents are not compared, and an existing empty file is kept
    // too.
    if (mode == WritingMode::KeepExisting && QFileInfo::exists(localPath))
        co_return false;
    Log::Print("Transfering file from " + packedPath + " to " + localPath);
    Task<> transfer =
        _device.IsMobile() ? MobileTransfer(packedPath, localPath) : FileHandler::CopyFileAsync(packedPath, localPath);
    try {
        co_await transfer;
    } catch (const Error& error) {
        Log::PrintWarning("LocalDataValidator - TransferFile ended due to Exception: " + error.Message());
        co_return false;
    }
    co_return true;
}

Task<> PackedData::MobileTransfer(QString packedPath, QString localPath)
{
    Log::Print("LocalDataValidator - MobileTransfer started.");
    // Tells a failed fetch, which leaves this unset, from an empty file, which is a value and gets
    // written. After a failed fetch the local file is not touched. Errors of the writing are not
    // caught here and reach TransferFile.
    std::optional<QByteArray> content;
    try {
        content = co_await FetchPacked(packedPath);
    } catch (const Error& error) {
        Log::Print("Error while transferring " + packedPath + " : " + error.Message());
    }
    if (content)
        co_await FileHandler::WriteBytesFileAsync(localPath, *content);
    Log::Print("LocalDataValidator - MobileTransfer ended.");
}

// Unlike the transfers, this passes a failure on to its caller, since CopyContent can't go on
// without the manifest.
Task<QString> PackedData::ReadStreamingTextFile(QString packedPath)
{
    if (!_device.IsMobile())
        co_return QString::fromUtf8(ReadFile(packedPath));
    co_return QString::fromUtf8(co_await FetchPacked(packedPath));
}

} // namespace movra::core
