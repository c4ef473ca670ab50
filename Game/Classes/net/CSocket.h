// A connected socket with its receive buffer. Nothing here blocks.
#pragma once

#include "net/Descriptor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace net
{
// What has passed through a socket. Scripted runs hold the virtual clock until both ends agree on it.
struct SocketTraffic
{
    uint16_t localPort = 0;
    uint16_t peerPort = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesRead = 0;
    uint64_t bytesWaiting = 0; // Arrived, and not read yet.
    bool peerHasClosed = false;
};

class CSocket
{
public:
    static constexpr size_t kBufferSize = 8192;

    // Of the newest socket, while it is open.
    static std::optional<SocketTraffic> traffic();

    explicit CSocket(Descriptor connected);
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    ~CSocket() { Close(); }

    bool isOpen() const { return static_cast<bool>(m_descriptor); }
    // Also empties the buffer.
    void Close();

    // Sets the size of both system buffers; a failure closes the socket.
    bool SetBufSize(int bytes);

    // True only when one call took all the bytes.
    bool Send(std::string_view bytes);
    // Adds what has arrived to the buffer, as far as there is room after it. False when the connection has ended.
    bool Recv();

    std::string_view buffered() const { return {m_buffer.data() + m_begin, m_filled - m_begin}; }
    // Drops the buffer's first bytes. What is left moves to the front at a later read.
    void ClrPacket(size_t count);

private:
    static inline const CSocket* s_newest = nullptr;

    Descriptor m_descriptor;
    std::array<char, kBufferSize> m_buffer{};
    size_t m_begin = 0; // What lies before it has been used.
    size_t m_filled = 0;
    uint64_t m_bytesSent = 0;
    uint64_t m_bytesRead = 0;
};

bool setSystemBufferSizes(const Descriptor& socket, int bytes);

// 0 when the socket has none.
uint16_t localPortOf(const Descriptor& socket);
uint16_t peerPortOf(const Descriptor& socket);
} // namespace net
