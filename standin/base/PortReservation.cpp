#include "standin/base/PortReservation.h"

#include "net/CSocket.h"
#include "standin/base/Loopback.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace standin
{

PortReservation::PortReservation()
{
    // Only the login server's port is cached; the others are handed out afresh in each life.
    m_ports.login = reserve();
}

uint16_t PortReservation::reserve()
{
    net::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(socket.get(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(kLoopback);
    // Bound but never listening, so that no connection ever waits on it.
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return 0;
    const uint16_t port = net::localPortOf(socket);
    m_sockets.push_back(std::move(socket));
    return port;
}
} // namespace standin
