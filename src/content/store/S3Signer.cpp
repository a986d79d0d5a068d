/*
 * Builds store requests whose signature travels either in a header or in the address itself. Both
 * ways first let Locate escape the address, then sign exactly those pieces, so what is sent and
 * what is signed cannot differ. One time stamp is used throughout a request, because the date, the
 * credential and the signing key must agree.
 */
#include "content/store/S3Signer.h"

#include <QMessageAuthenticationCode>

namespace movra::content {
namespace {

constexpr char ALGORITHM[] = "AWS4-HMAC-SHA256";

QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray Hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// For example, 09:05:07 UTC on 1 May 2024 gives "20240501T090507Z"; Scope relies on the first
// eight characters being the date.
QByteArray Stamp(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), u"yyyyMMdd'T'HHmmss'Z'").toLatin1();
}

} // namespace

S3Signer::S3Signer(Endpoint endpoint, S3SecretData secrets)
    : _endpoint(std::move(endpoint)), _secrets(std::move(secrets))
{}

HttpRequest S3Signer::Request(const QByteArray& method, const QString& bucket, const QString& key, const Query& query,
                              const QByteArray& body, const QDateTime& now) const
{
    const Target target = Locate(bucket, key, query);
    const QByteArray stamp = Stamp(now);
    const QByteArray bodyHash = Sha256Hex(body);
    const QByteArray signedHeaders = "host;x-amz-content-sha256;x-amz-date";
    // The order is fixed by the signature scheme. Header lines are sorted by name and match the
    // signed list, and the empty piece becomes the blank line that ends them. Changing a signed
    // header means changing it here, in the list and in the headers sent.
    const QByteArray signature =
        Sign({method, target.path, target.query, "host:" + target.host, "x-amz-content-sha256:" + bodyHash,
              "x-amz-date:" + stamp, "", signedHeaders, bodyHash},
             stamp);
    const QByteArray authorization = QByteArray(ALGORITHM) + " Credential=" + Credential(stamp)
                                     + ", SignedHeaders=" + signedHeaders + ", Signature=" + signature;
    // The signature covers host and path, so it would not fit the target of a redirect.
    return {.method = method,
            .url = QUrl::fromEncoded(target.Url()),
            .headers = {{"x-amz-content-sha256", bodyHash}, {"x-amz-date", stamp}, {"Authorization", authorization}},
            .body = body,
            .followsRedirects = false};
}

QString S3Signer::PresignedUrl(const QString& bucket, const QString& key, std::chrono::seconds lifetime,
                               const QDateTime& now) const
{
    // The signing parameters are part of the query and therefore signed themselves. The signature
    // can only be appended afterwards, and the query is never empty here, so "&" is the right
    // joint. The body is not known in advance, which the fixed last piece declares.
    const QByteArray stamp = Stamp(now);
    const Target target = Locate(bucket, key,
                                 {{"X-Amz-Algorithm", ALGORITHM},
                                  {"X-Amz-Credential", Credential(stamp)},
                                  {"X-Amz-Date", stamp},
                                  {"X-Amz-Expires", QString::number(lifetime.count())},
                                  {"X-Amz-SignedHeaders", "host"}});
    return target.Url() + "&X-Amz-Signature="
           + Sign({"GET", target.path, target.query, "host:" + target.host, "", "host", "UNSIGNED-PAYLOAD"}, stamp);
}

S3Signer::Target S3Signer::Locate(const QString& bucket, const QString& key, const Query& query) const
{
    // A store's wildcard certificate covers one label, so a bucket with a dot in its name cannot go into the host.
    const bool pathStyle = _endpoint.pathStyle || bucket.contains(u'.');
    QByteArrayList pairs;
    // The map yields names in sorted order, as the signature requires. Values are escaped
    // completely, "/" included, while the path below keeps its slashes: bucket "a.b" with key "x
    // y/z" gives "/a.b/x%20y/z".
    for (const auto& [name, value] : query)
        pairs.append(name + '=' + QUrl::toPercentEncoding(value));
    return {.host = (pathStyle ? _endpoint.address : bucket + '.' + _endpoint.address).toLower().toUtf8(),
            .path = '/' + QUrl::toPercentEncoding(pathStyle ? bucket + '/' + key : key, "/"),
            .query = pairs.join('&')};
}

// For example, "20240501/us-east-1/s3/aws4_request".
QByteArray S3Signer::Scope(const QByteArray& stamp) const
{
    return stamp.left(8) + '/' + _endpoint.region.toUtf8() + "/s3/aws4_request";
}

QByteArray S3Signer::Credential(const QByteArray& stamp) const
{
    return _secrets.AccessKey.toUtf8() + '/' + Scope(stamp);
}

QByteArray S3Signer::Sign(const QByteArrayList& canonicalRequest, const QByteArray& stamp) const
{
    const QByteArray scope = Scope(stamp);
    QByteArray key = "AWS4" + _secrets.SecretKey.toUtf8();
    // Each of the scope's four pieces is hashed with the result of the previous one as key, so the
    // final key holds for one day, region and service only.
    for (const QByteArray& piece : scope.split('/'))
        key = Hmac(key, piece);
    return Hmac(key, QByteArrayList{ALGORITHM, stamp, scope, Sha256Hex(canonicalRequest.join('\n'))}.join('\n'))
        .toHex();
}

} // namespace movra::content
