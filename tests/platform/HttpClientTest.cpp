#include "platform/net/HttpClient.h"
#include "platform/system/Installation.h"
#include "tests/platform/support/StandIn.h"
#include "tests/platform/support/Time.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSet>
#include <QThread>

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

/// Sees a refusal reach a reply, whether or not anybody still listens to it.
class RefusalWitness : public QObject
{
public:
    RefusalWitness() { qApp->installEventFilter(this); }
    bool HasSeenOne() const { return _hasSeenOne; }

private:
    bool eventFilter(QObject* receiver, QEvent*) override
    {
        if (auto* reply = qobject_cast<QNetworkReply*>(receiver); reply && !_watched.contains(reply)) {
            _watched.insert(reply);
            connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError error) {
                _hasSeenOne |= error == QNetworkReply::ConnectionRefusedError;
            });
        }
        return false;
    }

    QSet<QObject*> _watched;
    bool _hasSeenOne = false;
};

TEST_F(HttpClientTest, ARequestStoppedWhileItsFailureIsOnItsWayEndsQuietly)
{
    // The main thread sleeps while the network thread sends the refusal, and the request is stopped before the main
    // loop takes it: a second error for the reply would make Qt warn. The refusal reaching the reply after the stop
    // shows that the case arose; until it does, the main thread sleeps longer.
    server.Stop();
    const RefusalWitness witness;
    for (int sleep = 10; !witness.HasSeenOne(); sleep *= 2) {
        ASSERT_LE(sleep, 5120) << "the refusal never came while the request waited";
        Task<HttpResponse> request = HttpClient::Send(Request("/ping"));
        QThread::msleep(sleep);
        request.Reset();
        Frames(2);
        ASSERT_EQ(CountLogged("must only be called once"), 0) << "after a sleep of " << sleep << " ms";
    }
}

} // namespace
} // namespace movra::test
