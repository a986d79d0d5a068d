#pragma once

#include "content/store/S3UrlData.h"
#include "platform/runtime/Task.h"

#include <QObject>

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::content {

class AmazonS3;
class BooksCacheManager;

/// A remote JSON document with a local copy.
struct Book
{
    /// The key without the books prefix, which is not known offline.
    QString key;
    QString localPath;
};

/// Keeps the local copies of books current and reads them. A book is always read from the device; the store is only
/// asked whether it has a newer one, and no failure of the store stops the read.
class BookLoaderS3 : public QObject
{
public:
    /// How long a read waits for the store. A refresh that takes longer goes on, for the next read.
    static constexpr auto REQUEST_TIME_LIMIT = 10s;

    /// Takes the document as its record. Throws Error when it is none.
    using Parser = std::function<void(const Json& document)>;
    /// Words the log line about a copy that did not parse.
    using Complaint = std::function<QString(const QString& willRedownload, const QString& reason)>;

    BookLoaderS3(AmazonS3& amazonS3Service, BooksCacheManager& booksCache, core::IRemoteConfigProvider& remoteConfig);

    /// The text of the local copy, refreshed first when online. Fails when there is neither a copy nor a backup.
    Task<QString> LoadString(Book book, bool ignoreAutonomousMode = false);

    /// LoadString, then `parse`. A copy that does not parse is deleted and, if allowed, fetched once more; the backup
    /// is the last resort. Fails with the parser's last failure.
    Task<> LoadDocument(Book book, Parser parse, Complaint complaint, bool ignoreAutonomousMode = false,
                        bool redownloadCorrupted = true);

    // These ask the store whatever the mode, and pass its failures on.
    Task<> Download(Book book);
    Task<bool> IsUpToDate(Book book);
    Task<bool> ExistsRemotely(Book book);

    /// The backup stays.
    void DeleteLocalCopy(const Book& book);

private:
    Task<S3UrlData> GetUrlData();
    Task<> UpdateIfModified(Book book, Promise<> done);
    Task<> LoadIntoFileFromAWS(QString bucket, QString key, QString localPath);
    Task<QString> ReadLocalCopy(Book book);

    AmazonS3& _amazonS3Service;
    BooksCacheManager& _booksCache;
    core::IRemoteConfigProvider& _remoteConfig;
};

} // namespace movra::content
