/*
 * Sends whole messages and collects the incoming stream in one fixed buffer, whose unread bytes
 * lie between m_begin and m_filled. Recv() appends at m_filled, the owner looks at the unread span
 * through buffered(), and ClrPacket() moves m_begin past what has been used. A failed Send() or
 * Recv() answers false and leaves the descriptor open, while a failed SetBufSize() closes it. The
 * socket constructed last is remembered in a static pointer, from which traffic() takes its
 * numbers.
 */
#include "net/CSocket.h"

#include "core/Log.h"
#include "net/MsgHead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace net
{
namespace
{
// getsockname and getpeername share this signature, so the caller picks the end of the connection
// by passing one of them. A failed call gives 0.
uint16_t portOf(const Descriptor& socket, int (*getAddress)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    return getAddress(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port) : 0;
}
} // namespace

bool setSystemBufferSizes(const Descriptor& socket, int bytes)
{
    return setsockopt(socket.get(), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof(bytes)) == 0 &&
           setsockopt(socket.get(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes)) == 0;
}

uint16_t localPortOf(const Descriptor& socket)
{
    return portOf(socket, getsockname);
}

uint16_t peerPortOf(const Descriptor& socket)
{
    return portOf(socket, getpeername);
}

std::optional<SocketTraffic> CSocket::traffic()
{
    if (!s_newest)
        return std::nullopt;

    const Descriptor& socket = s_newest->m_descriptor;
    // Starts at 0 because a failed ioctl leaves it untouched.
    int waiting = 0;
    ioctl(socket.get(), FIONREAD, &waiting);
    // POLLRDHUP reports a peer that has stopped sending even while unread bytes are waiting.
    // Errors and full hang-ups are reported unasked, so they count as closed too.
    pollfd hangUp{.fd = socket.get(), .events = POLLRDHUP, .revents = 0};
    return SocketTraffic{.localPort = localPortOf(socket),
                         .peerPort = peerPortOf(socket),
                         .bytesSent = s_newest->m_bytesSent,
                         .bytesRead = s_newest->m_bytesRead,
                         .bytesWaiting = static_cast<uint64_t>(waiting),
                         .peerHasClosed = poll(&hangUp, 1, 0) == 1};
}

CSocket::CSocket(Descriptor connected) : m_descriptor(std::move(connected))
{
    s_newest = this;
}

void CSocket::Close()
{
    m_descriptor = Descriptor();
    m_begin = m_filled = 0;
    // An older socket that closes must not clear the pointer to a newer one.
    if (s_newest == this)
        s_newest = nullptr;
}

bool CSocket::SetBufSize(int bytes)
{
    if (!setSystemBufferSizes(m_descriptor, bytes))
        Close();
    return isOpen();
}

bool CSocket::Send(std::string_view bytes)
{
    if (!isOpen())
        return false;
    // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t sent = send(m_descriptor.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent != std::ssize(bytes))
    {
        LOG_WARNING("Sending failed: %zd of %zu bytes went out (%s).", sent, bytes.size(),
                    sent < 0 ? std::strerror(errno) : "the system buffer is full");
        return false;
    }
    m_bytesSent += bytes.size();
    return true;
}

bool CSocket::Recv()
{
    if (!isOpen())
        return false;
    // Departs from reading whenever a byte is free: the used front moves out, and its room is read into, only once
    // it is half the buffer, as a burst of small frames would otherwise cost a move and a read for each. The other
    // half, unread, holds a whole frame, so no step waits for this; a close is then found a few frames later.
    static_assert(kBufferSize / 2 >= MsgHead::kMaxFrameSize);
    if (m_begin >= kBufferSize / 2)
    {
        // With m_begin at 5000 and m_filled at 6000, the 1000 unread bytes move to the front and
        // 7192 bytes become free.
        std::shift_left(m_buffer.begin(), m_buffer.begin() + m_filled, static_cast<std::ptrdiff_t>(m_begin));
        m_filled -= m_begin;
        m_begin = 0;
    }
    // A read with no room would return 0 and be taken for a closed connection.
    if (m_filled == kBufferSize)
        return true;

    const ssize_t count = recv(m_descriptor.get(), m_buffer.data() + m_filled, kBufferSize - m_filled, 0);
    if (count < 0)
    {
        // Nothing has arrived yet or a signal cut the call short; the connection still stands.
        if (errno == EAGAIN || errno == EINPROGRESS || errno == EINTR)
            return true;
        LOG_WARNING("Reading failed after %llu bytes: %s.", static_cast<unsigned long long>(m_bytesRead),
                    std::strerror(errno));
        return false;
    }
    if (count == 0)
        LOG_INFO("The server closed the connection after %llu bytes.", static_cast<unsigned long long>(m_bytesRead));
    m_filled += count;
    m_bytesRead += count;
    return count > 0;
}

void CSocket::ClrPacket(size_t count)
{
    // Clamped to the unread bytes, so m_begin cannot pass m_filled.
    m_begin += std::min(count, m_filled - m_begin);
    // An emptied buffer starts over at the front, which regains all its room without moving a
    // byte.
    if (m_begin == m_filled)
        m_begin = m_filled = 0;
}
} // namespace net
