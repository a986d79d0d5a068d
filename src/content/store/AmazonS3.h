#pragma once

#include "content/store/S3Listing.h"
#include "content/store/S3Signer.h"
#include "platform/runtime/Async.h"

#include <QHash>

namespace movra::content {

/// The client of the S3 store that holds all remote content. For the main loop only.
/// An error status of the store is an HttpError; getting no answer is a NetworkError.
class AmazonS3
{
public:
    /// The region and the style of addressing come from the installation.
    void Init(const S3UrlData& urlData, const S3SecretData& secrets);
    bool IsInit() const { return _signer.has_value(); }

    /// Whether the probe object can be downloaded.
    Task<bool> CheckConnection();

    /// Replaces the local copy in one step and keeps the previous one as its ".backup"; a failure leaves both as they
    /// were. Fails with status 304 when the object has not changed since `modifiedSince`; a null time is no condition.
    Task<> DownloadFileFromAws(QString bucket, QString key, QString localPath, QDateTime modifiedSince = QDateTime());

    /// Every object whose key begins with the prefix.
    Task<std::vector<S3Object>> ListingObjectsAsync(QString bucket, QString prefix);

    Task<bool> FileExistsOnBucket(QString key, QString bucket);

    /// A failure is only logged.
    Task<> UploadFileToBucket(QString filePath, QString bucket, QString key);

    /// Whether the object has not changed since `localTime`. A key found up to date is not asked about again.
    Task<bool> IsUpToDate(QString key, QString bucket, QDateTime localTime);
    void ResetCachedModifiedDates() { _modifiedDates.clear(); }

    /// An address from which anyone may fetch the object for that long. Throws for an address outside the store.
    QString GetPreSignedUrl(const QString& publicUrl, double hours) const;

    /// The bucket and the key of "https://<bucket>.<serviceUrl>/<key>"; two empty texts for any other address.
    static std::pair<QString, QString> ConvertUrlToObjectKey(QString publicUrl, const QString& serviceUrl);

    /// Back to how it was before Init.
    void Dispose() { _signer.reset(); }

private:
    const S3Signer& Signer() const;

    S3UrlData _urlData;
    std::optional<S3Signer> _signer;
    QHash<QString, QDateTime> _modifiedDates;
    /// Downloads to one path share their temporary file, so they take turns.
    std::map<QString, Semaphore> _downloads;
};

} // namespace movra::content
