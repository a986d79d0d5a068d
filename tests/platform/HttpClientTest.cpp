#include "platform/net/HttpClient.h"
#include "platform/system/Installation.h"
#include "tests/platform/support/StandIn.h"
#include "tests/platform/support/Time.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct HttpClientTest : testing::Test
{
    HttpRequest Request(const QString& path) const
    {
        return {.url = "https://" + server.Address() + path + "?key=secret"};
    }

    StandIn server;
};

TEST_F(HttpClientTest, AnyStatusIsAnAnswer)
{
    EXPECT_EQ(Await(HttpClient::Get(Request("/ping").url)), "ok");

    const HttpResponse refusal = Await(HttpClient::Send(Request("/content/key")));
    EXPECT_EQ(refusal.status, 403);
    EXPECT_EQ(refusal.Header("content-TYPE"), "application/xml");
    EXPECT_TRUE(refusal.body.contains("AccessDenied"));
    EXPECT_THAT([&] { Await(HttpClient::Get(Request("/content/key").url)); },
                ThrowsMessage<HttpError>(AllOf(HasSubstr("403 (Forbidden)"), Not(HasSubstr("secret")))));
    EXPECT_THROW(Await(HttpClient::Get(QUrl("file:///etc/passwd"))), NetworkError);
}

TEST_F(HttpClientTest, RefusesAnUnknownAuthority)
{
    Installation::Current().Set("caFile", "");
    EXPECT_THROW(Await(HttpClient::Get(Request("/ping").url)), NetworkError);
}

TEST_F(HttpClientTest, ADownloadThatDoesNotCompleteFailsAndLeavesNoFile)
{
    const QString path = TempPath("new/folder/file");
    HttpRequest request = Request("/ping");
    Await(HttpClient::DownloadToFile(request, path));
    EXPECT_EQ(ReadFile(path), "ok");

    request.timeLimit = 300ms;
    for (const char* kind : {"status", "cut", "drop", "stall"}) {
        server.Fault("/ping", kind, 500);
        EXPECT_THAT([&] { Await(HttpClient::DownloadToFile(request, path)); },
                    ThrowsMessage<Error>(Not(HasSubstr("secret"))))
            << kind;
        EXPECT_FALSE(QFile::exists(path)) << kind;
        server.ClearFaults();
    }

    server.Fault("/ping", "stall");
    CancellationSource source;
    Task<> cancelled = HttpClient::DownloadToFile(Request("/ping"), path, {}, source.Token());
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), OperationCancelled);
    EXPECT_FALSE(QFile::exists(path));

    HttpClient::DownloadToFile(Request("/ping"), path).Reset();
    Frames(2);
    EXPECT_FALSE(QFile::exists(path));
}

/// The threads of this process whose name begins with `name`.
int ThreadsNamed(const QByteArray& name)
{
    int count = 0;
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + thread + "/comm");
        count += comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(name) ? 1 : 0;
    }
    return count;
}

TEST_F(HttpClientTest, TheNetworkEndsWithItsTransfersAndItsThreadBeforeTheProgramGoesOn)
{
    // A program that went on to its end while the network thread still ran its exit handlers freed OpenSSL's state of
    // that thread twice, or lost it. One round rarely shows it, so there are several.
    server.Fault("/ping", "stall");
    const QString path = TempPath("file");
    for (int round = 1; round <= 10; ++round) {
        Task<HttpResponse> stalled = HttpClient::Send(Request("/ping"));
        Task<> download = HttpClient::DownloadToFile(Request("/ping"), path);
        ASSERT_TRUE(RunUntil([&] { return server.Requests("/ping 0").size() == 2 * round; }));
        ASSERT_EQ(ThreadsNamed("QNetworkAccessM"), 1);

        HttpClient::Shutdown();
        EXPECT_EQ(ThreadsNamed("QNetworkAccessM"), 0) << "round " << round;
        ASSERT_TRUE(RunUntil([&] { return stalled.IsDone() && download.IsDone(); }));
        EXPECT_THROW(stalled.Result(), OperationCancelled);
        EXPECT_THROW(download.Result(), OperationCancelled);
        EXPECT_FALSE(QFile::exists(path));
    }
    server.ClearFaults();
    EXPECT_EQ(Await(HttpClient::Get(Request("/ping").url)), "ok");
}

/// Counts what the main loop hands a reply from the network thread, and can stop the request just before the n-th of
/// these calls is taken: the moment when that call is on its way and not yet taken.
class ReplyCalls : public QObject
{
public:
    explicit ReplyCalls(std::function<void()> stop = {}, int stopBefore = 0)
        : _stop(std::move(stop)), _stopBefore(stopBefore)
    {
        qApp->installEventFilter(this);
    }

    /// The number of the call that brought the refusal; 0 while none has.
    int RefusedAt() const { return _refusedAt; }
    bool HasStopped() const { return _calls >= _stopBefore; }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* reply = qobject_cast<QNetworkReply*>(receiver);
        if (!reply || event->type() != QEvent::MetaCall)
            return false;
        if (std::exchange(_reply, reply) != reply) {
            connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError error) {
                if (error == QNetworkReply::ConnectionRefusedError)
                    _refusedAt = _calls;
            });
        }
        if (++_calls == _stopBefore)
            _stop();
        return false;
    }

    std::function<void()> _stop;
    int _stopBefore;
    QNetworkReply* _reply = nullptr;
    int _calls = 0;
    int _refusedAt = 0;
};

TEST_F(HttpClientTest, ARequestStoppedWhileItsFailureIsOnItsWayEndsQuietly)
{
    // The network thread has sent the refusal and the main loop is about to hand it to the reply as the request is
    // stopped: a second error for the reply would make Qt warn. A first request shows which call brings the refusal; a
    // second one is stopped just before that call is taken.
    server.Stop();
    int refusal = 0;
    {
        const ReplyCalls calls;
        EXPECT_THROW(Await(HttpClient::Send(Request("/ping"))), NetworkError);
        refusal = calls.RefusedAt();
    }
    ASSERT_GT(refusal, 0) << "no call brought the refusal";

    Task<HttpResponse> request = HttpClient::Send(Request("/ping"));
    const ReplyCalls calls([&] { request.Reset(); }, refusal);
    ASSERT_TRUE(RunUntil([&] { return calls.HasStopped(); }));
    Frames(2);
    EXPECT_EQ(calls.RefusedAt(), refusal) << "the refusal came after the stop";
    EXPECT_EQ(CountLogged("must only be called once"), 0);
}

} // namespace
} // namespace movra::test
