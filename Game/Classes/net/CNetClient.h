// The TCP client of the message layer: it cuts the byte stream into frames, one per step, and queues them.
#pragma once

#include "net/CClientSocket.h"
#include "net/INetClient.h"

#include <deque>
#include <string>

class CNetClient final : public INetClient, private net::IClientSocketEvent
{
public:
    // A null host or the port 0 changes nothing.
    void SetHost(const char* host, uint16_t port) override;
    bool Connect() override;
    void DisConnect() override;
    Status GetStatus() const override { return m_status; }
    std::unique_ptr<net::CMsg> PickMsg() override;
    bool SendMsg(std::string_view bytes) override;

private:
    int OnRcvMsg(std::string_view buffered) override;
    void OnEstablishSck() override { m_status = Status::Connected; }
    void OnCloseSck() override;

    std::unique_ptr<net::CClientSocket> m_socket;
    std::string m_host;
    uint16_t m_port = 0;
    Status m_status = Status::Created;
    std::deque<std::unique_ptr<net::CMsg>> m_received;
};
