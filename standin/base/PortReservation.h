// Holds the stand-in's login port for as long as it lives. A script runs each life of the client in a process of its
// own, and the server list that a life caches names the login server's port: holding it between lives keeps another
// program from taking it before the next stand-in opens it again. The stand-in's own socket shares the port.
#pragma once

#include "net/Descriptor.h"
#include "standin/StandIn.h"

#include <vector>

namespace standin
{
class PortReservation
{
public:
    // Takes a free port; with none to be had, holds nothing and names port 0, any port.
    PortReservation();

    const Ports& ports() const { return m_ports; }

private:
    uint16_t reserve();

    std::vector<net::Descriptor> m_sockets;
    Ports m_ports;
};
} // namespace standin
