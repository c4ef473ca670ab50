/*
 * Turns taps on the hero list and the map into calls on the arena session, and redraws itself from
 * what the session reports. The line-up itself lives in the session; the screen keeps only the
 * selected index and asks the session which heroes are placed. Its controls have two phases: list,
 * start and reset buttons while heroes are being placed, then only the surrender button. Session
 * events that arrive while the screen is hidden are dropped, so opening it reloads the clock and
 * the list.
 */
#include "session/arena/CArenaBattleUI.h"

#include "Engine/actions/Actions.h"
#include "battle/units/CToy.h"
#include "core/Helpers.h"
#include "data/hero/HeroConfigManager.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "scene/ArenaScene.h"
#include "screens/hud/PeerageMedal.h"
#include "session/arena/CArenaManager.h"
#include "session/screens/HudParts.h"
#include "session/setup/BattleHeroes.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"

#include <algorithm>

namespace
{
constexpr const char* kHeroCellLayout = "resource/ui/arena_battle_cell.ccbi";
constexpr float kHpBarSeconds = 0.7f;

CArenaManager& session()
{
    return *CArenaManager::singleton();
}

const std::vector<int>& ownedHeroIds()
{
    return HeroDataManager::singleton()->getActiveHeroIDList();
}

// Null for an index out of range, and for a hero that the table lacks.
const ClientHeroInfo* heroAt(int index)
{
    // Indices refer to the owned heroes' list as it is now, so one kept from earlier may lie past
    // its end.
    if (index >= std::ssize(ownedHeroIds()))
        return nullptr;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(ownedHeroIds()[index]);
    return hero && hero->getHeroConfigData() ? hero : nullptr;
}

void showHero(UIMembers& cell, const ClientHeroInfo& hero)
{
    cell["m_pTextHeroLv_1"].setTextKey("r_f_hlv", hero.getCurrentLv());
    cell["m_pImgHeroIcon_1"].setPicture(hero.getHeroIconPath_R());
    if (const HeroConfigQty* quality = hero.getHeroCurrentQtyData())
        showHeroQuality(cell["m_pImgHeroQuality_1"], quality->quality, hero.getHeroType(), cell["m_pLayerQuality_1"]);
}
} // namespace

CArenaBattleUI::CArenaBattleUI()
{
    FrameManager::singleton()->RegListener(this);
    setTouchTransparent(true);
    session().RegListener(this);
}

void CArenaBattleUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnAttack", [this] { onStartClicked(); });
    members.onTap("m_pBtnReset", [this] { onResetClicked(); });
    // Hidden until _showFightControls() swaps it for the buttons of the line-up phase.
    members.onTap("m_pBtnSurrender", [this] { onSurrenderClicked(); }).hide();

    // Set before the list is attached, because filling a cell compares its index with the
    // selection.
    m_selected = 0;
    m_heroList.attach(members["m_pHeroList"], {.layout = kHeroCellLayout,
                                               .direction = CUIScrollView::Direction::Horizontal,
                                               .count = [] { return ownedHeroIds().size(); },
                                               .fill = std::bind_front(&CArenaBattleUI::_fillHero, this),
                                               .onTap = std::bind_front(&CArenaBattleUI::_select, this)});
}

void CArenaBattleUI::initControls()
{
    member("m_pTextAttack").setTextKey("a_p_button_begin");
    member("m_pTextReset").setTextKey("a_p_button_reset");
    member("m_pTextSurrender").setTextKey("a_b_button_finish");
    member("m_pTextAttackName").setTextKey("a_p_ownname", GetMainPlayer()->GetName());
}

void CArenaBattleUI::initData()
{
    updataTime();
    m_heroList.reload();
}

void CArenaBattleUI::onGameStateChange()
{
    // Asks the session and not the game state itself, so the session has to update its own state
    // before it changes the game's.
    if (session().isVolid())
        showUI(true);
    else if (isShown())
        closeUI(true);
}

void CArenaBattleUI::onArena(eARENA_EVENT event)
{
    if (!isVisible())
        return;
    switch (event)
    {
    case eARENA_EVENT::Clock:
        return updataTime();
    case eARENA_EVENT::PlayerInfo:
        return _showSides();
    case eARENA_EVENT::DataReady:
        // Also reached when the time ran out and the player never pressed the start button.
        return _showFightControls();
    case eARENA_EVENT::Entered:
    case eARENA_EVENT::FightBegan:
        return;
    }
}

void CArenaBattleUI::onHpChange(int /*oldHp*/, const CToy* toy)
{
    // Only the two bases have a bar here; damage to heroes is ignored.
    if (!isVisible() || !toy || !toy->isBuilding() || toy->getCamp() == CAMP_TYPE::None)
        return;
    const int maxHp = toy->getMaxHP(ATTR_COUNT::Battle);
    // Health below zero counts as zero, and a maximum of zero gives an empty bar. With 300 of 1200
    // left the bar shrinks to a scale of 0.25.
    const float share = maxHp > 0 ? static_cast<float>(std::max(toy->getHp(), 0)) / static_cast<float>(maxHp) : 0;
    member(toy->getCamp() == CAMP_TYPE::Attacker ? "m_pProgressAttackerHp" : "m_pProgressDefenderHp")
        .stopActions()
        .runAction(engine::act::scaleTo(kHpBarSeconds, share, 1));
}

void CArenaBattleUI::SendHero(int cellX, int cellY, const CellTypeInfo* base)
{
    // The list's visibility doubles as the sign of the line-up phase: once it is hidden, a tap on
    // the map places nobody.
    if (!base || base->type > 0 || !member("m_pHeroList").isVisible())
        return;
    if (session().getAttackHeroCount() >= kMaxBattleHeroes)
        return TipUIMgr::singleton()->showSystemTip("a_hint_hnumbertoomore");
    const ClientHeroInfo* hero = heroAt(m_selected);
    // A hero who stands in the arena already is not moved by a second tap; only a reset frees him.
    if (!hero || session().isPushHero(hero->getID()))
        return;

    session().pushAttackerHero(hero->getID(), /*lane*/ base->id, cellX, cellY);
    // Comes after the push, so that the cell turns grey, and before autoSelect(), which changes
    // m_selected.
    m_heroList.refreshItem(m_selected);
    updataPushHero();
    autoSelect();
}

void CArenaBattleUI::onStartClicked()
{
    // The controls change before the server answers, which takes the button and the list away from
    // further taps.
    _showFightControls();
    session().onReadyToStar();
}

void CArenaBattleUI::onResetClicked()
{
    session().clearAttackHeros();
    // Every cell may have been grey, so all are redrawn and not just the selected one.
    m_heroList.refresh();
    updataPushHero();
}

void CArenaBattleUI::onSurrenderClicked()
{
    const char* question = session().isAredRacing() ? "o_area_lose_text" : "a_b_finishbox_info";
    const auto surrender = [] {
        // The fight may end while the box is open, so the session is asked again when the player
        // confirms.
        if (session().isVolid())
            session().doEndBattle();
    };
    CMessageBoxMgr::singleton()->askToConfirm({.title = localised("a_b_finishbox_title"), .info = localised(question)},
                                              surrender);
}

void CArenaBattleUI::_fillHero(UIMembers& cell, int index) const
{
    const ClientHeroInfo* hero = heroAt(index);
    if (hero)
        showHero(cell, *hero);
    const bool sent = hero && session().isPushHero(hero->getID());
    // Grey is written in both directions, or a cell would stay grey after a reset. A hero without
    // data counts as not sent.
    cell["m_pImgHeroIcon_1"].setGray(sent);
    cell["m_pImgHeroQuality_1"].setGray(sent);
    cell["m_pImgHeroSelect_1"].setVisible(index == m_selected);
}

void CArenaBattleUI::_select(int index)
{
    // The new index is stored before the old cell is redrawn; otherwise that cell would still find
    // itself selected.
    m_heroList.refreshItem(std::exchange(m_selected, index));
    m_heroList.refreshItem(index);
}

// Moves on to the next hero that has not been sent, if there is one.
void CArenaBattleUI::autoSelect()
{
    const std::vector<int>& ids = ownedHeroIds();
    // With four heroes and index 2 selected, the order is 3, 0, 1, 2. The current hero comes last,
    // and when all are sent the selection stays. An empty list skips the loop, and with it the
    // division by zero.
    for (size_t step = 1; step <= ids.size(); ++step)
    {
        const size_t index = (m_selected + step) % ids.size();
        if (!session().isPushHero(ids[index]))
            return _select(static_cast<int>(index));
    }
}

void CArenaBattleUI::_showSides()
{
    member("m_pDefenderName").setTextKey("a_p_enemyname", session().getDefenderName());
    // The session has placed the server's stored line-up before this event, so the cells are
    // filled anew to show those heroes as sent.
    m_heroList.reload();
    showPeerage(member("m_pImgIconAttackermerit"), member("m_sprite_frame_1"), session().getAttackPower());
    showPeerage(member("m_pImgIconDefendermerit"), member("m_sprite_frame_2"), session().getDefendPower());
    updataPushHero();
}

void CArenaBattleUI::_showFightControls()
{
    members().hide({"m_pBtnAttack", "m_pBtnReset", "m_pHeroList", "m_pTextSelectNum"});
    member("m_pBtnSurrender").show();
}

void CArenaBattleUI::updataTime()
{
    // The session can report a negative rest when a beat falls past the end of the phase.
    const int seconds = std::max(session().getRemainTime(), 0);
    member("m_pTextCdTime").setTextKey("a_p_time", FormateTime(seconds, E_FormateTime_Second));
}

void CArenaBattleUI::updataPushHero()
{
    member("m_pTextSelectNum").format(session().getAttackHeroCount());
}
