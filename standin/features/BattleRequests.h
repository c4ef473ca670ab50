// One request starts every kind of battle, and the visit too, and another finishes it. This hands each to the feature
// that serves its kind.
#pragma once

#include "standin/Server.h"

namespace standin
{
class BattleRequests : public Feature
{
public:
    void install() override;

    // A kind that nobody serves is refused.
    void onKind(int battleType, Server::RequestHandler handler) { m_handlers[battleType] = std::move(handler); }
    // Only for a battle whose action log has reached its end: a player who just leaves gets no result.
    void onFinish(int battleType, Server::RequestHandler handler) { m_finishHandlers[battleType] = std::move(handler); }
    // For a report that the client sends between a battle's end and its finish. It is held until the finish, and then
    // handled before it, so that the whole end is saved at once: a process killed in between keeps none of it, where it
    // would keep the fallen soldiers without the loot.
    void onReport(MsgId id, Server::RequestHandler handler);

    // Grants a battle, and returns its id. The stage is that of a PvE battle.
    int64_t accept(int battleType, int stageId = 0);
    void refuse(const MessageReader& request, int code);

    // The strategy ids of the spells cast in the latest battle, once for each cast.
    const std::vector<int>& spellsCast() const { return m_spellsCast; }

private:
    void dispatch(const MessageReader& request);
    void readActions(const MessageReader& log);
    void finish(const MessageReader& request);
    // Drops the reports held for a battle that will not finish.
    void forgetReports() { m_reports.clear(); }

    std::map<int, Server::RequestHandler> m_handlers;
    std::map<int, Server::RequestHandler> m_finishHandlers;
    int64_t m_lastBattleId = 0;
    bool m_isUnderWay = false; // Granted since the last login.
    bool m_hasEnded = false;
    std::vector<int> m_spellsCast;
    std::map<MsgId, Server::RequestHandler> m_reportHandlers;
    std::vector<std::string> m_reports; // Of the battle under way, as they came.
};
} // namespace standin
