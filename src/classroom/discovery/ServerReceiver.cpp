/*
 * Reads discovery datagrams on a worker thread and hands each to the object's own thread, where it
 * is checked and reported. _isReceiving is read there too, at the time of handling, so it needs no
 * lock.
 */
#include "classroom/discovery/ServerReceiver.h"

#include "classroom/discovery/HostConnectionDevice.h"
#include "classroom/protocol/Constants.h"
#include "core/log/Log.h"
#include "platform/system/ILocalNetwork.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace movra::classroom {

using core::Log;

ServerReceiver::ServerReceiver(ILocalNetwork& network)
{
    // Made without a parent, because Qt does not move an object with a parent to another thread.
    auto* socket = new QUdpSocket;
    if (!socket->bind(network.ListenAddress(), Constants::BROADCAST_RECEIVER_PORT, QAbstractSocket::ShareAddress))
        Log::PrintError(QString("Failed to bind to port %1").arg(Constants::BROADCAST_RECEIVER_PORT));

    // The socket is the context object, so the lambda runs on the worker thread. It reads until
    // nothing is pending, as readyRead is not repeated for datagrams left unread.
    connect(socket, &QUdpSocket::readyRead, socket, [this, socket] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            QMetaObject::invokeMethod(this, [this, datagram] {
                if (datagram.data().isEmpty())
                    Log::Print("No data");
                else if (_isReceiving)
                    Authenticate(datagram.data(), datagram.senderAddress());
            });
        }
    });
    connect(&_thread, &QThread::finished, socket, &QObject::deleteLater);
    socket->moveToThread(&_thread);
    _thread.start();
}

ServerReceiver::~ServerReceiver()
{
    // The wait ensures that the worker no longer uses this object when its members are destroyed.
    _thread.quit();
    _thread.wait();
}

void ServerReceiver::Authenticate(const QByteArray& datagram, const QHostAddress& sender)
{
    if (CarriesConnectionKey(datagram))
        emit OnSuccessfulAuthentificationEvent(sender);
    else
        Log::PrintWarning("Dropped a foreign datagram from " + sender.toString(), core::MessageTag::Connection);
}

} // namespace movra::classroom
