#include "standin/features/BattleRequests.h"

namespace standin
{
namespace
{
constexpr int kUnknownKind = 1;

const Feature::Registration<BattleRequests> registration("battle-requests");
} // namespace

void BattleRequests::install()
{
    server().onRequest(MsgId::RequestBattle, std::bind_front(&BattleRequests::dispatch, this));
    server().onRefusal(MsgId::RequestBattle, std::bind_front(&BattleRequests::refuse, this));
}

void BattleRequests::refuse(const MessageReader& request, int code)
{
    server().push(MessageWriter(MsgId::BattleReply, 32).i32(4, request.i32(8)).i32(8, code));
}

void BattleRequests::dispatch(const MessageReader& request)
{
    if (const auto handler = m_handlers.find(request.i32(8)); handler != m_handlers.end())
        handler->second(request);
    else
        refuse(request, kUnknownKind);
}
} // namespace standin
