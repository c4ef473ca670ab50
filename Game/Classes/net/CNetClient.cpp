/*
 * Cuts the byte stream of the connection into messages and queues them for PickMsg. The caller
 * drives it: each PickMsg polls the socket, which calls back into OnRcvMsg or OnCloseSck, and then
 * hands out the oldest message. A lost connection is queued as a message too, so it is seen after
 * those received before it.
 */
#include "net/CNetClient.h"

#include "core/Log.h"

#include "net/MessageReader.h"
#include "net/MessageWriter.h"

std::unique_ptr<net::CMsg> net::CMsg::Create(std::string_view frame)
{
    const MessageReader head(frame);
    // The length field counts the whole frame, head included, so it must equal the size given.
    if (frame.size() > MsgHead::kMaxFrameSize || head.u16(MsgHead::kLengthOffset) != frame.size() ||
        head.id() == MsgId::None)
        return nullptr;
    auto message = std::make_unique<CMsg>();
    frame.copy(message->m_data.data(), frame.size());
    return message;
}

bool net::CMsg::IsValid() const
{
    const MessageReader frame(data());
    // A frame of exactly kServerSize bytes fails this test, though Create accepts it.
    return frame.size() > MsgHead::kServerSize && frame.id() != MsgId::None;
}

void CNetClient::SetHost(const char* host, uint16_t port)
{
    // A bad host or port leaves both old values in place; good ones take effect at the next
    // Connect.
    if (!host || port == 0)
        return;
    m_host = host;
    m_port = port;
}

bool CNetClient::Connect()
{
    if (m_socket)
        DisConnect();
    m_socket = net::ClientSocketCreate(*this, m_host.c_str(), m_port);
    LOG_INFO("Connecting to %s:%u %s.", m_host.c_str(), m_port, m_socket ? "succeeded" : "failed");
    return m_socket != nullptr;
}

void CNetClient::DisConnect()
{
    // Destroying the socket calls no OnCloseSck, so no loss is queued, and messages already
    // received can still be picked.
    m_socket.reset();
    m_status = Status::Closed;
}

std::unique_ptr<net::CMsg> CNetClient::PickMsg()
{
    if (m_socket)
        m_socket->Process();
    if (m_received.empty())
        return nullptr;
    std::unique_ptr<net::CMsg> oldest = std::move(m_received.front());
    m_received.pop_front();
    return oldest;
}

bool CNetClient::SendMsg(std::string_view bytes)
{
    return m_socket && m_socket->SendMsg(bytes);
}

int CNetClient::OnRcvMsg(std::string_view buffered)
{
    if (buffered.size() < MsgHead::kServerSize)
        return kWaitForMore;
    const uint16_t length = MessageReader(buffered).u16(MsgHead::kLengthOffset);
    if (length < MsgHead::kServerSize || length > MsgHead::kMaxFrameSize)
    {
        LOG_ERROR("A frame of %u bytes (id %u) cannot be read: the %zu bytes buffered are dropped.", length,
                  MessageReader(buffered).u16(MsgHead::kIdOffset), buffered.size());
        // With a bad length the start of the next frame cannot be known, so nothing in the buffer
        // is usable.
        return kDiscardAll;
    }
    // For a length of 200, 150 buffered bytes wait; of 260, 200 are used and 60 stay.
    if (buffered.size() < length)
        return kWaitForMore;

    if (auto message = net::CMsg::Create(buffered.substr(0, length)))
        m_received.push_back(std::move(message));
    // The frame is used up even when Create refuses it, so the stream moves on.
    return length;
}

void CNetClient::OnCloseSck()
{
    LOG_INFO("The connection to %s:%u is lost.", m_host.c_str(), m_port);
    // m_socket is left alone here, because its Close is still running.
    m_status = Status::Closed;
    m_received.push_back(net::CMsg::Create(MessageWriter(MsgId::ConnectionLost, MsgHead::kServerSize).frame()));
}
