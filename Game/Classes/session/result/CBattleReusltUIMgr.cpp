/*
 * Fills the result dialog from an IBattleReusltData source and sends the player on from it. The
 * source has to be set before initData, which reads it for the banner, the hero tables, the
 * buttons, the drops, the sound and at last the panel of the battle type. bindController hides the
 * optional parts, so the show methods mostly just reveal what they need. Both tables take their
 * cells from this class, out of m_attackers and m_defenders, whose contents change sides when
 * m_isRecord is set. The dialog is left through a delayed new raid or through closeAndBack, which
 * picks the session to return from.
 */
#include "session/result/CBattleReusltUIMgr.h"

#include "Engine/io/MessageBox.h"
#include "core/app/GameLogic.h"
#include "core/audio/AudioManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "player/Player.h"
#include "screens/bag/ItemCellUI.h"
#include "session/BattleView.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"
#include "session/raid/ForceOffer.h"
#include "session/replay/CRecordRaidManager.h"
#include "session/result/BattleReusltCell.h"
#include "session/screens/HudParts.h"
#include "ui/TipUIMgr.h"

namespace
{

constexpr const char* kAttackerCellLayout = "ui/count_cell_l.ccbi";
constexpr const char* kDefenderCellLayout = "ui/count_cell_r.ccbi";
constexpr const char* kAgainButton = "m_pBtnAgain";
constexpr const char* kLoserExitButton = "m_pButtonLoseExit";

// Fills the row from the middle outwards: the first drop goes to slot 2, the next ones to 1, 3, 0
// and 4. A single drop therefore stands in the centre.
constexpr std::array kSlotOfDrop{2, 1, 3, 0, 4};
constexpr int kNoSlot = -1;
constexpr int kStarCount = 3;
constexpr int kAttackAgainDelayMs = 500;

constexpr std::uint16_t kRaidLostSound = 129;
constexpr std::uint16_t kRaidWonSound = 130;
constexpr std::uint16_t kArenaLostSound = 132;
constexpr std::uint16_t kArenaWonSound = 133;

// The four parts of one drop's place in the layout. Slots count from 0 here but from 1 in the
// layout's names, so slot 2 is "m_pLayerBossdomItem_3".
struct DropSlot
{
    DropSlot(const UIMembers& members, int index)
        : tile(members[numbered("m_pLayerBossdomItem_", index + 1)]),
          icon(members[numbered("m_pItemBossdomGain_", index + 1)]),
          frame(members[numbered("m_pLayerBossdomItemQuality_", index + 1)]),
          count(members[numbered("m_pTextNum_", index + 1)])
    {
    }

    void setVisible(bool visible) const
    {
        for (const Widget& part : {tile, icon, frame, count})
            part.setVisible(visible);
    }

    Widget tile;
    Widget icon;
    Widget frame;
    Widget count;
};

} // namespace

// Gives kNoSlot for a negative index or one past the table, such as 5. showAllItemGain relies on
// that to end its loop.
int changeToMiddleNum(int drop)
{
    return drop >= 0 && drop < std::ssize(kSlotOfDrop) ? kSlotOfDrop[drop] : kNoSlot;
}

CBattleReusltUIMgr::CBattleReusltUIMgr()
{
    setAutoClosable(false);
}

void CBattleReusltUIMgr::setDataSource(const IBattleReusltData* source)
{
    // A null source leaves the earlier one in place. Only the pointer is kept, so the source must
    // outlive its use here; BattleReusltData passes itself, a singleton.
    if (source)
        m_source = source;
}

void CBattleReusltUIMgr::addCellData(const BattleResultCellData& row)
{
    // The row goes into both lists, but showAttackAndDefend empties them, so it lasts only until
    // the next initData.
    m_attackers.push_back(row);
    m_defenders.push_back(row);
}

void CBattleReusltUIMgr::bindController(UIMembers& members)
{
    members.onTap(kAgainButton, [this] { onAgainClicked(); });
    members.onTap("m_pButtonExit", [this] { closeAndBack(); });
    members.onTap(kLoserExitButton, [this] { closeAndBack(); });
    members.localise({"m_pTextAgain"});
    // A caption without its button stays as the layout has it.
    if (members.find("m_pButtonExit"))
        members.localise({"m_pExitTxt"});
    if (members.find(kLoserExitButton))
        members.localise({"m_pLoseExitTxt"});
    // Has to happen before initData, since the panels are only ever revealed there and a part of
    // another battle type would otherwise stay visible.
    hideAllUI();
}

void CBattleReusltUIMgr::hideAllUI()
{
    members().hide(
        {"m_pNoteResultEffectNode", "m_pAttckLayer", "m_pAttckLayerTxt", "m_pDefendLayer", "m_pDefendLayerTxt"});
    members().hide({"m_pMoneysNode", "m_pTipsTxt", "m_pPercentTxt", "m_pTipFirst"});
    members().hide({"m_pArenaNode", "m_pArenaWinTxt", "m_pRaceHonorTxt", "m_pRaceScoreTxt", "m_pRaceTimeTxt"});
    members().hide({"m_pLockNode"});
    members().hide({"m_pBossdomNode", "m_pTextBossdomResult", "m_pPercentText"});
    // Used here just as a list of all slots; the order does not matter.
    for (const int slot : kSlotOfDrop)
        DropSlot(members(), slot).setVisible(false);
    // A layout may have these, but there is nothing to show in them.
    for (const char* unused : {"m_pGainTxt", "m_pTextBossdomTip"})
        Widget(members().probe(unused)).hide();
}

// A reload must not be followed by the battle that the player had asked for before it.
void CBattleReusltUIMgr::onClose()
{
    // The flag holds for one showing. Left set, it would swap the sides of the next live result
    // and withhold the offer to attack again.
    m_isRecord = false;
    m_delayCaller = nullptr;
}

void CBattleReusltUIMgr::initControls()
{
    // This cell is made only to be measured; the tables get theirs from tableCellAtIndex.
    m_cellSize = engine::make<BattleReusltCell>(kAttackerCellLayout)->getContentSize();
    m_attackerTable = _addTable("m_pAttckLayer", CUIScrollView::Direction::Horizontal);
    m_defenderTable = _addTable("m_pDefendLayer", CUIScrollView::Direction::Vertical);
}

CUITableView* CBattleReusltUIMgr::_addTable(std::string_view holderName, CUIScrollView::Direction direction)
{
    engine::Node* holder = members().find(holderName);
    // A layout without the holder gets no table. The member then stays null, which
    // showAttackAndDefend checks before reloading.
    if (!holder)
        return nullptr;
    CUITableView* table = CUITableView::create(this, holder->getContentSize());
    table->setDirection(direction);
    holder->addChild(table);
    return table;
}

const std::vector<BattleResultCellData>& CBattleReusltUIMgr::_rowsOf(const CUITableView* table) const
{
    // Any table other than the attackers' counts as the defenders'.
    return table == m_attackerTable ? m_attackers : m_defenders;
}

unsigned CBattleReusltUIMgr::numberOfCellsInTableView(CUITableView* table)
{
    return static_cast<unsigned>(_rowsOf(table).size());
}

CUITableViewCell* CBattleReusltUIMgr::tableCellAtIndex(CUITableView* table, unsigned index)
{
    const std::vector<BattleResultCellData>& rows = _rowsOf(table);
    auto* cell =
        table->reuseCell<BattleReusltCell>(table == m_attackerTable ? kAttackerCellLayout : kDefenderCellLayout);
    // Set on every call, because a reused cell may still be hidden from an index beyond the rows.
    // Such an index gets a hidden cell without data, not a null.
    cell->setVisible(index < rows.size());
    if (cell->isVisible())
        cell->setData(rows[index]);
    return cell;
}

void CBattleReusltUIMgr::initData()
{
    // Everything below uses m_source without a check of its own.
    if (!m_source)
        return engine::showMessageBox("CBattleReusltUIMgr initData ", "initData");

    BattleResultGain gain;
    m_source->getGain(gain);
    // Must come before _showPanelOfBattleType: showStars works on the banner, star row and stars
    // that are collected here.
    showWinOrLost();
    showAttackAndDefend();
    showFightAgain();
    showAllItemGain(gain);
    playSound();
    _showPanelOfBattleType(gain);
}

void CBattleReusltUIMgr::showWinOrLost()
{
    const Widget holder = member("m_pNoteResultEffectNode").show();
    // These handles belong to the banner of an earlier showing. They are dropped even when there
    // is no new layout, so that showStars cannot reach the old stars.
    m_banner = {};
    m_starRow = {};
    m_stars.clear();
    const char* layout = m_source->getWinOrLostPath();
    if (!layout)
        return;

    // Not every banner has stars.
    m_banner = addLayoutTo(holder, layout, [this](UIMembers& banner) {
        // Row and stars start hidden, and only showStars reveals them. A battle type that does not
        // call it shows the banner without stars.
        m_starRow = Widget(banner.probe("m_pLayerStar")).hide();
        for (int number = 1; number <= kStarCount; ++number)
            m_stars.push_back(Widget(banner.probe(numbered("m_pImgStar_0", number))).hide());
    });
}

void CBattleReusltUIMgr::showAttackAndDefend()
{
    // The source adds to the lists it is given, so without this a second showing would repeat the
    // heroes of the first.
    m_attackers.clear();
    m_defenders.clear();
    // In a replay the two sides change places: the attackers go to the defender table and the
    // defenders to the attacker table. The cell layouts follow the table, not the side.
    m_source->getAttack(m_isRecord ? m_defenders : m_attackers);
    m_source->getDefend(m_isRecord ? m_attackers : m_defenders);
    if (m_defenderTable)
        m_defenderTable->reloadData();
    if (m_attackerTable)
        m_attackerTable->reloadData();
    members().localise({"m_pAttckLayerTxt", "m_pDefendLayerTxt"});
    // Only this panel is revealed; the one for m_defenderTable stays as hideAllUI left it. In a
    // replay, the heroes seen here are thus the defending side.
    members().show({"m_pAttckLayer", "m_pAttckLayerTxt"});
}

void CBattleReusltUIMgr::showFightAgain()
{
    // Without that button, the exit stays as the layout has it.
    if (!members().find(kAgainButton))
        return;
    // Only a lost live raid can be fought again. A tutorial raid, a replay or a win gets the plain
    // exit in place of the pair of buttons.
    const bool canAttackAgain = m_source->getBattleType() == BATTLE_TYPE::Raid && !m_isRecord && !m_source->isWin();
    members().setVisible({kAgainButton, kLoserExitButton}, canAttackAgain);
    member("m_pButtonExit").setVisible(!canAttackAgain);
    if (canAttackAgain)
        member("m_pTextAgainCost").format(CGlobalConfig::singleton()->getAgainCost());
}

void CBattleReusltUIMgr::showAllItemGain(const BattleResultGain& gain)
{
    // Ends at the reported count or at the last slot, whichever comes first: with 7 drops
    // reported, index 5 has no slot and five are shown.
    for (int index = 0; index < m_source->getDropNum() && changeToMiddleNum(index) != kNoSlot; ++index)
    {
        const BattleResultDrop& drop = gain.drops[index];
        const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(drop.itemId);
        const DropSlot slot(members(), changeToMiddleNum(index));
        // A skipped drop leaves its slot hidden, and the later ones do not move up. If the second
        // of three is unknown, slot 1 stays empty between nothing and slot 2.
        if (!item || !slot.icon || !slot.frame)
            continue;
        slot.icon.setPicture(item->iconFile);
        ItemCellUI::setItemQuality(slot.frame.node(), drop.itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        slot.count.format(drop.count);
        slot.setVisible(true);
    }
}

void CBattleReusltUIMgr::playSound() const
{
    const BATTLE_TYPE type = m_source->getBattleType();
    const bool won = m_source->getStarNum() > 0;
    // Types in neither group end without a sound.
    if (isRaidAndPveType(type))
        AudioManager::singleton()->PlayEffect(won ? kRaidWonSound : kRaidLostSound);
    else if (isArenaType(type))
        AudioManager::singleton()->PlayEffect(won ? kArenaWonSound : kArenaLostSound);
}

// Chooses the panel by battle type. A type not listed keeps all panels hidden and shows just the
// banner, heroes, buttons and drops.
void CBattleReusltUIMgr::_showPanelOfBattleType(const BattleResultGain& gain)
{
    switch (m_source->getBattleType())
    {
    case BATTLE_TYPE::Raid:
    case BATTLE_TYPE::TutorialRaid:
        return showRaidUI(gain);
    case BATTLE_TYPE::MapLevel:
    case BATTLE_TYPE::Pve:
        // "m_pPercentText" and "m_pPercentTxt" are two different labels. The raids use the second,
        // and hideAllUI hides both.
        showPercent("m_pPercentText");
        return showOrbitUI(gain);
    case BATTLE_TYPE::Arena:
        return showRaceUI(gain);
    case BATTLE_TYPE::VenueRaid:
        showPercent("m_pPercentTxt");
        showStars();
        return showOrbitUI(gain);
    case BATTLE_TYPE::VenueOccupation:
        return showOrbitUI(gain);
    case BATTLE_TYPE::AreaArena:
    case BATTLE_TYPE::AreaPve:
        return showAreaUI(gain);
    default:
        return;
    }
}

void CBattleReusltUIMgr::showRaidUI(const BattleResultGain& gain)
{
    // Unlike showOrbitUI, this does not ask who won: a lost raid lists its gains too.
    showPercent("m_pPercentTxt");
    showStars();
    member("m_pMoneysNode").show();
    member("m_pMoenyTxt").format(gain.money);
    member("m_pCrystalTxt").format(gain.crystal);
    member("m_pHonorTxt").format(gain.honor);
    member("m_pGoldTxt").format(gain.gold);
    member("m_pTipsTxt").setTextKey("f_c_exp", m_source->getExp()).show();
    // BattleReusltData answers 0 here, so with that source the line stays hidden.
    if (m_source->getFirstThreeStar() > 0)
        member("m_pTipFirst").setTextKey("f_c_three").show();
    member("m_pExitTxt").localise().show();
}

void CBattleReusltUIMgr::showRaceUI(const BattleResultGain& gain)
{
    member("m_pArenaNode").show();
    member("m_pRaceHonorTxt").format(gain.honor).show();
    member("m_pRaceScoreTxt").format(m_source->getArenaPoint()).show();
    member("m_pRaceTimeTxt").format(m_source->getComboPoint()).show();
    member("m_pTokenTxt").format(m_source->getArenaToken());
    if (m_source->isWin())
    {
        // The streak is shown with one added: a getComb() of 2 reads as 3.
        const TextInfo boast = localised("r_f_reward_arena_win", GetMainPlayer()->GetName(),
                                         CArenaManager::singleton()->getDefenderName(), m_source->getComb() + 1);
        member("m_pArenaWinTxt").setText(boast).show();
    }
}

// A battle of the world map, where only a win pays.
void CBattleReusltUIMgr::showOrbitUI(const BattleResultGain& gain)
{
    const bool won = m_source->isWin();
    member("m_pTextBossdomResult").setTextKey(won ? "bo_bossdom_result_1" : "bo_bossdom_result_2").show();
    // After a defeat only the result line is visible, as the node with the gains was hidden by
    // hideAllUI.
    if (!won)
        return;
    member("m_pBossdomNode").show();
    member("m_pBossdomMoneyTxt").format(gain.money);
    member("m_pBossdomCrystalTxt").format(gain.crystal);
    member("m_pBossdomTokenTxt").format(m_source->getOrbitTokens());
    member("m_pBossdomHeroExpTxt").format(gain.heroExp);
}

void CBattleReusltUIMgr::showAreaUI(const BattleResultGain& gain)
{
    member("m_pLockNode").show();
    member("m_pAreaGemTxt").format(gain.gem).show();
    member("m_pAreaHonourTxt").format(gain.honor).show();
}

void CBattleReusltUIMgr::showPercent(std::string_view label)
{
    member(label).format(m_source->getPercent()).show();
}

void CBattleReusltUIMgr::showStars()
{
    m_starRow.show();
    // Bounded by the stars collected from the banner as well as by the count, so a count of 5
    // lights three, and without a banner the loop does nothing.
    for (int index = 0; index < m_source->getStarNum() && index < std::ssize(m_stars); ++index)
        m_stars[index].show();
    playTimeline(m_banner, kDefaultTimeline);
}

void CBattleReusltUIMgr::onAgainClicked()
{
    // Force is checked before the price, so a player short of both is offered the refill first.
    // Credit equal to the price is enough.
    if (lacksForceFor(BATTLE_TYPE::Raid))
        return offerForceRefill();
    if (CGlobalConfig::singleton()->getAgainCost() > GetMainPlayer()->GetCredit())
        return TipUIMgr::singleton()->showSystemTip("f_r_one_stone_note");

    // Blocks a second tap, or an exit, during the half second before the request goes out.
    _enableLoserButtons(false);
    // Held in a member so that onClose can drop it while it is still waiting.
    m_delayCaller = DelayCaller::callOnce([this] { attackAgainDelay(); }, kAttackAgainDelayMs);
}

// The dialog stays until the raid session has accepted the new battle.
void CBattleReusltUIMgr::attackAgainDelay()
{
    CBattleManager* raid = CBattleManager::singleton();
    // The target is taken from the raid session before that session is reset, so the request does
    // not depend on what the reset leaves.
    raid->requestBattle(BATTLE_TYPE::Raid, raid->getTargetUerId(), 0);
    raid->reset();
    closeBattleScene();
    GameLogic::singleton()->SetGameState(E_Game_State::AttackAgain);
}

void CBattleReusltUIMgr::_enableLoserButtons(bool enabled)
{
    member(kLoserExitButton).setEnabled(enabled);
    member(kAgainButton).setEnabled(enabled);
}

void CBattleReusltUIMgr::closeAndBack()
{
    closeUI(true);
    // A raid that is on takes precedence over the arena, and the arena over a replay. A replay
    // counts in every state but Idle, so one that has ended still leads back through its own
    // session. If none is on, the raid session does the return as well.
    const bool raidIsOn = CBattleManager::singleton()->isVolid();
    if (!raidIsOn && CArenaManager::singleton()->isVolid())
        CArenaManager::singleton()->backHome();
    else if (!raidIsOn && CRecordRaidManager::singleton()->isVolid())
        CRecordRaidManager::singleton()->backHome();
    else
        CBattleManager::singleton()->backHome();
}
