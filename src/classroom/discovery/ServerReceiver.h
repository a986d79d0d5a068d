#pragma once

#include <QHostAddress>
#include <QThread>

namespace movra {
class ILocalNetwork;
}

namespace movra::classroom {

/// Listens for hosts on a thread of its own, and reports them on the main loop. Several can share one machine.
class ServerReceiver : public QObject
{
    Q_OBJECT

public:
    explicit ServerReceiver(ILocalNetwork& network);
    ~ServerReceiver() override;

    /// Off at first: datagrams are then read and ignored.
    void SetReceivingState(bool isReceiving) { _isReceiving = isReceiving; }
    void Authenticate(const QByteArray& datagram, const QHostAddress& sender);

signals:
    void OnSuccessfulAuthentificationEvent(const QHostAddress& host);

private:
    bool _isReceiving = false;
    QThread _thread;
};

} // namespace movra::classroom
