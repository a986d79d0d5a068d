/*
 * Turns calls on store objects into signed HTTP requests and interprets the statuses that come
 * back. Init must run first, because each request gets its signature from the signer created
 * there. Downloads go to a temporary file beside the target, and the previous copy is saved before
 * the new one takes its place. Freshness checks share a table of modification dates, which answers
 * later questions about a key without a request.
 */
#include "content/store/AmazonS3.h"

#include "content/store/Stopwatch.h"
#include "core/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Files.h"
#include "platform/system/Installation.h"
#include "platform/system/SystemPaths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace movra::content {

using core::Log;

namespace {

constexpr auto PROBE_BUCKET = "movra";
constexpr auto PROBE_KEY = "MovraBooks/AppData/check.txt";
constexpr auto HTTP_DATE = u"ddd, dd MMM yyyy HH:mm:ss 'GMT'";

// A null time becomes the start of 1970. For a file that does not exist locally, the condition in
// IsUpToDate then fails for an object modified since, so the file counts as outdated.
QByteArray ToHttpDate(const QDateTime& time)
{
    const QDateTime utc = time.isValid() ? time.toUTC() : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return QLocale::c().toString(utc, HTTP_DATE).toLatin1();
}

// Qt's RFC 2822 parser wants a numeric offset, so "Mon, 01 Jan 2024 10:00:00 GMT" is read as "Mon,
// 01 Jan 2024 10:00:00 +0000". Unreadable text gives an invalid time.
QDateTime FromHttpDate(QByteArray text)
{
    return QDateTime::fromString(text.replace("GMT", "+0000"), Qt::RFC2822Date);
}

Task<HttpResponse> SendChecked(HttpRequest request)
{
    HttpResponse response = co_await HttpClient::Send(request);
    if (!response.IsSuccess())
        throw HttpError(response.status, request.url);
    co_return response;
}

// Only names ending in ".json" are judged: text that does not parse, or whose root is a list or a
// plain value, counts as damaged.
bool IsDamagedDocument(const QString& path, const QByteArray& content)
{
    if (!path.endsWith(u".json", Qt::CaseInsensitive))
        return false;
    try {
        return !ParseJson(content).is_object();
    } catch (const JsonError&) {
        return true;
    }
}

void ReplaceLocalCopy(const QString& temporaryPath, const QString& localPath)
{
    if (QFileInfo(localPath).isFile()) {
        // Two bad answers in a row must not push the last good copy out of the backup.
        const QString backup = localPath + ".backup";
        const QByteArray previous = ReadFile(localPath);
        // The first copy is backed up whatever it holds, since there is nothing better to lose.
        // The backup is written before the replacement, so an error here leaves the local copy in
        // place.
        if (!QFileInfo::exists(backup) || !IsDamagedDocument(localPath, previous))
            WriteFileAtomically(backup, previous);
    }
    ReplaceFile(temporaryPath, localPath);
}

} // namespace

void AmazonS3::Init(const S3UrlData& urlData, const S3SecretData& secrets)
{
    const Installation& installation = Installation::Current();
    _urlData = urlData;
    _signer.emplace(S3Signer::Endpoint{.address = urlData.ServiceUrl,
                                       .region = installation.Text("store.region", "us-east-1"),
                                       .pathStyle = installation.Bool("store.pathStyle")},
                    secrets);
}

Task<bool> AmazonS3::CheckConnection()
{
    // Any Error, a missing signer included, becomes a logged false, so callers need not catch it.
    try {
        co_await DownloadFileFromAws(PROBE_BUCKET, PROBE_KEY, SystemPaths::Cache() + "/Movra/check.txt");
        co_return true;
    } catch (const Error& error) {
        Log::Print("Cannot reach s3 cloud service: " + error.Message());
        co_return false;
    }
}

Task<> AmazonS3::DownloadFileFromAws(QString bucket, QString key, QString localPath, QDateTime modifiedSince)
{
    // Paths that nobody is using are dropped, or the map would grow with every new path. Erasing
    // them leaves the other semaphores where they are, as std::map does not move its entries. The
    // cleaned path makes "a//b" and "a/b" wait for the same turn.
    std::erase_if(_downloads, [](const auto& entry) { return entry.second.IsIdle(); });
    const Semaphore::Slot turn = co_await _downloads[QDir::cleanPath(localPath)].Acquire();

    // Signed only after the turn has come, so that time spent waiting does not age the request's
    // time stamp.
    HttpRequest request = Signer().Request("GET", bucket, key);
    if (modifiedSince.isValid())
        request.headers.emplace_back("If-Modified-Since", ToHttpDate(modifiedSince));

    const Stopwatch watch;
    const QString temporaryPath = localPath + ".tmp";
    co_await HttpClient::DownloadToFile(request, temporaryPath);
    Log::Print(watch.Line("Download", key));

    // Removes the downloaded file also when the replacement throws.
    const auto tidyUp = qScopeGuard([&] { QFile::remove(temporaryPath); });
    ReplaceLocalCopy(temporaryPath, localPath);
}

Task<std::vector<S3Object>> AmazonS3::ListingObjectsAsync(QString bucket, QString prefix)
{
    const Stopwatch watch;
    S3Signer::Query query{{"list-type", "2"}, {"prefix", prefix}};
    std::vector<S3Object> objects;
    int requests = 0;
    // Each answer is one page, and its token asks for the next. Three pages take three requests:
    // the first two are marked as truncated, the third ends the loop.
    for (bool isTruncated = true; isTruncated; ++requests) {
        const HttpRequest request = Signer().Request("GET", bucket, QString(), query);
        const HttpResponse response = co_await SendChecked(request);
        const S3Listing page = S3Listing::Parse(response.body);
        objects.insert(objects.end(), page.objects.begin(), page.objects.end());

        isTruncated = page.isTruncated;
        // A reference into the query, so assigning the token below changes the next request.
        QString& token = query["continuation-token"];
        // A truncated page with no token, or with the one just sent, would make the loop ask for
        // the same page endlessly.
        if (isTruncated && (page.nextContinuationToken.isEmpty() || page.nextContinuationToken == token))
            throw Error("The store's listing does not say where it goes on");
        token = page.nextContinuationToken;
    }
    Log::Print(watch.Line("ListingObjectsAsync response", prefix));
    Log::Print(QString("ListingObjectsAsync completed in %1 requests").arg(requests));
    co_return objects;
}

Task<bool> AmazonS3::FileExistsOnBucket(QString key, QString bucket)
{
    const HttpRequest request = Signer().Request("HEAD", bucket, key);
    const HttpResponse response = co_await HttpClient::Send(request);
    // A 404 is a valid "no"; another failing status, such as 403, says nothing about existence and
    // is thrown.
    if (!response.IsSuccess() && response.status != 404)
        throw HttpError(response.status, request.url);
    co_return response.IsSuccess();
}

Task<> AmazonS3::UploadFileToBucket(QString filePath, QString bucket, QString key)
{
    try {
        // The body is signed along with the request, so the whole file is held in memory.
        HttpRequest request = Signer().Request("PUT", bucket, key, {}, ReadFile(filePath));
        request.headers.emplace_back("Content-Type", "application/octet-stream");
        co_await SendChecked(request);
    } catch (const Error& error) {
        Log::Print("Failed to upload file: " + filePath);
        Log::Print(error.Message());
    }
}

Task<bool> AmazonS3::IsUpToDate(QString key, QString bucket, QDateTime localTime)
{
    // With a remembered date of 10:00, a local time of 10:00 or later is up to date and 09:59 is
    // not. Changes in the store after that go unnoticed until ResetCachedModifiedDates.
    if (_modifiedDates.contains(key))
        co_return localTime.isValid() && localTime >= _modifiedDates[key];

    const Stopwatch watch;
    HttpRequest request = Signer().Request("HEAD", bucket, key);
    // The store does the comparison: it answers 412 when the object is newer. That and all other
    // failing statuses count as not up to date, while getting no answer at all still throws.
    request.headers.emplace_back("If-Unmodified-Since", ToHttpDate(localTime));
    const HttpResponse response = co_await HttpClient::Send(request);
    if (!response.IsSuccess())
        co_return false;

    if (const QDateTime modified = FromHttpDate(response.Header("Last-Modified")); modified.isValid())
        _modifiedDates[key] = modified;
    Log::Print(watch.Line("GetObjectMetadataAsync response", key));
    co_return true;
}

QString AmazonS3::GetPreSignedUrl(const QString& publicUrl, double hours) const
{
    if (!IsInit())
        throw Error("S3 service is not initialized");
    const auto [bucket, key] = ConvertUrlToObjectKey(publicUrl, _urlData.ServiceUrl);
    if (key.isEmpty())
        throw Error(publicUrl.section(u'?', 0, 0) + " is not an address in the object store");
    // Fractions of an hour are allowed: 0.5 becomes 1800 seconds.
    return _signer->PresignedUrl(bucket, key, std::chrono::seconds(qRound64(hours * 3600)));
}

std::pair<QString, QString> AmazonS3::ConvertUrlToObjectKey(QString publicUrl, const QString& serviceUrl)
{
    if (publicUrl.contains(u".json%"))
        publicUrl.truncate(publicUrl.indexOf(u'%'));
    else if (publicUrl.contains(u".json?"))
        publicUrl.truncate(publicUrl.indexOf(u'?'));

    // The host is escaped so that its dots match only dots. The bucket's own pattern admits dots,
    // and without a match both captures are empty.
    const QRegularExpression address(R"(^https://([\w.-]+)\.)" + QRegularExpression::escape(serviceUrl) + "/(.*)");
    const QRegularExpressionMatch match = address.match(publicUrl);
    return {match.captured(1), match.captured(2)};
}

const S3Signer& AmazonS3::Signer() const
{
    if (!_signer)
        throw Error("Amazon service wasn't initiated");
    return *_signer;
}

} // namespace movra::content
