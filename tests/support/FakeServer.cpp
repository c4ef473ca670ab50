/*
 * Puts a Connection into the NetMessage singleton, so that no socket is involved. Requests pass
 * through SendMsg into m_received, already deciphered, until a test takes them. Deliveries skip
 * the connection and go straight to the dispatcher, which is why PickMsg has nothing to give.
 * m_isConnected follows the Connection's lifetime and guards both the sending and the clean-up.
 */
#include "support/FakeServer.h"

#include "core/Langh.h"
#include "net/INetClient.h"
#include "net/NetMessage.h"
#include "support/Hex.h"

#include <utility>

class FakeServer::Connection : public INetClient
{
public:
    explicit Connection(FakeServer& server) : m_server(server) {}
    // The client owns the connection, so its destruction is how the server learns that it was
    // dropped.
    ~Connection() override { m_server.m_isConnected = false; }

    void SetHost(const char*, uint16_t) override {}
    bool Connect() override { return true; }
    void DisConnect() override {}
    Status GetStatus() const override { return Status::Connected; }
    std::unique_ptr<net::CMsg> PickMsg() override { return nullptr; }

    bool SendMsg(std::string_view bytes) override
    {
        std::string& frame = m_server.m_received.emplace_back(bytes);
        // The id is readable before deciphering and decides whether any is needed. The rest is
        // deciphered in place, from the sequence on.
        if (!MsgHead::isSentPlain(MessageReader(frame).id()))
            Langh::Instance()->decipher(&frame[MsgHead::kSequenceOffset], frame.size() - MsgHead::kSequenceOffset);
        return true;
    }

private:
    FakeServer& m_server;
};

MessageWriter serverFrame(int id, size_t length)
{
    return MessageWriter(static_cast<MsgId>(id), length);
}

FakeServer::FakeServer()
{
    NetMessage::Instance()->Init();
    NetMessage::Instance()->setClient(std::make_unique<Connection>(*this));
}

FakeServer::~FakeServer()
{
    // The Connection refers to this object, so it has to go first. If the client has already freed
    // it, there is nothing left to do.
    if (m_isConnected)
        NetMessage::Instance()->NetClientFree();
}

void FakeServer::deliver(const MessageWriter& message)
{
    const std::vector<char> frame(message.frame().begin(), message.frame().end());
    NetMessage::Instance()->dispatch(frame.data());
}

void FakeServer::deliver(int id, std::string_view bodyHex)
{
    const std::string body = fromHex(bodyHex);
    // The body "07000000" has four bytes, so with the head the frame is 8 long.
    deliver(serverFrame(id, MsgHead::kServerSize + body.size()).bytes(MsgHead::kServerSize, body));
}

std::vector<std::string> FakeServer::takeRequests()
{
    std::vector<std::string> requests;
    for (const std::string& frame : takeFrames())
    {
        const MessageReader request(frame);
        const std::string body = toHex(request.bytes(MsgHead::kClientSize));
        requests.push_back(std::to_string(static_cast<int>(request.id())) + (body.empty() ? "" : ": " + body));
    }
    return requests;
}

std::vector<std::string> FakeServer::takeFrames()
{
    // Requests wait in a queue until they are sent, so it is emptied first. The loop also ends if
    // the connection goes away meanwhile.
    while (m_isConnected && NetMessage::Instance()->queuedMessages() > 0)
        NetMessage::Instance()->DealSendMessage();
    return std::exchange(m_received, {});
}
