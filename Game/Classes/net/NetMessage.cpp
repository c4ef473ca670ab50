#include "net/NetMessage.h"

#include "Engine/base/Object.h"
#include "core/Langh.h"
#include "core/Log.h"
#include "core/app/Stage.h"
#include "net/CNetClient.h"
#include "net/CoreHandlers.h"
#include "net/MessageReader.h"

namespace
{
struct CoreHandler
{
    MsgId id;
    void (*handle)(const char* frame);
};

constexpr CoreHandler kCoreHandlers[] = {
    {MsgId::ConnectionLost, RespConnectClose},
    {MsgId::GameServerAssigned, RespLoginServerValidate},
    {MsgId::AccountRefused, RespClientLogin},
    {MsgId::GameLoginResult, RespGameServerLoginResp},
    {MsgId::RoleInfo, RespRoleInfo},
    {MsgId::CreateRoleResult, RespCreateRole},
    {MsgId::HeartbeatReply, RespActive},
    {MsgId::PlayerValue, RespUpdateMoney},
    {MsgId::BattlePlayerResult, RespBattlePlayer},
    {MsgId::FinishBattleResult, RespFinishBattle},
    {MsgId::ChargeSucceeded, RespChargeSucceedToPlayer},
    {MsgId::CashAward, RespGainCashAward},
    {MsgId::ForceCoolDown, RespEnergyTime},
    {MsgId::CollectResourceResult, RespGainresBuilding},
    {MsgId::AddBuildingQueueResult, RespAddBuildingQueue},
    {MsgId::BuyShieldResult, RespBuildingShoping},
    {MsgId::UpgradeWallResult, RespUpgradeWall},
    {MsgId::CheckVersionResult, RespVersionValid},
};

// With more requests waiting than this, two go out per frame.
constexpr size_t kLongQueue = 30;
} // namespace

NetMessage* NetMessage::Instance()
{
    static auto* instance = new NetMessage();
    return instance;
}

NetMessage::NetMessage()
{
    for (const CoreHandler& handler : kCoreHandlers)
        RegisterListener(handler.id, nullptr, handler.handle);
}

NetMessage::~NetMessage() = default;

bool NetMessage::Connect(const char* host, int port)
{
    Init();
    if (!m_sendQueue.empty())
        LOG_INFO("A new connection drops %zu requests queued for the old one.", m_sendQueue.size());
    // Mended: what waits was asked of the session that ended and numbered for its connection; kept, it went out on
    // the new one before that login was confirmed.
    m_sendQueue.clear();
    setClient(std::make_unique<CNetClient>());
    m_client->SetHost(host, static_cast<uint16_t>(port));
    return m_client->Connect();
}

void NetMessage::NetClientFree()
{
    if (m_client)
        LOG_INFO("The client closes its connection, with %zu requests unsent.", m_sendQueue.size());
    m_client.reset();
}

void NetMessage::setClient(std::unique_ptr<INetClient> client)
{
    m_client = std::move(client);
}

void NetMessage::RegisterListener(MsgId id, const void* owner, Handler handler)
{
    m_listeners[id].set(owner, std::move(handler));
}

void NetMessage::UnregisterListener(const void* owner)
{
    if (!owner)
        return;
    for (auto& [id, handlers] : m_listeners)
        handlers.remove(owner);
}

std::vector<MsgId> NetMessage::registeredIds() const
{
    std::vector<MsgId> ids;
    for (const auto& [id, handlers] : m_listeners)
    {
        if (!handlers.empty())
            ids.push_back(id);
    }
    return ids;
}

bool NetMessage::SendNetMessage(std::string_view message)
{
    if (!m_client)
        return false;

    const MsgId id = MessageReader(message).id();
    if (MsgHead::isSentPlain(id))
        return m_client->SendMsg(message);

    // Refused rather than queued: one shorter than its header or longer than a frame would go out broken.
    if (message.size() < MsgHead::kClientSize || message.size() > MsgHead::kMaxFrameSize)
    {
        LOG_ERROR("Message %d cannot be sent: it has %zu bytes.", static_cast<int>(id), message.size());
        return false;
    }
    std::string& queued = m_sendQueue.emplace_back(message);
    EncryptMsg(queued.data() + MsgHead::kSequenceOffset, queued.size() - MsgHead::kSequenceOffset);
    return true;
}

void NetMessage::NetMessageProcess()
{
    if (!m_client)
        return;

    const bool wasClosed = m_client->GetStatus() == INetClient::Status::Closed;
    if (const std::unique_ptr<net::CMsg> message = m_client->PickMsg())
    {
        dispatch(message->data());
        Stage::singleton()->SetRequestActive();
    }
    if (!wasClosed)
        DealSendMessage();
}

void NetMessage::DealSendMessage()
{
    for (int allowed = m_sendQueue.size() > kLongQueue ? 2 : 1; allowed > 0 && canSend(); --allowed)
    {
        if (MessageReader(m_sendQueue.front()).id() == MsgId::Heartbeat)
            Stage::singleton()->SetHeartbeatSent();
        m_client->SendMsg(m_sendQueue.front());
        m_sendQueue.pop_front();
    }
}

void NetMessage::dispatch(const char* frame)
{
    // What a frame's handlers made and nobody kept goes when they return, however many frames are handled before the
    // game's frame ends: a burst of 10 MB of error tips kept every tip already pushed out, letter by letter.
    const engine::AutoreleaseScope frameScope;
    if (const auto handlers = m_listeners.find(MessageReader(frame).id()); handlers != m_listeners.end())
        handlers->second.call(frame);
}

void NetMessage::EncryptMsg(char* data, size_t length)
{
    Langh::Instance()->encipher(data, length);
}

// A handler may have dropped the client. Requests for a closed connection wait for the next one.
bool NetMessage::canSend() const
{
    return !m_sendQueue.empty() && m_client && m_client->GetStatus() != INetClient::Status::Closed;
}
