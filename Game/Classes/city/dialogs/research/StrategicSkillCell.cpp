/*
 * Draws one skill of the list and passes its taps on. setStrategicSkillInfo first hides the
 * widgets that depend on the skill's state, then shows one state at most: running upgrade, worn,
 * or ready to upgrade. Cells are recycled for other skills, so each state has to set whatever
 * another may have left behind. The tap handlers read m_skillId and the managers at the moment of
 * the tap, not what was last drawn. Equipping and upgrading go through the two dialogs, while a
 * repair is requested from here.
 */
#include "city/dialogs/research/StrategicSkillCell.h"

#include "city/StrategyRepair.h"
#include "city/dialogs/research/ResearchPrompts.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "city/dialogs/research/StrategicSkillUpgradeUI.h"
#include "city/dialogs/research/TrapUI.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "player/PlayerTypes.h"
#include "screens/shop/ShopUI.h"
#include "ui/text/PriceCaption.h"

namespace
{
void showCurrency(const Widget& icon, int currency)
{
    // A currency without an entry leaves the present picture in place.
    if (const AttributeData* entry = UICommonIconConfig::singleton()->getUIIconByID(currency))
        icon.setPicture(entry->icon);
}
} // namespace

StrategicSkillCell* StrategicSkillCell::createCell(engine::Node* parent)
{
    // Above whatever the parent holds already.
    constexpr int kCellZOrder = 200;
    StrategicSkillCell* cell = engine::make<StrategicSkillCell>();
    // The constructor has already tried to load the layout, so a missing root node means that this
    // failed.
    if (!cell->getRootNode())
        return nullptr;
    if (parent)
        parent->addChild(cell, kCellZOrder);
    return cell;
}

void StrategicSkillCell::setStrategicSkillInfo(int skillId)
{
    m_skillId = skillId;
    const int level = StrategicHousMgr::singleton()->getSkillLv(skillId);
    member("m_pTextstrategy_des7").setVisible(level == 0);
    member("m_pImgstrategy_lv").setVisible(level > 0);
    member("m_pImgBg").setGray(level == 0);
    // Hidden before the early return below, so that a skill without data does not keep the buttons
    // of the skill drawn before it.
    members().hide({"m_pBtnupgrade_button", "m_pTextLastTime", "m_pTextstrategy_energy", "m_pBtnstrategy_button"});

    const StrategyConfigMgr& table = *StrategyConfigMgr::singleton();
    const StrategyConfig* config = table.getStrategyConfig(skillId);
    const StrategyUpgradeData* row = table.getStrategyUpgradeData(skillId, level);
    if (!config || !row)
        return;

    // The row of the present level holds the cost of the next step. A row without a currency has
    // no next step and gets the text for the highest level.
    if (row->cost.first > 0)
        member("m_pTextstrategy_lv").format(level);
    else
        member("m_pTextstrategy_lv").setTextKey("i_p_lv_max");
    member("m_pImgstrategy_icon").setPicture(table.getImgPath() + config->icon);
    member("m_pBtn").setGray(level == 0);
    member("m_pTextstrategy_name").format(textOf(config->nameId));
    // Has to follow the setting of m_pTextstrategy_des7 above, which it may hide again.
    const bool isAllowed = _showRequirement(*row);

    const auto running = RunningResearch::of<StrategicHousMgr>();
    const std::optional<StrategyRepair> repair = StrategyRepair::of(skillId);
    // The order sets the priority. A running upgrade hides the need for repair, and a worn skill
    // gets no upgrade button. The last test asks for more than isAllowed: getCurMaxSkillLv also
    // wants every earlier row met and stops at a row that names no building.
    if (running.isOf(skillId))
        _showUpgrading(running);
    else if (repair && repair->isNeeded())
        _showWorn(*repair);
    else if (isAllowed && level < StrategicHouseUI::getCurMaxSkillLv(skillId))
        _showUpgradeButton(/*finishes*/ false);
}

void StrategicSkillCell::onClickEquipSkill() const
{
    StrategicHouseUI::singleton()->onClickEquipSkill(m_skillId);
}

void StrategicSkillCell::onClickShowUpgrade() const
{
    StrategicSkillUpgradeUI::singleton()->show(m_skillId);
}

void StrategicSkillCell::onClickRecoverBtn() const
{
    const std::optional<StrategyRepair> repair = StrategyRepair::of(m_skillId);
    if (!repair)
        return;
    // The skill is copied into the request, because this cell may show another skill by the time
    // the player confirms the purchase. If the repair costs 500 and 120 are missing, the box
    // offers those 120 and the request waits for the confirmation; with nothing missing it goes
    // out at once.
    const auto request = [skillId = m_skillId] { StrategicHousMgr::singleton()->onRequestRecoveryDurability(skillId); };
    if (const int missing = TrapUI::getMissingValue(repair->currency, repair->price); missing > 0)
        ShopUI::showBuyResourceUI(repair->currency, missing, ShopUI::whenConfirmed(request));
    else
        request();
}

// One button serves both states, so the running upgrade is looked up again here. It may have ended
// or begun since the cell was drawn.
void StrategicSkillCell::onClickUpgradeSkill() const
{
    if (RunningResearch::of<StrategicHousMgr>().isOf(m_skillId))
        StrategicSkillUpgradeUI::singleton()->onSkillGemUpgrade();
    else
        onClickShowUpgrade();
}

void StrategicSkillCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtn", [this] { onClickEquipSkill(); });
    members.onTap("m_pBtnstrategy_up", [this] { onClickShowUpgrade(); }).hide();
    members.onTap("m_pBtnstrategy_sigh", [this] { onClickShowUpgrade(); });
    members.onTap("m_pBtnstrategy_button", [this] { onClickRecoverBtn(); });
    members.onTap("m_pBtnupgrade_button", [this] { onClickUpgradeSkill(); });
    members.localise({"m_pTextstrategy_des7", "m_pTextstrategyupgrade"});
}

// The price is written once, while the time counts down. offerToFinish works the price out afresh
// when the button is tapped.
void StrategicSkillCell::_showUpgrading(const RunningResearch& running)
{
    _showUpgradeButton(/*finishes*/ true);
    showCurrency(member("m_pImgUpgradeIcon"), E_Pay_Gems);
    running.showFinishPrice(member("m_pTextUpgradeCost"));
    running.showCountdown(member("m_pTextLastTime").show());
}

void StrategicSkillCell::_showWorn(const StrategyRepair& repair)
{
    member("m_pBtnstrategy_button").show();
    member("m_pTextstrategy_energy").show().format(repair.durability);
    showCurrency(member("m_pImgCostIcon"), repair.currency);
    // Also set back from the warning colour, which a recycled cell would otherwise keep from another strategy.
    showResourcePrice(member("m_pTextstrategy_button"), repair.price,
                      TrapUI::getMissingValue(repair.currency, repair.price) == 0);
}

// Compares the building named by the row with the level it needs. If 8 is needed and the player
// has 6, the label shows 8 and takes the place of the note for an unlearned skill.
bool StrategicSkillCell::_showRequirement(const StrategyUpgradeData& row)
{
    const auto [buildingType, neededLevel] = row.upgradeBuildLv;
    const bool isMet = TrapUI::getBulidingLvByID(buildingType) >= neededLevel;
    member("m_pBtnstrategy_sigh").show();
    member("m_pTextstrategy_des2").setVisible(!isMet).format(neededLevel);
    if (!isMet)
        member("m_pTextstrategy_des7").hide();
    return isMet;
}

void StrategicSkillCell::_showUpgradeButton(bool finishes)
{
    getUpgradeButton().show();
    // Both sides are set each time, since a recycled cell may have shown the button in its other
    // form.
    member("m_pTextstrategyupgrade").setVisible(!finishes);
    members().setVisible({"m_pTextUpgradeCost", "m_pImgUpgradeIcon"}, finishes);
}
