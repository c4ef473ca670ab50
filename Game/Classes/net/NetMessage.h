// The one way to the login and game servers. It numbers, enciphers and queues requests (build them with MessageWriter),
// and hands each received frame to the handlers of its id (read it with MessageReader). The frame driver calls
// NetMessageProcess, which moves about one message in each direction.
#pragma once

#include "core/CallbackList.h"
#include "net/MsgId.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class INetClient;

class NetMessage
{
public:
    // Takes the whole frame, which is valid only during the call.
    using Handler = std::function<void(const char* frame)>;

    static NetMessage* Instance();

    // Restarts the sequence ids.
    void Init() { m_sequenceId = 0; }
    int GetSeqId() { return ++m_sequenceId; }

    // Replaces the connection, blocking for up to 3 s. Requests still queued for the old one are dropped.
    bool Connect(const char* host, int port);
    // Both drop the connection without a ConnectionLost message.
    void NetClientFree();
    void CloseConnect() { NetClientFree(); }

    // Null between NetClientFree and the next Connect.
    INetClient* client() const { return m_client.get(); }
    void setClient(std::unique_ptr<INetClient> client);

    // An owner has one handler per id. Under multiple inheritance, register and leave with the same pointer.
    void RegisterListener(MsgId id, const void* owner, Handler handler);
    template <class Owner>
    void RegisterListener(MsgId id, Owner* owner, void (Owner::*handler)(const char*))
    {
        RegisterListener(id, owner, [owner, handler](const char* frame) { (owner->*handler)(frame); });
    }
    void UnregisterListener(const void* owner);
    // The ids that have at least one handler, in ascending order.
    std::vector<MsgId> registeredIds() const;

    // False when the message is dropped: there is no client, or it is too long.
    bool SendNetMessage(std::string_view message);
    size_t queuedMessages() const { return m_sendQueue.size(); }

    void NetMessageProcess();
    void DealSendMessage();
    // Calls the handlers of the frame's id, in registration order.
    void dispatch(const char* frame);

private:
    NetMessage();
    ~NetMessage();

    static void EncryptMsg(char* data, size_t length);
    bool canSend() const;

    int m_sequenceId = 0;
    std::unique_ptr<INetClient> m_client;
    std::deque<std::string> m_sendQueue;
    std::map<MsgId, CallbackList<const char*>> m_listeners;
};
