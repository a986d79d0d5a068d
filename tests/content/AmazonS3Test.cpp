#include "content/store/HttpDownloader.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Installation.h"
#include "tests/content/support/ContentTest.h"

namespace movra::test {
namespace {

using namespace content;
using testing::ElementsAre;

struct AmazonS3Test : ContentTest
{
    AmazonS3Test() : ContentTest({"--page-size", "2"}) {}

    /// The HTTP status with which the download failed, or 200.
    int Download(const QString& key, const QDateTime& since = {})
    {
        try {
            Await(store.DownloadFileFromAws("content", key, path, since));
            return 200;
        } catch (const HttpError& error) {
            return error.Status();
        }
    }

    const QString path = TempPath("copies/file");
    const QDateTime now = QDateTime::currentDateTimeUtc();
};

TEST(S3SignerTest, NamesTheBucketInTheHostAsThePublishedExampleDoes)
{
    const S3Signer signer({"s3.amazonaws.com", "us-east-1"},
                          {"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"});
    const QString url =
        signer.PresignedUrl("examplebucket", "test.txt", 24h, QDateTime({2013, 5, 24}, {0, 0}, Qt::UTC));
    EXPECT_EQ(url.section('?', 0, 0), "https://examplebucket.s3.amazonaws.com/test.txt");
    EXPECT_EQ(url.section('=', -1), "aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404");
}

TEST_F(AmazonS3Test, SignsEveryKindOfRequestForAwkwardKeys)
{
    WriteFile(TempPath("upload"), "payload");
    const QStringList keys{"p х+/a b+c.ogg", "p х+/d&e=f?#.ogg", "p х+/~(g)*'!,;:@$.ogg", "p х+/332х224/h",
                           "p х+/100%25"};
    for (const QString& key : keys) {
        EXPECT_FALSE(Await(store.FileExistsOnBucket(key, "content")));
        Await(store.UploadFileToBucket(TempPath("upload"), "content", key));
        EXPECT_EQ(ReadFile(server.BucketPath(key)), "payload");
        EXPECT_TRUE(Await(store.FileExistsOnBucket(key, "content")));
        EXPECT_EQ(Download(key), 200);
        EXPECT_EQ(Await(HttpClient::Get(store.GetPreSignedUrl(server.PublicUrl(key), 0.5))), "payload");
    }

    server.Put("other", "");
    QStringList listed;
    for (const S3Object& object : Await(store.ListingObjectsAsync("content", "p х+/"))) {
        listed.append(object.Key);
        EXPECT_EQ(object.Size, 7);
        EXPECT_GT(object.LastModified, now.addSecs(-60));
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(keys));
    EXPECT_EQ(CountLogged("ListingObjectsAsync completed in 3 requests"), 1);
}

TEST_F(AmazonS3Test, RefusalsAndOutagesReachTheCaller)
{
    server.Put("a", "1");
    EXPECT_TRUE(Await(store.CheckConnection()));
    EXPECT_EQ(Download("missing"), 404);
    Await(store.UploadFileToBucket(TempPath("missing"), "content", "b"));
    EXPECT_EQ(CountLogged("Failed to upload file: "), 1);
    server.Fault("GET /content/", "html", 0, 1);
    EXPECT_THROW(Await(store.ListingObjectsAsync("content", "")), Error);

    const S3Signer signer({server.Address(), Installation::Current().Text("store.region"), true},
                          FromJson<S3SecretData>(server.UrlData()));
    const QDateTime twoHoursAgo = now.addSecs(-7200);
    EXPECT_EQ(Await(HttpClient::Get(signer.PresignedUrl("content", "a", 3h, twoHoursAgo))), "1");
    EXPECT_THROW(Await(HttpClient::Get(signer.PresignedUrl("content", "a", 1h, twoHoursAgo))), HttpError);

    store.Init(FromJson<S3UrlData>(server.UrlData()), {FromJson<S3SecretData>(server.UrlData()).AccessKey, "wrong"});
    EXPECT_EQ(Download("a"), 403);
    EXPECT_THROW(Await(store.FileExistsOnBucket("a", "content")), HttpError);
    EXPECT_THROW(Await(HttpClient::Get(store.GetPreSignedUrl(server.PublicUrl("a"), 1))), HttpError);

    server.Stop();
    EXPECT_FALSE(Await(store.CheckConnection()));
    EXPECT_EQ(CountLogged("Cannot reach s3 cloud service: "), 1);

    store.Dispose();
    EXPECT_THROW(Download("a"), Error);
    EXPECT_THROW(store.GetPreSignedUrl(server.PublicUrl("a"), 1), Error);
}

TEST_F(AmazonS3Test, OnlyACompleteDownloadReplacesTheCopy)
{
    const auto files = [&] { return QDir(TempPath("copies")).entryList(QDir::Files); };
    server.Put("a", "first");
    EXPECT_EQ(Download("a"), 200);
    EXPECT_THAT(files(), ElementsAre("file"));
    EXPECT_EQ(Download("a", now), 304);

    server.Change("a", "second");
    server.Fault("/a", "cut");
    EXPECT_THROW(Download("a", now), NetworkError);
    server.ClearFaults();
    QDir().mkdir(path + ".backup");
    EXPECT_THROW(Download("a", now), Error);
    EXPECT_THAT(files(), ElementsAre("file"));
    EXPECT_EQ(ReadFile(path), "first");

    QDir().rmdir(path + ".backup");
    EXPECT_EQ(Download("a", now), 200);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(ReadFile(path + ".backup"), "first");
}

TEST_F(AmazonS3Test, DownloadsToOnePathTakeTurns)
{
    server.Put("slow", QByteArray(2000, 's'));
    server.Put("quick", "q");
    server.Fault("/slow", "throttle", 10'000);
    Await(WhenAll(store.DownloadFileFromAws("content", "slow", path),
                  store.DownloadFileFromAws("content", "quick", path)));
    EXPECT_EQ(ReadFile(path), "q");
    EXPECT_EQ(ReadFile(path + ".backup"), QByteArray(2000, 's'));
}

TEST_F(AmazonS3Test, RemembersOnlyWhatIsUpToDate)
{
    server.Put("a", "1");
    EXPECT_FALSE(Await(store.IsUpToDate("a", "content", {})));
    EXPECT_TRUE(Await(store.IsUpToDate("a", "content", now)));
    server.Change("a", "2");
    EXPECT_TRUE(Await(store.IsUpToDate("a", "content", now)));
    EXPECT_FALSE(Await(store.IsUpToDate("a", "content", now.addDays(-2))));
    store.ResetCachedModifiedDates();
    EXPECT_FALSE(Await(store.IsUpToDate("a", "content", now)));
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /content/a 412", "HEAD /content/a 200", "HEAD /content/a 412"));
}

TEST_F(AmazonS3Test, PresignsAddressesOfTheStoreOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://my.bucket.s3.test:9000/a/b.json?x=1", "my.bucket a/b.json"},
        {"https://b.s3.test:9000/a.json%3Fx", "b a.json"},
        {"https://b.s3.test:9000/a.bundle?x", "b a.bundle?x"},
        {"https://b.s3xtest:9000/a", " "},
        {"https://evil.example/b.s3.test:9000/a", " "},
    };
    for (const auto& [url, expected] : cases) {
        const auto [bucket, key] = AmazonS3::ConvertUrlToObjectKey(url, "s3.test:9000");
        EXPECT_EQ(bucket + ' ' + key, expected);
    }
    EXPECT_THROW(store.GetPreSignedUrl("https://elsewhere.example/a", 1), Error);
}

TEST_F(AmazonS3Test, TheFileDownloaderReportsProgressAndEveryFailure)
{
    server.Put("setup", QByteArray(1 << 20, 'x'));
    const QString url = store.GetPreSignedUrl(server.PublicUrl("setup"), 1);
    std::vector<float> shares;
    Task<> download = HttpDownloader::DownloadFileAsync(url, path, [&](float share) { shares.push_back(share); }, {});
    EXPECT_THROW(Await(HttpDownloader::DownloadFileAsync(url, path + "2", {}, {})), Error);
    Await(std::move(download));
    EXPECT_EQ(QFileInfo(path).size(), 1 << 20);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);

    server.Fault("setup", "status", 404, 1);
    EXPECT_THROW(Await(HttpDownloader::DownloadFileAsync(url, path, {}, {})), HttpError);
    server.Fault("setup", "throttle", 1000);
    CancellationSource source;
    EXPECT_THROW(Await(HttpDownloader::DownloadFileAsync(
                     url, path, [&](float) { source.Cancel(); }, source.Token())),
                 OperationCancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(CountLogged("/content/setup download was cancelled!"), 3);
    EXPECT_EQ(CountLogged("X-Amz"), 0);
}

} // namespace
} // namespace movra::test
