/*
 * Loads another player's city into a build manager of its own, apart from the player's. reqVisit
 * merely sends the request; an accepted reply opens the battle scene and sets m_msgValid, which
 * lets the handlers of the following messages fill in the player, heroes, buildings and camps. The
 * data-ready message completes the city, makes it the player's runner and resets the flag.
 * reqReturn or reqClear later gives the runner back to the own city and empties the visited one.
 */
#include "city/CVisitCityManager.h"

#include "city/CCityBuildManager.h"
#include "city/CCityHeroAttachManager.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "core/app/GameLogic.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "scene/SceneManager.h"
#include "screens/hud/VisitUI.h"
#include "session/BattleType.h"
#include "session/BattleView.h"
#include "session/screens/CInterludeUI.h"
#include "session/setup/BattleHeroes.h"

namespace
{

constexpr int kVisit = static_cast<int>(BATTLE_TYPE::Visit);

} // namespace

CVisitCityManager* CVisitCityManager::singleton()
{
    static auto* instance = new CVisitCityManager;
    return instance;
}

CVisitCityManager::CVisitCityManager() : m_city(std::make_unique<CCityBuildManager>(eSceneType::Battle))
{
    m_city->setGetHeroInfoFunc([this](int heroId) {
        // Camps here show the defender's heroes, not the player's. The pointer leads into the map
        // and is good until m_heroes is next cleared; an id that the server didn't send gives
        // null.
        const auto hero = m_heroes.find(heroId);
        return hero == m_heroes.end() ? nullptr : &hero->second;
    });
    Init();
}

CVisitCityManager::~CVisitCityManager()
{
    NetMessage::Instance()->UnregisterListener(this);
}

void CVisitCityManager::Init()
{
    // Registered without the test of m_msgValid, since this is the reply that sets it.
    NetMessage::Instance()->RegisterListener(MsgId::BattleReply, this, &CVisitCityManager::onMsgBattleResp);
    _listenWhileArriving(MsgId::TargetPlayerInfo, &CVisitCityManager::onMsgPlayerInfo);
    _listenWhileArriving(MsgId::DefenderHeroes, &CVisitCityManager::onMsgDefenderHero);
    _listenWhileArriving(MsgId::DefenderBuildings, &CVisitCityManager::onMsgBuildInfo);
    _listenWhileArriving(MsgId::BattleDataReady, &CVisitCityManager::onMsgDataReady);
    _listenWhileArriving(MsgId::HeroesInBases, &CVisitCityManager::onMsgEnterHeroBase);
    GameReloadManager::sharedManager()->Register(this);
}

void CVisitCityManager::_listenWhileArriving(MsgId id, void (CVisitCityManager::*handler)(const MessageReader&))
{
    NetMessage::Instance()->RegisterListener(id, this, [this, handler](const char* frame) {
        // Tested when a message arrives, not when the handler is registered, so one registration
        // serves all later visits.
        if (m_msgValid)
            (this->*handler)(MessageReader(frame));
    });
}

void CVisitCityManager::reqVisit(long long playerId, int venueId)
{
    MessageWriter(MsgId::RequestBattle, 32).i32(8, kVisit).i64(16, playerId).i32(24, venueId).send();
}

void CVisitCityManager::reqReturn()
{
    // Copied first, because reqClear empties the member. As the member is already empty when the
    // copy runs, the callback may request another visit and set a new function without losing it.
    const std::function<void()> onReturn = m_onReturn;
    reqClear();
    if (onReturn)
        onReturn();
    else
        GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
}

void CVisitCityManager::reqClear()
{
    m_msgValid = false;
    m_onReturn = nullptr;
    // The player is given the own city again before the visited one is emptied, and so isn't left
    // with an empty city as its runner.
    GetMainPlayer()->setCityRunner(GetMainPlayer()->GetBuildManager());
    clear();
}

void CVisitCityManager::syncAreaID(int areaId)
{
    m_city->syncAreaPlaceholder(areaId, /*notice*/ false);
}

void CVisitCityManager::clear()
{
    m_city->clear();
    m_heroes.clear();
}

void CVisitCityManager::OnGameReloaded()
{
    clear();
    m_msgValid = false;
    m_onReturn = nullptr;
}

void CVisitCityManager::onMsgBattleResp(const char* frame)
{
    const MessageReader msg(frame);
    // A reply for another type of battle must leave m_onReturn alone, as a visit may still be
    // waiting for its own.
    if (msg.i32(4) != kVisit)
        return;
    if (const bool isRefused = msg.i32(8) != 0; isRefused)
    {
        // Kept, it would bring back the next visit, whose caller may set none, to this caller's screen.
        m_onReturn = nullptr;
        return;
    }

    CInterludeUI::singleton()->playStart();
    SceneManager::GetInstance()->InitBattleScene(kRaidMapId);
    GameLogic::singleton()->SetGameState(E_Game_State::Visit);
    m_msgValid = true;
    // clear() doesn't touch the totals, and onMsgBuildInfo adds to them, so without this the
    // stores of the last visit would be counted again.
    m_gold = m_elixir = {};
    VisitUI::singleton()->showUI();
    VisitUI::singleton()->setVenueID(msg.i64(24));
}

void CVisitCityManager::onMsgPlayerInfo(const MessageReader& msg)
{
    VisitUI::singleton()->initPlayerInfo(msg);
    syncAreaID(msg.i32(108));
}

void CVisitCityManager::onMsgDefenderHero(const MessageReader& msg)
{
    m_heroes.clear();
    for (const MessageReader record : msg.records(/*first*/ 24, /*size*/ 20, /*count*/ msg.i32(4)))
    {
        const MSG_BATTLE_HERO_INFO hero = readBattleHero(record);
        m_heroes[hero.heroId] = hero;
    }
}

void CVisitCityManager::onMsgBuildInfo(const MessageReader& msg)
{
    for (const MSG_RESP_BUILDINFO_TEMP& record : MSG_RESP_BUILDINFO_TEMP::readList(msg))
    {
        // A record that the city doesn't take is left out of the totals too.
        if (!m_city->addBuild(record))
            continue;
        if (record.type == building_type::kGoldStore)
            m_gold.add(record);
        else if (record.type == building_type::kElixirStore)
            m_elixir.add(record);
    }
}

void CVisitCityManager::StoreTotal::add(const MSG_RESP_BUILDINFO_TEMP& store)
{
    // A level that the table lacks adds neither contents nor room, so both sums cover the same
    // stores. Stores with 300 of 1000 and 500 of 1500 give 800 of 2500.
    if (const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(store.type, store.level))
    {
        stored += store.storage;
        capacity += level->resourcesStored;
    }
}

void CVisitCityManager::onMsgEnterHeroBase(const MessageReader& msg)
{
    CCityHeroAttachManager* attachment = m_city->getHeroAttachManager();
    attachment->clear();

    // A byte for each hero, and after room for eight of them the index of each one's camp.
    const MessageReader heroIds = msg.part(24, 8);
    size_t hero = 0;
    for (const MessageReader camp : msg.records(/*first*/ 32, /*size*/ 4, /*count*/ msg.i32(4)))
    {
        // The first camp gets the first id, the second camp the second, and so on. Once an id is
        // missing, the counter stays put and the remaining camps are skipped, so a ninth camp gets
        // nobody.
        if (heroIds.has(hero, 1))
            attachment->attachHero(camp.i32(0), /*place*/ 0, heroIds.u8(hero++));
    }
}

void CVisitCityManager::onMsgDataReady(const MessageReader& msg)
{
    if (msg.i32(16) != kVisit)
        return;
    // The city is synced before it becomes the runner, and the interlude ends after that, so it
    // covers the city while it is being built up.
    m_city->syncAllBuild();
    GetMainPlayer()->setCityRunner(m_city.get());
    VisitUI::singleton()->initStorageInfo(m_gold.stored, m_gold.capacity, m_elixir.stored, m_elixir.capacity);
    CInterludeUI::singleton()->playEnd();
    // Later messages of these kinds are ignored until another visit is accepted.
    m_msgValid = false;
}
