/*
 * Runs the line-up screen. OpenUI stores the values for the battle request and picks the team, and
 * the list, slots and costs are then filled from it. The team lives in SquadMgr and is read
 * through _team(), so adding or removing a hero changes it there and ends in initData, which
 * redraws all three. Slot cells are made on demand and found again by tag, while list cells sit in
 * reused table rows.
 */
#include "session/screens/SquadUI.h"

#include "Engine/actions/Actions.h"
#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "city/dialogs/ReAllForceUI.h"
#include "data/battle/BattleTeamCfg.h"
#include "data/hero/HeroConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/squads/SquadMgr.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/HudParts.h"
#include "session/screens/SquadCellUI.h"
#include "session/screens/SquadRefill.h"
#include "ui/TipUIMgr.h"
#include "ui/text/PriceCaption.h"

#include <algorithm>

namespace
{

constexpr float kFlightPointsPerSecond = 1500;
constexpr const char* kNoRoomTimeline = "1";
constexpr const char* kSoldierRefillButton = "m_pSuppleBtn";
constexpr const char* kSkillRepairButton = "m_pStrasuppleBtn";

// Where a slot's hero stands. Its cell is a child of the holder, tagged with the slot's index.
struct Slot
{
    engine::Node* holder = nullptr;
    engine::Point position;
};

// Slots count from 0 and the layout's names from 1, so index 0 looks for number 1. A bad index or
// a missing button gives a null holder, which callers must check for, since cellOf and removeCell
// dereference it.
Slot findSlot(const UIMembers& members, int index)
{
    if (index < 0 || index >= SquadMgr::kTeamSize)
        return {};
    const engine::Node* anchor = members.find(numbered("m_pSelHeroBtn_", index + 1));
    return anchor ? Slot{anchor->getParent(), anchor->getPosition()} : Slot{};
}

SquadCellUI& cellOf(const Slot& slot, int index)
{
    // The tag tells apart slots that share a holder. A child of another type with the same tag
    // fails the cast, and a new cell is added.
    auto* cell = dynamic_cast<SquadCellUI*>(slot.holder->getChildByTag(index));
    if (!cell)
    {
        cell = engine::make<SquadCellUI>(SquadCellUI::Place::Slot);
        slot.holder->addChild(cell, index, index);
    }
    return *cell;
}

void removeCell(const Slot& slot, int index)
{
    if (auto* cell = dynamic_cast<SquadCellUI*>(slot.holder->getChildByTag(index)))
        cell->removeFromParent();
}

const std::vector<int>& ownedHeroIds()
{
    return HeroDataManager::singleton()->getActiveHeroIDList();
}

void openRefillDialog(EShowCellType type)
{
    ReAllForceUI::singleton()->showUI(false);
    ReAllForceUI::singleton()->setShowType(type);
}

// A cost within reach keeps the colour of its key, or else the one it had.
void showCost(const RefillCost& cost, const Widget& group, const Widget& label, const Widget& button)
{
    // A cost of 0 hides the group and disables the button. With 300 needed and 200 at hand, the
    // shortfall of 100 colours the number, but the button stays enabled.
    group.setVisible(cost.amount > 0);
    label.format(cost.amount);
    if (cost.shortfall() > 0)
        label.setColor(kShortOfResource);
    button.setEnabled(cost.amount > 0);
}

} // namespace

void SquadUI::OpenUI(BATTLE_TYPE type, long long target, int extra)
{
    m_battleType = type;
    m_target = target;
    m_extra = extra;
    // Set before showUI, because the slots and costs are worked out from the team and the battle
    // type.
    m_teamId = BattleTeamCfg::singleton()->getTeamID(static_cast<int>(type));
    showUI(false);
}

void SquadUI::closeUI(bool)
{
    CUIDialogManager::closeUI(false);
}

void SquadUI::bindController(UIMembers& members)
{
    members.localise({"m_pTextlineup_title1", "m_pTextStrategy", "m_pTextSoldier", "m_pTextHint", "m_pTextEnter",
                      "m_pTextauto_soldier", "m_pTextauto_energy"});
    closeOnTap("m_pCloseButton");
    members.onTap("m_pEnterBtn", [this] { onClickEnterBattle(); });
    members.onTap(kSoldierRefillButton, [] { openRefillDialog(EShowCellType::TeamSoldiers); });
    members.onTap(kSkillRepairButton, [] { openRefillDialog(EShowCellType::Strategies); });
    for (int number = 1; number <= SquadMgr::kTeamSize; ++number)
        members.onTap(numbered("m_pLockBtn_", number),
                      [] { TipUIMgr::singleton()->showSystemTip("o_lineup_lock_tip"); });

    SquadMgr* settings = SquadMgr::singleton();
    members.onTap("m_pSoldierselect", [this, settings] {
        settings->setAutoRecoverSoldier(!settings->isAutoRecoverSoldier());
        _showSwitches();
    });
    members.onTap("m_pStrategyselect", [this, settings] {
        settings->setAutoRecoverSkill(!settings->isAutoRecoverSkill());
        _showSwitches();
    });
    _showSwitches();
}

void SquadUI::_showSwitches()
{
    member("m_pImgsoldierselect").setVisible(SquadMgr::singleton()->isAutoRecoverSoldier());
    member("m_pImgenergyselect").setVisible(SquadMgr::singleton()->isAutoRecoverSkill());
}

void SquadUI::initControls()
{
    // Dropped first, so that a layout without the holder leaves m_table null, which initData and
    // getCellAtIdx check for.
    m_table.reset();
    engine::Node* holder = members().find("m_pListView");
    if (!holder)
        return;
    // This cell is made only to be measured. m_rowSize must be set before the table loads, since
    // cellSizeForTable and _makeRow use it.
    const engine::Size cellSize = engine::make<SquadCellUI>(SquadCellUI::Place::List)->getContentSize();
    m_rowSize = {holder->getContentSize().width, cellSize.height};
    m_table = CUITableView::create(this, holder->getContentSize());
    m_table->setDirection(CUIScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    holder->addChild(m_table);
    m_table->reloadData();
}

// Also runs after every change of the team.
void SquadUI::initData()
{
    if (m_table)
        m_table->reloadDataInPlace();
    GetMainPlayer()->registerPlayerDataChangedListener(this, [this](E_UpdatePlayerType type, int, int) {
        if (type == E_UpdatePlayerType::Force && isVisible())
            _showForceCost();
    });
    setSquadUIInfo();
}

unsigned SquadUI::numberOfCellsInTableView(CUITableView*)
{
    // Rounds up to whole rows: 9 heroes give (9 + 3) / 4 = 3, 8 give 11 / 4 = 2, and none give 0.
    return static_cast<unsigned>(ownedHeroIds().size() + SC_EATCH_ROW_COUNT - 1) / SC_EATCH_ROW_COUNT;
}

CUITableViewCell* SquadUI::tableCellAtIndex(CUITableView* table, unsigned row)
{
    CUITableViewCell* rowCell = table->dequeueCell();
    if (!rowCell)
        rowCell = _makeRow();

    const std::vector<int>& ids = ownedHeroIds();
    for (int column = 0; column < SC_EATCH_ROW_COUNT; ++column)
    {
        // Row 2, column 1 is index 9 of the owned heroes. Columns past the end of the list get no
        // hero and are hidden.
        const size_t index = row * SC_EATCH_ROW_COUNT + column;
        const std::optional<HeroSquadData> hero = index < ids.size() ? getHeroData(ids[index]) : std::nullopt;
        auto& cell = static_cast<SquadCellUI&>(*rowCell->getChildByTag(column));
        // Hidden too when the hero's data is incomplete: a reused row would show another hero, and tap it in.
        cell.setVisible(hero.has_value());
        if (hero)
            cell.setHeroInfo(*hero);
    }
    return rowCell;
}

// The cells stand side by side in the middle of the row, tagged with their columns.
CUITableViewCell* SquadUI::_makeRow() const
{
    // This is 1.5 for four columns, so the cells are placed -1.5, -0.5, 0.5 and 1.5 cell widths
    // from the row's centre.
    constexpr float kMiddleColumn = (SC_EATCH_ROW_COUNT - 1) / 2.0f;
    CUITableViewCell* row = CUITableViewCell::create();
    row->setContentSize(m_rowSize);
    for (int column = 0; column < SC_EATCH_ROW_COUNT; ++column)
    {
        auto* cell = engine::make<SquadCellUI>(SquadCellUI::Place::List);
        const float offset = (static_cast<float>(column) - kMiddleColumn) * cell->getContentSize().width;
        cell->setPosition(m_rowSize.centre() + engine::Point(offset, 0));
        row->addChild(cell, 0, column);
    }
    return row;
}

SquadCellUI* SquadUI::getCellAtIdx(int index) const
{
    // The reverse of tableCellAtIndex: index 9 is row 2, column 1. An index past the last hero but
    // within the last row returns a hidden cell, not null.
    const CUITableViewCell* row = m_table && index >= 0 ? m_table->cellAtIndex(index / SC_EATCH_ROW_COUNT) : nullptr;
    return row ? static_cast<SquadCellUI*>(row->getChildByTag(index % SC_EATCH_ROW_COUNT)) : nullptr;
}

bool SquadUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x, float& y)
{
    // The null test comes first because a string_view must not be built from a null pointer.
    SquadCellUI* cell = name && std::string_view(name) == "herocell" ? getCellAtIdx(index) : nullptr;
    if (!cell)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    pointAtCell(*cell, *m_table->getContainer(), node, parent, x, y);
    return true;
}

// Refers to a list that SquadMgr changes, so an iterator into it must not be used after a hero is
// added or removed.
const std::vector<int>& SquadUI::_team() const
{
    return SquadMgr::singleton()->getTeamInfo(m_teamId);
}

// A missing city manager or camp list counts as no open slot. The result is not capped at
// kTeamSize; setSquadUIInfo's loop sets that limit.
int SquadUI::getOpenTeamMemberNum()
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const std::vector<int>* camps = city ? city->getIdxListByTypeID(building_type::kHeroCamp) : nullptr;
    return camps ? static_cast<int>(camps->size()) : 0;
}

std::optional<HeroSquadData> SquadUI::getHeroData(int heroId) const
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // The fields below are read without further checks, so a hero that lacks one of these parts
    // yields no data at all.
    if (!hero || !hero->getHeroConfigData() || !hero->getActiveSoldier() || !hero->getServerHeroData())
        return std::nullopt;
    return HeroSquadData{
        .heroId = heroId,
        .isInLineUp = std::ranges::count(_team(), heroId) > 0,
        .quality = hero->getServerHeroData()->quality,
        .heroType = hero->getHeroType(),
        .level = hero->getCurrentLv(),
        .heroIcon = hero->getHeroConfigData()->iconFileS,
        .soldierIcon = hero->getActiveSoldier()->getSoldierIcon_R(),
        .soldierCount = hero->getActiveSoldier()->getSoldierCount(),
    };
}

void SquadUI::setSquadUIInfo()
{
    const int openSlots = getOpenTeamMemberNum();
    for (int index = 0; index < SquadMgr::kTeamSize; ++index)
        _fillSlot(index, index < openSlots);
    setTextInfo();
}

void SquadUI::_fillSlot(int index, bool isOpen)
{
    const Slot slot = findSlot(members(), index);
    if (!slot.holder)
        return;
    member(numbered("m_pLockBtn_", index + 1)).setVisible(!isOpen);

    // The team's list may be shorter than the row of slots, so its size is tested before the place
    // is read.
    const bool isFilled = isOpen && index < std::ssize(_team()) && _team()[index] != SquadMgr::kEmptyPlace;
    const std::optional<HeroSquadData> hero = isFilled ? getHeroData(_team()[index]) : std::nullopt;
    // A hero whose data is incomplete leaves the slot empty rather than showing whoever stood there before.
    if (!hero)
        return removeCell(slot, index);

    SquadCellUI& cell = cellOf(slot, index);
    cell.setPosition(slot.position);
    cell.setHeroInfo(*hero);
}

// SquadMgr gets the hero at once, so a second tap is refused while the cell is still flying;
// initData redraws the screen when it lands. A hero already in the team is refused silently, while
// a lack of room plays a timeline.
bool SquadUI::addSquadHero(const HeroSquadData& hero, const engine::Point& from)
{
    if (std::ranges::count(_team(), hero.heroId) > 0)
        return false;
    const int index = SquadMgr::singleton()->getAddHeroIndex(m_teamId);
    // A free place may still be locked: with 3 camps, index 3 is refused although the team is not
    // full.
    if (index == SquadMgr::kTeamFull || index >= getOpenTeamMemberNum())
    {
        playUIAnimation(kNoRoomTimeline);
        return false;
    }
    const Slot slot = findSlot(members(), index);
    if (!slot.holder)
        return false;

    using namespace engine::act;
    SquadCellUI& cell = cellOf(slot, index);
    cell.setHeroInfo(hero);
    cell.setPosition(slot.holder->convertToNodeSpace(from));
    // The speed is fixed, so the time follows the distance: 750 points take 0.5 seconds.
    const float seconds = (slot.position - cell.getPosition()).length() / kFlightPointsPerSecond;
    cell.runAction(sequence({moveTo(seconds, slot.position), call([this] { initData(); })}));
    SquadMgr::singleton()->addTeamMember(m_teamId, hero.heroId);
    return true;
}

void SquadUI::onClickCancelHero(int heroId)
{
    const auto place = std::ranges::find(_team(), heroId);
    const auto index = static_cast<int>(place - _team().begin());
    const Slot slot = place != _team().end() ? findSlot(members(), index) : Slot{};
    if (!slot.holder)
        return;
    removeCell(slot, index);
    // Takes the place, not the hero's id. The index was worked out beforehand because this call
    // may invalidate the iterator.
    SquadMgr::singleton()->delTeamMember(m_teamId, index);
    initData();
}

void SquadUI::setTextInfo()
{
    if (!isVisible())
        return;
    // Built anew on each call, because SquadRefill fixes its prices when it is constructed.
    const SquadRefill refill(m_teamId);
    showCost(refill.soldiers(), member("m_pCClayerSoldiercost"), member("m_pTextSoldiercost"),
             member(kSoldierRefillButton));
    showCost(refill.skills(), member("m_pCClayerStrategycost"), member("m_pTextStrategycost"),
             member(kSkillRepairButton));
    _showForceCost();
}

void SquadUI::_showForceCost()
{
    const int cost = CGlobalConfig::singleton()->getBattleForce(static_cast<int>(m_battleType));
    // Unlike in showCost, the colour is set both ways, so the number turns white again once the
    // force reaches the cost.
    if (cost == 0)
        member("m_pImgEnterCostIcon").hide();
    else
        member("m_pAuto_need_energy")
            .format(cost)
            .setColor(GetMainPlayer()->getForce() >= cost ? engine::kWhite : kShortOfResource);
}

void SquadUI::onClickEnterBattle()
{
    // The first place must hold a hero; heroes in later places alone do not start a battle. The
    // empty test protects front().
    if (_team().empty() || _team().front() == SquadMgr::kEmptyPlace)
        return TipUIMgr::singleton()->showSystemTip("message_10");

    // Closing and requesting wait in the callback, so neither happens if the player backs out. The
    // request reads members after closeUI, which must therefore leave them intact.
    SquadRefill(m_teamId).refillThen([this] {
        closeUI(false);
        CBattleManager::singleton()->requestBattle(m_battleType, m_target, m_extra);
    });
}
