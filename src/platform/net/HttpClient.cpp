#include "platform/net/HttpClient.h"

#include "platform/runtime/Async.h"
#include "platform/system/Files.h"
#include "platform/system/Installation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QThread>

namespace movra {
namespace {

using namespace std::chrono_literals;

constexpr qint64 STREAM_BUFFER_SIZE = 4 << 20;

QPointer<QNetworkAccessManager>& NetworkSlot()
{
    static QPointer<QNetworkAccessManager> network;
    return network;
}

QNetworkAccessManager& Network()
{
    QPointer<QNetworkAccessManager>& network = NetworkSlot();
    if (!network) {
        network = new QNetworkAccessManager;
        // As the application's child it would go too late: closing a TLS connection needs the application.
        [[maybe_unused]] static const bool isEndedWithTheApplication = [] {
            qAddPostRoutine(&HttpClient::Shutdown);
            return true;
        }();
    }
    return *network;
}

/// The system's ids of the threads that Qt's network runs its transfers on.
QStringList NetworkThreads()
{
    QStringList threads;
#ifdef Q_OS_LINUX
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + thread + "/comm");
        // The system keeps the first 15 bytes of the name "QNetworkAccessManager thread".
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QNetworkAccessM"))
            threads.append(thread);
    }
#endif
    return threads;
}

/// Qt's threads are detached, so that waiting for one ends before it has run its exit handlers, among them OpenSSL's
/// freeing of what it keeps for the thread. A process that ends meanwhile frees that twice or finds it lost.
void WaitUntilEnded(const QStringList& threads)
{
    const QDeadlineTimer limit(5s);
    for (const QString& thread : threads) {
        while (QFileInfo::exists("/proc/self/task/" + thread) && !limit.hasExpired())
            QThread::usleep(500);
    }
}

QNetworkRequest ToQt(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    result.setTransferTimeout(static_cast<int>(request.timeLimit.count()));
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followsRedirects
                                                                      ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                      : QNetworkRequest::ManualRedirectPolicy);
    if (const QString caFile = Installation::Current().Text("caFile"); !caFile.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(ReadFile(ExpandHome(caFile))));
        result.setSslConfiguration(tls);
    }
    return result;
}

/// A request under way. It is stopped when this object goes.
class Transfer
{
public:
    explicit Transfer(const HttpRequest& request) : _url(request.url)
    {
        if (!_url.isValid() || _url.host().isEmpty() || (_url.scheme() != u"https" && _url.scheme() != u"http"))
            throw NetworkError("\"" + LoggableUrl(_url) + "\" is no web address");
        if (request.method == "GET")
            _reply = Network().get(ToQt(request));
        else if (request.method == "HEAD")
            _reply = Network().head(ToQt(request));
        else
            _reply = Network().sendCustomRequest(ToQt(request), request.method, request.body);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        if (!_reply)
            return;
        _listener.reset();
        // A reply stops its request as it is deleted. Aborting it would set an error of its own, and an error that the
        // network thread has already sent would then arrive as a second one, which Qt warns of.
        _reply->deleteLater();
    }

    QNetworkReply& Reply() const { return *_reply; }

    template <class Signal, class Handler> void On(Signal signal, Handler handler)
    {
        QObject::connect(_reply, signal, _listener.get(), std::move(handler));
    }

    HttpResponse Head() const
    {
        return {_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                _reply->rawHeaderPairs(),
                {},
                _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()};
    }

    /// Throws unless the finished transfer brought a whole answer.
    void RequireAnswer() const
    {
        const QNetworkReply::NetworkError error = _reply->error();
        const bool isAboutStatus = error >= QNetworkReply::ContentAccessDenied && Head().status >= 400;
        if (error == QNetworkReply::NoError || isAboutStatus)
            return;
        // Qt reports its time limit as a cancellation, and quotes whole addresses in some of its texts.
        const QString reason = error == QNetworkReply::OperationCanceledError
                                   ? "No answer in time"
                                   : _reply->errorString().section(u'?', 0, 0);
        throw NetworkError(LoggableUrl(_url) + ": " + reason);
    }

private:
    QUrl _url;
    QPointer<QNetworkReply> _reply;
    std::unique_ptr<QObject> _listener = std::make_unique<QObject>();
};

} // namespace

void HttpClient::Shutdown()
{
    QPointer<QNetworkAccessManager>& network = NetworkSlot();
    if (!network)
        return;
    const QStringList threads = NetworkThreads();
    // The manager deletes its replies, and waits for its thread to leave its event loop.
    delete network.data();
    WaitUntilEnded(threads);
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken ct)
{
    ct.ThrowIfCancelled();
    const Transfer transfer(request);
    co_await NextSignal(&transfer.Reply(), &QNetworkReply::finished, ct);
    transfer.RequireAnswer();
    HttpResponse response = transfer.Head();
    response.body = transfer.Reply().readAll();
    co_return response;
}

Task<QByteArray> HttpClient::Get(QUrl url, CancellationToken ct)
{
    const HttpRequest request{.url = url};
    const HttpResponse response = co_await Send(request, ct);
    if (!response.IsSuccess())
        throw HttpError(response.status, url);
    co_return response.body;
}

Task<> HttpClient::DownloadToFile(HttpRequest request, QString path, Progress progress, CancellationToken ct)
{
    ct.ThrowIfCancelled();
    CreateParentFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error("Cannot write " + path + ": " + file.errorString());
    auto removeFile = qScopeGuard([&] { file.remove(); });

    Transfer transfer(request);
    QNetworkReply& reply = transfer.Reply();
    reply.setReadBufferSize(STREAM_BUFFER_SIZE);
    QString writeFailure;
    const auto save = [&] {
        const QByteArray data = reply.readAll();
        if (!transfer.Head().IsSuccess() || !writeFailure.isEmpty())
            return;
        if (file.write(data) != data.size()) {
            writeFailure = "Cannot write " + path + ": " + file.errorString();
            QMetaObject::invokeMethod(&reply, &QNetworkReply::abort, Qt::QueuedConnection);
        } else if (progress) {
            const QVariant total = reply.header(QNetworkRequest::ContentLengthHeader);
            progress(file.pos(), total.isValid() ? total.toLongLong() : -1);
        }
    };
    transfer.On(&QNetworkReply::readyRead, save);
    co_await NextSignal(&reply, &QNetworkReply::finished, ct);

    if (reply.isOpen() && reply.bytesAvailable() > 0)
        save();
    if (!writeFailure.isEmpty())
        throw Error(writeFailure);
    transfer.RequireAnswer();
    if (const HttpResponse head = transfer.Head(); !head.IsSuccess())
        throw HttpError(head.status, request.url);
    removeFile.dismiss();
}

} // namespace movra
