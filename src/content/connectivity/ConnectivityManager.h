#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

#include <list>

namespace movra::content {

/// Probes the installation's "pingUrl" every five seconds. Any answer, whatever its status, means connected.
class ConnectivityManager : public QObject
{
    Q_OBJECT

public:
    /// Decides from a probe result whether the application's services can be reached.
    using ServiceCallback = std::function<Task<bool>(bool isConnected)>;

    ConnectivityManager();

    bool IsConnected() const { return _isConnected; }
    bool IsTestingConnectivity() const { return _isTestingConnectivity; }

    /// The listener is removed with its owner, or by RemoveConnectivityListener.
    QMetaObject::Connection AddConnectivityListener(const QObject* owner, std::function<void(bool, QString)> listener);
    void RemoveConnectivityListener(const QMetaObject::Connection& listener) { disconnect(listener); }

    /// Starts probing unless that is under way. The next result is reported even when it is no change.
    void StartConnectionCheck();
    void StopConnectionCheck();

    /// Runs `callback` at every report, and gives its first result. A run that the next report overtakes is dropped
    /// where it waits, so it changes nothing.
    Task<bool> StartConnectionCheckWithServiceCallback(ServiceCallback callback);

    void Dispose();

signals:
    /// The reason is always empty.
    void OnConnectivityChange(bool isConnected, const QString& reason);
    /// The result of each service check.
    void OnServiceAvaliabilityChange(bool isAvailable);

private:
    struct ServiceCheck
    {
        ServiceCallback callback;
        Promise<bool> firstResult;
        /// Owns the run that is under way.
        QObject run;
    };

    Task<> TestConnection(CancellationToken ct);
    Task<bool> Probe(CancellationToken ct);
    void Report(bool isConnected);
    Task<> RunServiceCheck(ServiceCheck& check, bool isConnected);

    QString _pingUrl;
    bool _isConnected = false;
    bool _isFirstCheck = true;
    bool _isTestingConnectivity = false;
    CancellationSource _cts;
    std::list<ServiceCheck> _serviceChecks;
};

} // namespace movra::content
