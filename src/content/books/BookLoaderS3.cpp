/*
 * Brings a book's local copy up to date from the bucket, then reads and parses that copy.
 * LoadString starts a refresh on the side, waits for it for a limited time and reads the local
 * file whatever came of it; LoadDocument adds parsing and the recovery from a copy that does not
 * parse. Download times are recorded under the full key, with the books prefix, but forgotten by
 * the short key, because the prefix comes from the remote configuration. A time is recorded only
 * after a download has succeeded.
 */
#include "content/books/BookLoaderS3.h"

#include "content/books/BooksCacheManager.h"
#include "content/store/AmazonS3.h"
#include "content/store/Stopwatch.h"
#include "core/config/AppData.h"
#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"

#include <QFileInfo>

namespace movra::content {

using core::AppData;
using core::Log;

namespace {

/// Why the text is not the document; nothing when `parse` took it.
std::optional<QString> TryParse(const QString& text, const QString& path, const BookLoaderS3::Parser& parse)
{
    try {
        const Json document = ParseJson(text.toUtf8(), path);
        // Valid JSON of another kind, such as an array or null, fails here without reaching
        // `parse`.
        if (!document.is_object())
            return path + " holds no JSON object";
        parse(document);
        return std::nullopt;
    } catch (const Error& error) {
        return error.Message();
    }
}

} // namespace

BookLoaderS3::BookLoaderS3(AmazonS3& amazonS3Service, BooksCacheManager& booksCache,
                           core::IRemoteConfigProvider& remoteConfig)
    : _amazonS3Service(amazonS3Service), _booksCache(booksCache), _remoteConfig(remoteConfig)
{}

Task<QString> BookLoaderS3::LoadString(Book book, bool ignoreAutonomousMode)
{
    // Without internet the store is skipped even when `ignoreAutonomousMode` is set; the flag
    // lifts just the second condition.
    if (AppData::IsInternetAvailable && (ignoreAutonomousMode || !AppData::IsInAutonomousMode())) {
        const Promise<> refreshed;
        // Spawned and not awaited, so that a timeout ends the wait and not the download.
        Spawn(this, UpdateIfModified(book, refreshed));
        try {
            co_await WithTimeout(refreshed.Wait(), REQUEST_TIME_LIMIT);
        } catch (const TimeoutError&) {
            Log::Print("The store is taking too long over " + book.key + ", reading the local copy");
        }
    }
    co_return co_await ReadLocalCopy(book);
}

Task<> BookLoaderS3::LoadDocument(Book book, Parser parse, Complaint complaint, bool ignoreAutonomousMode,
                                  bool redownloadCorrupted)
{
    const QString text = co_await LoadString(book, ignoreAutonomousMode);
    const std::optional<QString> failure = TryParse(text, book.localPath, parse);
    if (!failure)
        co_return;

    Log::Print(complaint(core::BoolText(redownloadCorrupted), *failure));
    // With the file gone, the second round passes a null time to the store instead of asking for
    // changes since the bad copy.
    DeleteLocalCopy(book);
    // The second round runs with false, so there are at most two loads before the backup is tried.
    if (redownloadCorrupted)
        co_return co_await LoadDocument(book, parse, complaint, ignoreAutonomousMode, false);

    if (core::FileHandler::TryRestoreBackupFile(book.localPath)) {
        const QString backup = co_await ReadLocalCopy(book);
        if (!TryParse(backup, book.localPath, parse))
            co_return;
        DeleteLocalCopy(book);
    }
    throw JsonError(*failure);
}

Task<> BookLoaderS3::Download(Book book)
{
    const S3UrlData urlData = co_await GetUrlData();
    const QString key = urlData.MovraBooks + book.key;
    co_await _amazonS3Service.DownloadFileFromAws(urlData.Bucket, key, book.localPath);
    _booksCache.SetBookModifiedDate(key);
}

Task<bool> BookLoaderS3::IsUpToDate(Book book)
{
    const S3UrlData urlData = co_await GetUrlData();
    const QString key = urlData.MovraBooks + book.key;
    co_return co_await _amazonS3Service.IsUpToDate(key, urlData.Bucket, _booksCache.GetModifiedDate(key));
}

Task<bool> BookLoaderS3::ExistsRemotely(Book book)
{
    const S3UrlData urlData = co_await GetUrlData();
    co_return co_await _amazonS3Service.FileExistsOnBucket(urlData.MovraBooks + book.key, urlData.Bucket);
}

void BookLoaderS3::DeleteLocalCopy(const Book& book)
{
    _booksCache.ForgetModifiedDates(book.key);
    core::FileHandler::DeleteFile(book.localPath);
}

Task<S3UrlData> BookLoaderS3::GetUrlData()
{
    return _remoteConfig.GetTitleData<S3UrlData>(URL_DATA_KEY);
}

Task<> BookLoaderS3::UpdateIfModified(Book book, Promise<> done)
{
    const Stopwatch watch;
    // Starts as the short key, so that the log lines still name the book when GetUrlData fails.
    QString key = book.key;
    try {
        const S3UrlData urlData = co_await GetUrlData();
        key.prepend(urlData.MovraBooks);
        co_await LoadIntoFileFromAWS(urlData.Bucket, key, book.localPath);
    } catch (const Error& error) {
        // Status 304 arrives as an exception but means that the copy is current; the recorded time
        // stays as it is.
        if (const auto* refusal = dynamic_cast<const HttpError*>(&error); refusal && refusal->Status() == 304)
            Log::Print("Books in " + book.localPath + " are up to date");
        else
            Log::Print("Error downloading " + book.localPath + " from " + key + ": " + error.Message());
    }
    Log::Print(watch.Line("Download response", key));
    // Reached after an Error as well as after success, so LoadString need not sit out the time
    // limit when the store fails at once.
    done.Resolve();
}

Task<> BookLoaderS3::LoadIntoFileFromAWS(QString bucket, QString key, QString localPath)
{
    // A recorded time counts only while the file exists. For a missing file a null time is passed,
    // since a 304 would leave nothing to read.
    const QDateTime since = QFileInfo::exists(localPath) ? _booksCache.GetModifiedDate(key) : QDateTime();
    co_await _amazonS3Service.DownloadFileFromAws(bucket, key, localPath, since);
    _booksCache.SetBookModifiedDate(key);
    Log::Print("Loaded " + key + " from cloud");
}

Task<QString> BookLoaderS3::ReadLocalCopy(Book book)
{
    // The read is about to fall back on the backup, which is older than the recorded download.
    if (!QFileInfo(book.localPath).isReadable())
        _booksCache.ForgetModifiedDates(book.key);
    return core::FileHandler::ReadTextFileAsync(book.localPath);
}

} // namespace movra::content
