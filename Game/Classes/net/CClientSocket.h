// One TCP connection of the client. It connects, sends in pieces and polls, and reports to its event target.
#pragma once

#include "net/CSocket.h"

#include <memory>

namespace net
{
class IClientSocketEvent
{
public:
    static constexpr int kWaitForMore = 0;
    static constexpr int kDiscardAll = -1;

    virtual ~IClientSocketEvent() = default;

    // Returns how many of the buffered bytes it has used, or one of the constants above.
    virtual int OnRcvMsg(std::string_view buffered) = 0;
    virtual void OnEstablishSck() = 0;
    // Called once, and not when the connection is simply destroyed.
    virtual void OnCloseSck() = 0;
};

class CClientSocket
{
public:
    CClientSocket(IClientSocketEvent& events, Descriptor connected);

    // A failure closes the connection.
    bool SendMsg(std::string_view bytes);
    // Reads once without blocking, and offers everything that is buffered to the event target.
    void Process();
    void Close();

private:
    IClientSocketEvent& m_events;
    CSocket m_socket;
};

// Blocks for up to 3 s. The host is a dotted IPv4 address or a name. Null when no connection could be made.
std::unique_ptr<CClientSocket> ClientSocketCreate(IClientSocketEvent& events, const char* host, uint16_t port);
} // namespace net
