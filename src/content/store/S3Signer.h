#pragma once

#include "content/store/S3UrlData.h"
#include "platform/net/HttpRequest.h"

#include <QDateTime>

#include <map>

namespace movra::content {

/// Addresses requests to an S3 store and signs them with Signature Version 4.
class S3Signer
{
public:
    struct Endpoint
    {
        /// A host, with a port or without.
        QString address;
        QString region;
        /// Whether the bucket is named in the path rather than in the host.
        bool pathStyle = false;
    };

    /// Names and values, not yet escaped. Names are plain ASCII.
    using Query = std::map<QByteArray, QString>;

    S3Signer(Endpoint endpoint, S3SecretData secrets);

    HttpRequest Request(const QByteArray& method, const QString& bucket, const QString& key, const Query& query = {},
                        const QByteArray& body = {}, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    QString PresignedUrl(const QString& bucket, const QString& key, std::chrono::seconds lifetime,
                         const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

private:
    /// The escaped pieces of an address.
    struct Target
    {
        QByteArray host;
        QByteArray path;
        QByteArray query;

        QByteArray Url() const { return "https://" + host + path + (query.isEmpty() ? "" : "?" + query); }
    };

    Target Locate(const QString& bucket, const QString& key, const Query& query) const;
    QByteArray Scope(const QByteArray& stamp) const;
    QByteArray Credential(const QByteArray& stamp) const;
    QByteArray Sign(const QByteArrayList& canonicalRequest, const QByteArray& stamp) const;

    Endpoint _endpoint;
    S3SecretData _secrets;
};

} // namespace movra::content
