#include "session/result/BattleReusltData.h"

#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "core/app/GameLogic.h"
#include "data/settings/CGlobalConfig.h"
#include "net/MessageReader.h"
#include "net/NetMessage.h"
#include "player/heroes/HeroDataManager.h"
#include "session/result/CBattleReusltUIMgr.h"
#include "session/screens/CBattleUI.h"

#include <algorithm>

namespace
{
std::string orEmpty(const char* text)
{
    return text ? text : "";
}

BattleResultCellData creatCellDataFromToy(const CToy& hero)
{
    const GlobalDefaultValue* rules = CGlobalConfig::singleton()->geDefaultValue();
    const CToy* soldier = hero.getRetinueToy();
    BattleResultCellData row{
        .alive = !hero.isDead(),
        .hasSoldiers = hero.getRetinueNum() > 0,
        .heroTypeId = hero.getTypeID(),
        .fatigue = -(rules->attackUseForce + (hero.isDead() ? rules->deadUseForce : 0)),
        .deadSoldiers = hero.getDeadSoldier(),
        .level = hero.getLevel(),
        .quality = hero.getQuality(),
        .heroIcon = orEmpty(hero.getIconFileS()),
        .soldierIcon = orEmpty(soldier ? soldier->getIconFileR() : nullptr),
    };
    if (hero.getCamp() != CAMP_TYPE::Attacker)
        return row;
    if (const ClientHeroInfo* own = HeroDataManager::singleton()->getHeroInfoByID(row.heroTypeId))
    {
        row.curLevel = own->getCurrentLv();
        row.curExp = own->getCurrentExp();
        row.battleExp = hero.getExp();
        row.battleMaxExp = hero.getmaxExp();
    }
    return row;
}

// A hero of neither camp stands in both tables.
void appendRowsExceptCamp(CAMP_TYPE otherCamp, std::vector<BattleResultCellData>& rows)
{
    for (const CToy* hero : CToyManager::singleton()->getHeros())
    {
        if (hero && hero->getCamp() != otherCamp && !hero->isMirror())
            rows.push_back(creatCellDataFromToy(*hero));
    }
}

// The way back from a result takes everything off the stage and goes to the own city. Over the city itself that
// change of state does nothing, so the city's map stays off and the screen dark; before the city has loaded it would
// show a city without its data. There the figures are kept and no dialog opens; elsewhere the way back works.
bool hasNoWayBack()
{
    switch (GameLogic::singleton()->GetState())
    {
    case E_Game_State::Login:
    case E_Game_State::Loading:
    case E_Game_State::OwnCity:
        return true;
    default:
        return false;
    }
}

// The drops beyond the count stay as they were.
void readGain(const MessageReader& msg, int dropCount, BattleResultGain& gain)
{
    gain.money = msg.i32(12);
    gain.crystal = msg.i32(16);
    gain.heroExp = msg.i32(28);
    gain.honor = msg.i16(32);
    gain.gem = msg.i32(104);
    gain.gold = msg.i16(110);
    const auto drops = msg.records(/*first*/ 44, /*size*/ 12, std::min<int64_t>(dropCount, std::ssize(gain.drops)));
    for (size_t i = 0; i < drops.size(); ++i)
        gain.drops[i] = {.reserved = drops[i].i32(0), .itemId = drops[i].i32(4), .count = drops[i].i32(8)};
}
} // namespace

BattleReusltData::BattleReusltData()
{
    NetMessage::Instance()->RegisterListener(MsgId::BattleResult, this, &BattleReusltData::resultMsg);
}

void BattleReusltData::resultMsg(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    m_type = static_cast<BATTLE_TYPE>(msg.i32(4));
    m_stars = msg.u8(8);
    m_percent = msg.u8(9);
    m_arenaPoints = msg.i16(34);
    m_comboPoints = msg.i16(36);
    m_winStreak = msg.i16(38);
    m_orbitTokens = msg.i16(40);
    m_dropCount = msg.u8(42);
    m_arenaTokens = msg.i16(108);
    readGain(msg, m_dropCount, m_gain);

    CBattleReusltUIMgr::singleton()->setDataSource(this);
    if (!hasNoWayBack()) // A mend: see above.
        CBattleReusltUIMgr::singleton()->showUI(false);
    CBattleUI::singleton()->closeUI(true);
}

void BattleReusltData::getAttack(std::vector<BattleResultCellData>& rows) const
{
    appendRowsExceptCamp(CAMP_TYPE::Defender, rows);
}

void BattleReusltData::getDefend(std::vector<BattleResultCellData>& rows) const
{
    appendRowsExceptCamp(CAMP_TYPE::Attacker, rows);
}

const char* BattleReusltData::getWinOrLostPath() const
{
    if (!isWin())
        return "resource/ui/effect/e_u_fight_lose.ccbi";
    return isArenaType(m_type) ? "resource/ui/effect/e_u_fight_win_arena.ccbi"
                               : "resource/ui/effect/e_u_fight_win_battle.ccbi";
}
