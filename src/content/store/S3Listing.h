#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace movra::content {

/// What a listing tells of one object.
struct S3Object
{
    QString Key;
    QDateTime LastModified;
    qint64 Size = 0;
};

/// One page of a ListObjectsV2 answer.
struct S3Listing
{
    std::vector<S3Object> objects;
    bool isTruncated = false;
    QString nextContinuationToken;

    /// Throws Error for anything but a complete listing.
    static S3Listing Parse(const QByteArray& xml);
};

} // namespace movra::content
