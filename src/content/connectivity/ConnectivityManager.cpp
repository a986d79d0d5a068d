#include "content/connectivity/ConnectivityManager.h"

#include "core/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Async.h"
#include "platform/system/Installation.h"

namespace movra::content {

using core::Log;

namespace {

constexpr auto PING_INTERVAL = 5s;
constexpr auto PING_TIME_LIMIT = 10s;

} // namespace

ConnectivityManager::ConnectivityManager() : _pingUrl(Installation::Current().Text("pingUrl")) {}

QMetaObject::Connection ConnectivityManager::AddConnectivityListener(const QObject* owner,
                                                                     std::function<void(bool, QString)> listener)
{
    return connect(this, &ConnectivityManager::OnConnectivityChange, owner, std::move(listener));
}

void ConnectivityManager::StartConnectionCheck()
{
    _isFirstCheck = true;
    if (std::exchange(_isTestingConnectivity, true))
        return;
    Spawn(this, TestConnection(_cts.Renew()));
}

void ConnectivityManager::StopConnectionCheck()
{
    if (std::exchange(_isTestingConnectivity, false))
        _cts.Cancel();
}

Task<bool> ConnectivityManager::StartConnectionCheckWithServiceCallback(ServiceCallback callback)
{
    ServiceCheck& check = _serviceChecks.emplace_back();
    check.callback = std::move(callback);
    AddConnectivityListener(&check.run, [this, &check](bool isConnected, const QString&) {
        StopTasks(&check.run);
        Spawn(&check.run, RunServiceCheck(check, isConnected));
    });
    StartConnectionCheck();
    return check.firstResult.Wait();
}

void ConnectivityManager::Dispose()
{
    disconnect(this, &ConnectivityManager::OnConnectivityChange, nullptr, nullptr);
    _serviceChecks.clear();
    StopConnectionCheck();
}

Task<> ConnectivityManager::TestConnection(CancellationToken ct)
{
    try {
        for (;;) {
            const bool isConnected = co_await Probe(ct);
            Report(isConnected);
            co_await DelayRealTime(PING_INTERVAL, ct);
        }
    } catch (const OperationCancelled&) {
        Log::Print("Connectivity testing stopped!");
    }
}

Task<bool> ConnectivityManager::Probe(CancellationToken ct)
{
    const HttpRequest request{.url = QUrl(_pingUrl), .timeLimit = PING_TIME_LIMIT, .followsRedirects = false};
    try {
        co_await HttpClient::Send(request, ct);
        co_return true;
    } catch (const Error& error) {
        if (_isConnected)
            Log::Print(error.Message());
        co_return false;
    }
}

void ConnectivityManager::Report(bool isConnected)
{
    if (isConnected == _isConnected && !_isFirstCheck)
        return;
    _isConnected = isConnected;
    _isFirstCheck = false;
    emit OnConnectivityChange(isConnected, {});
}

Task<> ConnectivityManager::RunServiceCheck(ServiceCheck& check, bool isConnected)
{
    const bool isAvailable = co_await check.callback(isConnected);
    check.firstResult.Resolve(isAvailable);
    emit OnServiceAvaliabilityChange(isAvailable);
}

} // namespace movra::content
