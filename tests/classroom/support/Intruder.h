#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <functional>
#include <memory>

struct _ENetHost;
struct _ENetPeer;

namespace movra::test {

/// A device that speaks the transport but not the classroom's messages: it sends whatever it is given, which a
/// `Transport` would refuse to.
class Intruder
{
public:
    /// Connects to the host's message port, and waits for the connection; throws when it never comes.
    explicit Intruder(const QHostAddress& host);
    ~Intruder();

    void Send(const QByteArray& payload);
    /// Runs the frames until the condition holds, and keeps the connection served meanwhile.
    bool ServeUntil(const std::function<bool()>& condition);

private:
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> _host;
    _ENetPeer* _connection = nullptr;
};

} // namespace movra::test
