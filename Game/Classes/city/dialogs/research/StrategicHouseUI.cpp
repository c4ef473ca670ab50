/*
 * Draws the bar of equipped skills and the scrolling list of skills, and turns taps into requests
 * to StrategicHousMgr. show() stores the index of the house, whose level decides which slots are
 * open, and registers the dialog as a listener. When the manager reports a changed bar,
 * onSkillBarDataChanged leads to refresh(false), which redraws the bar and leaves the list alone.
 * Nothing here changes the bar itself, so a slot keeps its look until that report comes. The
 * static functions read shared managers only and need no open dialog.
 */
#include "city/dialogs/research/StrategicHouseUI.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "city/dialogs/research/StrategicSkillCell.h"
#include "city/dialogs/research/TrapUI.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/city/BuildConfigManager.h"
#include "player/Player.h"
#include "ui/TipUIMgr.h"
#include "ui/UIHelpers.h"
#include "ui/lists/TableParts.h"
#include "ui/widgets/CUIButton.h"

namespace
{
constexpr int kBarSlots = StrategicHousMgr::kBarSlots;
constexpr int kEmptySlot = StrategicHousMgr::kEmptySlot;
// In place of the level that opens a slot.
constexpr int kNeverOpens = 100;

const std::vector<int>& equippedSkills()
{
    return StrategicHousMgr::singleton()->getSkillBarList();
}

const std::vector<int>& slotOpeningLevels()
{
    return StrategyConfigMgr::singleton()->getSkillBarList();
}

// Guards the code that indexes both lists by slot up to kBarSlots. Without it, a list of another
// length would be read past its end.
bool hasWholeBar()
{
    return equippedSkills().size() == kBarSlots && slotOpeningLevels().size() == kBarSlots;
}

// Empty when there is no city, no building at that index or no config for its level. Callers then
// answer kNoSlot or leave the screen as it stands.
std::optional<int> levelOfBuilding(int index)
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const CCityController* building = city ? city->getBuilding(index) : nullptr;
    const BuildConfigLV* config = building ? building->getLevelConfig() : nullptr;
    return config ? std::optional(config->level) : std::nullopt;
}
} // namespace

void StrategicHouseUI::show(int buildingIndex)
{
    // Stored before the dialog opens, because the bar is drawn from the level of this building.
    m_buildingIndex = buildingIndex;
    showUI(false);
    StrategicHousMgr::singleton()->RegisterListener(this);
}

void StrategicHouseUI::closeUI(bool)
{
    CUIDialogManager::closeUI(false);
    // Undoes the registration made in show(), so that the manager stops reporting to a closed
    // dialog.
    StrategicHousMgr::singleton()->UnRegisterListener(this);
}

void StrategicHouseUI::refresh(bool all)
{
    if (!isVisible())
        return;
    if (all)
        initData();
    else
        setSkillBarInfo();
}

// Takes the lowest slot that is both open and empty. With opening levels 1, 5 and 10 for the first
// three slots and a house of level 6, a skill in slot 0 gives 1. Once slot 1 is filled too, slot 2
// is refused because 6 is below 10.
int StrategicHouseUI::getSkillBarIdx(int buildingIndex)
{
    const std::optional<int> houseLevel = levelOfBuilding(buildingIndex);
    if (!houseLevel || !hasWholeBar())
        return kNoSlot;
    for (int slot = 0; slot < kBarSlots; ++slot)
    {
        if (*houseLevel >= slotOpeningLevels()[slot] && equippedSkills()[slot] == kEmptySlot)
            return slot;
    }
    return kNoSlot;
}

// Walks the rows in order and stops at the first whose building is too low, so a later row that is
// met cannot make up for it. A row describes the step from its own level to the next, hence lv +
// 1. If rows 0, 1 and 2 need building levels 1, 4 and 9 and the building has 5, the result is 2.
// An unknown skill or a missing city gives 0.
int StrategicHouseUI::getCurMaxSkillLv(int skillId)
{
    const StrategyConfig* config = StrategyConfigMgr::singleton()->getStrategyConfig(skillId);
    if (!config || !GetMainPlayer()->GetBuildManager())
        return 0;

    int reach = 0;
    for (const StrategyUpgradeData& row : config->upgrades)
    {
        // A row of building type 0 names no building and ends the walk, so it adds no level.
        const auto [buildingType, neededLevel] = row.upgradeBuildLv;
        if (buildingType == 0 || TrapUI::getBulidingLvByID(buildingType) < neededLevel)
            break;
        reach = row.lv + 1;
    }
    return reach;
}

void StrategicHouseUI::onClickSkillBar(int slot)
{
    // A tap on an empty slot, or on one beyond the end of the list, sends nothing.
    if (slot >= 0 && slot < std::ssize(equippedSkills()) && equippedSkills()[slot] != kEmptySlot)
        StrategicHousMgr::singleton()->onRequestUnloadSkill(slot);
}

void StrategicHouseUI::onClickEquipSkill(int skillId)
{
    // The order of the tests below picks the tip: a skill not yet learned comes first, then one
    // already in the bar, and a lack of free slots last.
    const int slot = getSkillBarIdx(m_buildingIndex);
    if (StrategicHousMgr::singleton()->getSkillLv(skillId) == 0)
        TipUIMgr::singleton()->showSystemTip("b_strategy_des8");
    else if (std::ranges::count(equippedSkills(), skillId) > 0)
        TipUIMgr::singleton()->showSystemTip("b_strategy_des10");
    else if (slot == kNoSlot)
        TipUIMgr::singleton()->showSystemTip("b_strategy_des9");
    else
        StrategicHousMgr::singleton()->onRequestEquipStrategicSkill(skillId, slot);
}

bool StrategicHouseUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                     float& y)
{
    if (!name || std::string_view(name) != "cell_upgrade")
        return CUIDialogManager::getController(node, parent, name, index, x, y);

    // With no table or no such cell the answer is false, and the output arguments keep their
    // values.
    auto* cell = m_table ? dynamic_cast<StrategicSkillCell*>(m_table->cellAtIndex(index)) : nullptr;
    engine::Node* button = cell ? cell->getUpgradeButton().node() : nullptr;
    if (!button)
        return false;

    node = button;
    parent = m_table->getContainer();
    // The button sits inside a cell, so its centre goes through world space to reach the space of
    // the table's container.
    const engine::Point centre = parent->convertToNodeSpace(node->convertToWorldSpace(node->getContentSize().centre()));
    x = centre.x;
    y = centre.y;
    return true;
}

void StrategicHouseUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { onCloseBtnClicked(); });
    members.localise({"m_pTextstrategy_des", "m_pTextstrategy_des11"});
    // Widget names count from 1 and slots from 0, so m_pBtn_1 is slot 0. Each handler holds its
    // own copy of the slot.
    for (int slot = 0; slot < kBarSlots; ++slot)
        members.onTap(numbered("m_pBtn_", slot + 1), [this, slot] { onClickSkillBar(slot); });
    m_table = addTable(members["m_pListView"], this, CUIScrollView::Direction::Horizontal);
}

void StrategicHouseUI::initControls()
{
    // This cell is made only to be measured. It gets no parent, and being autoreleased it needs no
    // cleanup here.
    if (const StrategicSkillCell* sample = StrategicSkillCell::createCell(nullptr))
        m_cellSize = sample->getContentSize();
}

void StrategicHouseUI::initData()
{
    if (m_table)
        m_table->reloadDataInPlace();
    setSkillBarInfo();
}

CUITableViewCell* StrategicHouseUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* cell = table->reuseCell<StrategicSkillCell>();
    const std::vector<int> skillIds = StrategicHousMgr::singleton()->getStrategySkillList();
    if (index < skillIds.size())
        cell->setStrategicSkillInfo(skillIds[index]);
    return cell;
}

unsigned StrategicHouseUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(StrategicHousMgr::singleton()->getStrategySkillList().size());
}

void StrategicHouseUI::setSkillBarInfo()
{
    const std::optional<int> houseLevel = levelOfBuilding(m_buildingIndex);
    if (!houseLevel)
        return;
    // The title needs only the house level, so it is written even when the bar lists are
    // incomplete.
    member("m_pTextstrategy_title").format(*houseLevel);
    if (!hasWholeBar())
        return;
    for (int slot = 0; slot < kBarSlots; ++slot)
        _showSlot(slot, *houseLevel);
}

// A slot is absent, closed or open. An opening level of kNeverOpens hides both button and label.
// With an opening level of 5, a house of level 4 shows a disabled button and the label with 5, and
// a house of level 5 enables the button and hides the label.
void StrategicHouseUI::_showSlot(int slot, int houseLevel)
{
    const int openingLevel = slotOpeningLevels()[slot];
    const bool exists = openingLevel != kNeverOpens;
    const bool isOpen = exists && houseLevel >= openingLevel;
    member(numbered("m_pBtn_", slot + 1)).setVisible(exists).setEnabled(isOpen);
    member(numbered("m_pTextstrategy_des", slot + 1)).setVisible(exists && !isOpen).format(openingLevel);

    const Widget icon = member(numbered("m_pImgstrategy_skill", slot + 1));
    const int skillId = equippedSkills()[slot];
    const StrategyConfigMgr& table = *StrategyConfigMgr::singleton();
    // The icon has to be hidden explicitly, or a skill just taken out of the slot would stay in
    // view.
    if (!isOpen || skillId == kEmptySlot)
        icon.hide();
    else if (const StrategyConfig* config = table.getStrategyConfig(skillId))
        icon.show().setPicture(table.getImgPath() + config->icon);
}
