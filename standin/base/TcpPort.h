// A listening loopback port with at most one connection, as there is one client: a new connection replaces the old.
// Nothing here blocks.
#pragma once

#include "net/CSocket.h"
#include "standin/base/Loopback.h"

#include <functional>
#include <optional>
#include <string>

namespace standin
{
class TcpPort
{
public:
    using FrameHandler = std::function<void(std::string frame)>;

    // The name is the port's in the log. 0 takes a free port.
    explicit TcpPort(const char* name) : m_name(name) {}
    bool listen(uint16_t number);
    uint16_t number() const { return m_number; }

    // Accepts, reads and hands over every whole frame, and sends what is waiting.
    void poll(const FrameHandler& onFrame);
    void send(std::string_view bytes);
    // Closes the connection, after what has been sent. The reason goes into the log.
    void drop(const char* reason);

    bool isConnected() const { return static_cast<bool>(m_connection.socket); }

    // These two last as long as the connection. A silent port reads, and sends nothing.
    void admit() { m_connection.isAdmitted = true; }
    bool isAdmitted() const { return m_connection.isAdmitted; }
    void setSilent(bool silent) { m_connection.isSilent = silent; }
    bool isSilent() const { return m_connection.isSilent; }

    // Whether nothing is on its way between this port and that socket of the client.
    bool isSettledWith(const net::SocketTraffic& client) const;
    // While the clock waits for the client, the port keeps no more bytes on their way to it than its next reads take,
    // and holds back the rest. Given more, the client's system buffer fills, and its window stays shut until the
    // client has read nearly all of it, a frame's message at a time: bytes that would come only then are waited for
    // in vain, seconds a frame. Without a client to follow, everything goes out at once.
    void paceFor(const std::optional<net::SocketTraffic>& client);
    // Whether it holds bytes back that have not gone to the system yet.
    bool isHoldingBack() const { return !m_connection.outgoing.empty(); }

private:
    struct Connection
    {
        net::Descriptor socket;
        std::string incoming;
        std::string outgoing;
        uint64_t bytesRead = 0;
        uint64_t bytesSent = 0; // Including those still in `outgoing`.
        bool isAdmitted = false;
        bool isSilent = false;
    };

    void serve(const FrameHandler& onFrame);
    bool acceptNext();
    // Why the client has gone, if it has.
    std::optional<std::string> readAvailable();
    std::optional<std::string> cutFrame(size_t& consumed);
    void flush();

    const char* m_name;
    net::Descriptor m_listener;
    uint16_t m_number = 0;
    Connection m_connection;
    std::optional<uint64_t> m_sendLimit; // Of all bytes handed to the system, while paced.
};
} // namespace standin
