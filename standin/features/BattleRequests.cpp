/*
 * Leads a battle from its request to its result. dispatch picks the handler by the battle's kind,
 * and that feature answers through accept or refuse. While the battle is under way, readActions
 * gathers the spells cast and watches for the end, and reports are held back as raw frames. finish
 * then replays those reports and calls the kind's finish handler, but only if the end was seen.
 */
#include "standin/features/BattleRequests.h"

#include "Engine/base/Clock.h"

#include <algorithm>
#include <utility>

namespace standin
{
namespace
{
constexpr int kUnknownKind = 1;
constexpr int kCastSpellAction = 4;
constexpr int kEndAction = 6;

const Feature::Registration<BattleRequests> registration("battle-requests");
} // namespace

void BattleRequests::install()
{
    server().onRequest(MsgId::RequestBattle, std::bind_front(&BattleRequests::dispatch, this));
    server().onRefusal(MsgId::RequestBattle, std::bind_front(&BattleRequests::refuse, this));
    server().onRequest(MsgId::BattleActions, std::bind_front(&BattleRequests::readActions, this));
    server().onRequest(MsgId::FinishBattle, std::bind_front(&BattleRequests::finish, this));
    // A battle ends with the connection: its log and its finish, sent again by a client that has logged in anew, go
    // unanswered.
    server().atLogin(LoginPhase::Admitted, [this] {
        m_isUnderWay = m_hasEnded = false;
        forgetReports();
    });
}

// Keeps the handler for finish and registers one that merely stores a copy of the frame, since the
// report must outlast its own request. Without a battle under way the report is dropped.
void BattleRequests::onReport(MsgId id, Server::RequestHandler handler)
{
    m_reportHandlers[id] = std::move(handler);
    server().onRequest(id, [this](const MessageReader& report) {
        if (m_isUnderWay)
            m_reports.emplace_back(report.bytes());
    });
}

// The id is the clock's seconds, or one more than the last id if that is greater: after 1000, a
// clock at 900 gives 1001 and a clock at 5000 gives 5000.
int64_t BattleRequests::accept(int battleType, int stageId)
{
    // The client keeps downloaded replays by this id, so a later run must not use it again.
    m_lastBattleId = std::max<int64_t>(m_lastBattleId + 1, engine::Clock::wallSeconds());
    m_isUnderWay = true;
    m_hasEnded = false;
    m_spellsCast.clear();
    forgetReports();
    server().push(MessageWriter(MsgId::BattleReply, 32).i32(4, battleType).i64(16, m_lastBattleId).i32(24, stageId));
    return m_lastBattleId;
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

void BattleRequests::readActions(const MessageReader& log)
{
    if (!m_isUnderWay)
        return;
    for (const MessageReader& action : log.records(/*first*/ 28, /*size*/ 24, /*count*/ log.i32(24)))
    {
        if (action.i32(0) == kCastSpellAction)
            m_spellsCast.push_back(action.i32(20));
        // An end once seen stays seen, whatever actions or further logs follow it.
        m_hasEnded |= action.i32(0) == kEndAction;
    }
}

void BattleRequests::finish(const MessageReader& request)
{
    const auto handler = m_finishHandlers.find(request.i32(8));
    // The reports are taken out before the checks, so a finish that gets no result discards them
    // too. The end flag is cleared likewise, so a repeated finish goes unanswered.
    const std::vector<std::string> reports = std::exchange(m_reports, {});
    if (!std::exchange(m_hasEnded, false) || handler == m_finishHandlers.end())
        return;
    for (const std::string& frame : reports)
    {
        const MessageReader report(frame);
        m_reportHandlers.at(report.id())(report);
    }
    handler->second(request);
}
} // namespace standin
