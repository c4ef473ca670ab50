/*
 * Opens a TCP connection without blocking calls on the socket and then works by polling. The owner
 * calls Process regularly; it reads, shows the buffered bytes to the event target and removes as
 * many as the target says it used. Failures in sending or reading both end in Close, which reports
 * the loss to the target.
 */
#include "net/CClientSocket.h"

#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace net
{
namespace
{
constexpr int kConnectTimeoutMs = 3000;
constexpr int kSystemBufferSize = 65536;
constexpr size_t kPieceSize = 1024;

std::optional<sockaddr_in> resolve(const char* host, uint16_t port)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (!host || getaddrinfo(host, nullptr, &wanted, &found) != 0)
        return std::nullopt;

    // The first address found is copied out, because freeaddrinfo releases the list.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

// Requests are paced by the frame rate already, and should not also wait for the last one's acknowledgement.
void sendWithoutDelay(const Descriptor& socket)
{
    const int on = 1;
    setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

bool connectInTime(const Descriptor& socket, const sockaddr_in& address)
{
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return false;

    // The time limit covers only this wait; looking up the host name takes its own time before it.
    pollfd wait{.fd = socket.get(), .events = POLLOUT, .revents = 0};
    if (poll(&wait, 1, kConnectTimeoutMs) != 1 || !(wait.revents & POLLOUT))
        return false;
    // A refused connection also makes the socket writable, so the outcome has to be read from
    // SO_ERROR.
    int error = 0;
    socklen_t size = sizeof(error);
    return getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}
} // namespace

std::unique_ptr<CClientSocket> ClientSocketCreate(IClientSocketEvent& events, const char* host, uint16_t port)
{
    const std::optional<sockaddr_in> address = resolve(host, port);
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!address || !socket)
        return nullptr;

    // Done before connecting, since TCP settles the scaling of its receive window in the
    // handshake.
    setSystemBufferSizes(socket, kSystemBufferSize);
    sendWithoutDelay(socket);
    if (!connectInTime(socket, *address))
        return nullptr;

    auto connection = std::make_unique<CClientSocket>(events, std::move(socket));
    // The target hears of the connection before the caller holds it, so it cannot send through the
    // returned pointer yet.
    events.OnEstablishSck();
    return connection;
}

CClientSocket::CClientSocket(IClientSocketEvent& events, Descriptor connected)
    : m_events(events), m_socket(std::move(connected))
{
}

bool CClientSocket::SendMsg(std::string_view bytes)
{
    // 2500 bytes go out as 1024, 1024 and 452. When a later piece fails, the earlier ones have
    // already been handed over.
    for (size_t sent = 0; sent < bytes.size(); sent += kPieceSize)
    {
        if (!m_socket.Send(bytes.substr(sent, kPieceSize)))
        {
            Close();
            return false;
        }
    }
    return true;
}

void CClientSocket::Process()
{
    if (!m_socket.Recv())
    {
        Close();
        return;
    }
    if (m_socket.buffered().empty())
        return;
    // The target is asked once per call, and the bytes it leaves are offered again on the next.
    const int used = m_events.OnRcvMsg(m_socket.buffered());
    m_socket.ClrPacket(used == IClientSocketEvent::kDiscardAll ? m_socket.buffered().size() : used);
}

void CClientSocket::Close()
{
    if (!m_socket.isOpen())
        return;
    // The socket still counts as open during this call, so the target must neither call Close from
    // it nor destroy the connection.
    m_events.OnCloseSck();
    m_socket.Close();
}
} // namespace net
