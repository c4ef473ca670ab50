// Shows another player's city on the battle scene. The server sends it with the messages of a raid, which the raid
// session hears too; each side acts only on what it asked for.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "core/GameReloadManager.h"
#include "net/MsgId.h"

#include <functional>
#include <map>
#include <memory>

class CCityBuildManager;
class MessageReader;
struct MSG_RESP_BUILDINFO_TEMP;

class CVisitCityManager : public IGameReloaded
{
public:
    static CVisitCityManager* singleton();
    ~CVisitCityManager() override;
    void Init();

    // The venue is 0 unless the player is visited as the holder of one.
    void reqVisit(long long playerId, int venueId);
    // Runs once at the end of the next visit, in place of the return to the own city.
    void setFuncOnReturn(const std::function<void()>& onReturn) { m_onReturn = onReturn; }
    void reqReturn();
    // Ends the visit for a caller that moves on to another screen itself.
    void reqClear();

    // Set while the visited city is arriving.
    void setMsgValid(bool valid) { m_msgValid = valid; }
    bool isMsgValid() const { return m_msgValid; }
    CCityBuildManager* getBuildManager() const { return m_city.get(); }
    void syncAreaID(int areaId);
    void clear();
    void OnGameReloaded() override;

private:
    struct StoreTotal
    {
        void add(const MSG_RESP_BUILDINFO_TEMP& store);

        int stored = 0;
        int capacity = 0;
    };

    CVisitCityManager();

    void _listenWhileArriving(MsgId id, void (CVisitCityManager::*handler)(const MessageReader&));

    void onMsgBattleResp(const char* frame);
    void onMsgPlayerInfo(const MessageReader& msg);
    void onMsgDefenderHero(const MessageReader& msg);
    void onMsgBuildInfo(const MessageReader& msg);
    void onMsgEnterHeroBase(const MessageReader& msg);
    void onMsgDataReady(const MessageReader& msg);

    std::unique_ptr<CCityBuildManager> m_city;
    bool m_msgValid = false;
    std::map<int, MSG_BATTLE_HERO_INFO> m_heroes;
    StoreTotal m_gold;
    StoreTotal m_elixir;
    std::function<void()> m_onReturn;
};
