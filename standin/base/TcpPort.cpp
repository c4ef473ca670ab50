/*
 * Runs one non-blocking server connection, driven by repeated calls of poll: each sends what is
 * queued, reads what has come, and cuts it into frames for the handler. Outgoing bytes pass
 * through a queue that flush empties as far as the socket and the pacing limit allow. Running
 * totals of bytes read and sent, compared with the client's own, tell whether anything is still
 * under way. Dropping the connection resets its buffers, totals and flags together.
 */
#include "standin/base/TcpPort.h"

#include "Engine/base/Log.h"
#include "net/MessageReader.h"
#include "net/MsgHead.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace standin
{
namespace
{
// Non-blocking sockets make accept4 and recv return at once when nothing waits, which is what ends
// the loops in poll and readAvailable.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
// Twice what the client reads at most in one step, so that each step finds its buffer's fill waiting, and far below
// the client's system buffer of 64 KB, whose window then never shuts.
constexpr uint64_t kPacedBytes = 2 * net::CSocket::kBufferSize;

void switchOn(const net::Descriptor& socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket.get(), level, option, &on, sizeof(on));
}
} // namespace

bool TcpPort::listen(uint16_t number)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(number);
    address.sin_addr.s_addr = inet_addr(kLoopback);

    m_listener = net::Descriptor(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    switchOn(m_listener, SOL_SOCKET, SO_REUSEADDR);
    // A script holds the port between the client's lives (PortReservation).
    switchOn(m_listener, SOL_SOCKET, SO_REUSEPORT);
    if (bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return false;
    // Read back from the socket, since the system picks the number when 0 was asked for.
    m_number = net::localPortOf(m_listener);
    return ::listen(m_listener.get(), SOMAXCONN) == 0;
}

void TcpPort::poll(const FrameHandler& onFrame)
{
    // The present connection is served before a new one is accepted, because accepting drops it
    // along with whatever it had not yet handed over.
    serve(onFrame);
    while (acceptNext())
        serve(onFrame);
}

void TcpPort::drop(const char* reason)
{
    if (!isConnected())
        return;
    // Logged before the reset, which closes the socket and clears the totals. Bytes still in the
    // queue are discarded.
    engine::log("stand-in: the %s server closes the connection from port %u (%s), having read %llu bytes and sent "
                "%llu, %zu of them still waiting",
                m_name, net::peerPortOf(m_connection.socket), reason,
                static_cast<unsigned long long>(m_connection.bytesRead),
                static_cast<unsigned long long>(m_connection.bytesSent), m_connection.outgoing.size());
    m_connection = {};
}

void TcpPort::send(std::string_view bytes)
{
    // A silent port discards these bytes rather than queueing them, so they do not appear later
    // when it speaks again.
    if (!isConnected() || isSilent())
        return;
    m_connection.outgoing += bytes;
    // Counted when queued, not when handed to the system; flush and isSettledWith rely on that.
    m_connection.bytesSent += bytes.size();
    flush();
}

bool TcpPort::isSettledWith(const net::SocketTraffic& client) const
{
    if (client.peerPort != m_number || client.peerHasClosed)
        return true;
    // The client is yet to be accepted, or to learn that it was dropped.
    if (!isConnected() || net::peerPortOf(m_connection.socket) != client.localPort)
        return false;

    // Held-back bytes count as sent, so the first condition fails while some are queued. The
    // second accepts a client that already has a full read buffer waiting.
    const bool hasAllItCanRead = client.bytesRead + client.bytesWaiting == m_connection.bytesSent ||
                                 client.bytesWaiting >= net::CSocket::kBufferSize;
    return hasAllItCanRead && client.bytesSent == m_connection.bytesRead;
}

void TcpPort::paceFor(const std::optional<net::SocketTraffic>& client)
{
    const bool isOurs = client && isConnected() && client->peerPort == m_number &&
                        net::peerPortOf(m_connection.socket) == client->localPort;
    // The limit is an absolute total since the connection began, so it moves on only when this is
    // called again with the client's newer count.
    m_sendLimit = isOurs ? std::make_optional(client->bytesRead + kPacedBytes) : std::nullopt;
}

void TcpPort::serve(const FrameHandler& onFrame)
{
    if (!isConnected())
        return;
    flush();
    // The client may have sent whole frames just before closing, so they are handed over first and
    // the connection is dropped afterwards. If a handler has dropped it already, that last drop
    // does nothing.
    const std::optional<std::string> gone = readAvailable();
    size_t consumed = 0;
    while (std::optional<std::string> frame = cutFrame(consumed))
        onFrame(std::move(*frame));
    // A frame's handler may have dropped the connection, and its bytes with it.
    m_connection.incoming.erase(0, std::min(consumed, m_connection.incoming.size()));
    if (gone)
        drop(gone->c_str());
}

bool TcpPort::acceptNext()
{
    net::Descriptor socket(accept4(m_listener.get(), nullptr, nullptr, kSocketFlags));
    if (!socket)
        return false;
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    // Must come before the new socket is stored: it resets the whole connection, so that the new
    // one starts with empty buffers and zero totals.
    drop("the client has connected anew");
    m_connection.socket = std::move(socket);
    engine::log("stand-in: the %s server accepts a connection from port %u", m_name,
                net::peerPortOf(m_connection.socket));
    return true;
}

std::optional<std::string> TcpPort::readAvailable()
{
    char buffer[MsgHead::kMaxFrameSize];
    ssize_t count = 0;
    while ((count = recv(m_connection.socket.get(), buffer, sizeof(buffer), 0)) > 0)
    {
        m_connection.incoming.append(buffer, count);
        m_connection.bytesRead += count;
    }
    // EAGAIN only means that everything available has been read; a count of 0 is the client's
    // orderly close.
    if (count < 0 && errno == EAGAIN)
        return std::nullopt;
    return count == 0 ? "the client has closed it" : std::string("reading failed: ") + std::strerror(errno);
}

// From `consumed` on, which it moves past the frame: the frames of a burst are cut without moving the rest each time.
std::optional<std::string> TcpPort::cutFrame(size_t& consumed)
{
    // After a handler has dropped the connection, `consumed` may lie beyond the emptied buffer,
    // and substr would throw without the min.
    const std::string_view incoming =
        std::string_view(m_connection.incoming).substr(std::min(consumed, m_connection.incoming.size()));
    const size_t length = MessageReader(incoming).u16(MsgHead::kLengthOffset);
    if (incoming.size() < MsgHead::kClientSize)
        return std::nullopt;
    // The length counts the whole frame, header included. Outside this range there is no telling
    // where the next frame begins, so the connection cannot go on.
    if (length < MsgHead::kClientSize || length > MsgHead::kMaxFrameSize)
    {
        drop("a frame of unreadable length came");
        return std::nullopt;
    }
    if (incoming.size() < length)
        return std::nullopt;
    consumed += length;
    return std::string(incoming.substr(0, length));
}

void TcpPort::flush()
{
    std::string& outgoing = m_connection.outgoing;
    // With 150 bytes sent, 70 of them queued, 80 have gone to the system; a limit of 100 then
    // allows 20 more. The inner min gives 0 instead of wrapping around when more has gone out than
    // a newly set limit permits.
    const uint64_t handedOver = m_connection.bytesSent - outgoing.size();
    const size_t allowed = m_sendLimit ? static_cast<size_t>(std::min<uint64_t>(
                                             outgoing.size(), *m_sendLimit - std::min(*m_sendLimit, handedOver)))
                                       : outgoing.size();
    if (allowed == 0)
        return;
    // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a SIGPIPE that
    // would end the process. What is not taken stays queued for the next flush.
    const ssize_t sent = ::send(m_connection.socket.get(), outgoing.data(), allowed, MSG_NOSIGNAL);
    if (sent > 0)
        outgoing.erase(0, sent);
}
} // namespace standin
