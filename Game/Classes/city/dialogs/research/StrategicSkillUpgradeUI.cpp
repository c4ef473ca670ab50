/*
 * Shows a skill at its present level and at the next, and starts the upgrade or finishes it with
 * gems. Drawing runs from setTargetSkillID through setSkillInfo, which fills the two columns with
 * _showLevel and picks the buttons with _showButtons. The button handlers read the level and the
 * running upgrade again instead of relying on what was drawn. ResearchStart and RunningResearch do
 * the asking for gems, and both end in requests to StrategicHousMgr.
 */
#include "city/dialogs/research/StrategicSkillUpgradeUI.h"

#include "city/dialogs/research/ResearchPrompts.h"
#include "city/dialogs/research/StrategicHouseUI.h"
#include "city/dialogs/research/TrapUI.h"
#include "core/Helpers.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "ui/text/PriceCaption.h"

namespace
{
constexpr const char* kPresentColumn = "";
// Appended to member names, so the name at the next level goes to m_pTextSkillName1.
constexpr const char* kNextColumn = "1";
constexpr unsigned char kTimeLeftUnits = 2;

// Names no skill, as only one upgrade runs at a time. It uses nothing of the dialog, so it still
// works from a box that outlives it.
void requestFinish()
{
    StrategicHousMgr::singleton()->onRequestGemUpgrade();
}
} // namespace

void StrategicSkillUpgradeUI::show(int skillId)
{
    // Set before the dialog opens, because initData draws this skill.
    m_skillId = skillId;
    showUI(false);
}

void StrategicSkillUpgradeUI::refresh()
{
    if (isVisible())
        setTargetSkillID();
}

void StrategicSkillUpgradeUI::onSkillUpgradeButtonClicked()
{
    const int level = StrategicHousMgr::singleton()->getSkillLv(m_skillId);
    const StrategyUpgradeData* row = StrategyConfigMgr::singleton()->getStrategyUpgradeData(m_skillId, level);
    if (!row)
        return;

    // Holds its own copy of the skill, since it may run only after a box is confirmed, when
    // m_skillId could already be another.
    const auto start = [this, skillId = m_skillId] {
        StrategicHousMgr::singleton()->onRequestUpgradeSkill(skillId);
        closeUI(false);
    };
    // finishCountsItsOwnGems stays false because requestFinish opens no box. If finishing another
    // skill costs 30 gems and the missing resources cost 50, one box asks for 80 and all 80 are
    // checked before both requests go out.
    const ResearchStart upgrade{.id = m_skillId,
                                .cost = row->cost,
                                .running = RunningResearch::of<StrategicHousMgr>(),
                                .finishAndBuyKey = "b_strategy_cue2",
                                .finishRunning = requestFinish,
                                .start = start,
                                .onShortOfGems = [this] { closeUI(false); }};
    // offer() copies the whole struct into the box's callback, so this local may go out of scope
    // while the box is open.
    upgrade.offer();
}

void StrategicSkillUpgradeUI::onSkillGemUpgrade()
{
    // Does not test which skill is running. Both ways to it do: the cell asks isOf first, and the
    // dialog shows its gem button only while this skill is being upgraded.
    RunningResearch::of<StrategicHousMgr>().offerToFinish(requestFinish);
}

void StrategicSkillUpgradeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    closeOnTap("m_pBtnClose1");
    members.onTap("m_pBtnUpgrade", [this] { onSkillUpgradeButtonClicked(); });
    members.onTap("m_pBtnSkillUpgrade", [this] { onSkillUpgradeButtonClicked(); });
    members.onTap("m_pBtnGemUpgrade", [this] { onSkillGemUpgrade(); });
    members.localise({"m_pTextSkillType", "m_pTextUpgrade", "m_pTextPickItem", "m_pTextmain_button_close",
                      "m_pTextmain_button_close1", "m_pStrategyNowSkill", "m_pStrategyUpgradeTxt"});
}

void StrategicSkillUpgradeUI::setTargetSkillID()
{
    setSkillInfo(StrategicHousMgr::singleton()->getSkillLv(m_skillId));
}

void StrategicSkillUpgradeUI::setSkillInfo(int level)
{
    const StrategyConfig* config = StrategyConfigMgr::singleton()->getStrategyConfig(m_skillId);
    // _showLevel also checks the range of the level, so the row can be indexed directly after it.
    if (!config || !_showLevel(*config, level, kPresentColumn))
        return;
    const StrategyUpgradeData& row = config->upgrades[level];
    // Comes before the next column, because at the top level the function returns there and the
    // buttons would otherwise stay unset.
    _showButtons(row, level);
    if (!_showLevel(*config, level + 1, kNextColumn))
        return;

    const auto running = RunningResearch::of<StrategicHousMgr>();
    // While this skill is being upgraded this is the time left, otherwise the full duration of the
    // step. It is plain text and does not count down.
    member("m_pTextStrategyuptime")
        .format(running.isOf(m_skillId) ? FormateTimeTrim(running.secondsLeft(), kTimeLeftUnits)
                                        : FormateTime(row.time, E_FormateTime_Second));
}

bool StrategicSkillUpgradeUI::_showLevel(const StrategyConfig& config, int level, const std::string& suffix)
{
    // The level is the index of the row. With 11 rows, levels 0 to 10 exist and 11 gives false.
    if (level < 0 || level >= std::ssize(config.upgrades))
        return false;
    const StrategyConfigMgr& table = *StrategyConfigMgr::singleton();
    const StrategyUpgradeData& row = config.upgrades[level];
    member("m_pImgSkillIcom" + suffix).setPicture(table.getImgPath() + config.icon);
    member("m_pTextSkillName" + suffix).format(textOf(config.nameId), level, table.getMaxLevel(config.id));
    member("m_pTextSkillUseTime" + suffix).format(row.upTime);
    member("m_pTextSkillDes" + suffix).format(textOf(row.textId));
    return true;
}

void StrategicSkillUpgradeUI::_showButtons(const StrategyUpgradeData& row, int level)
{
    // False at the top level and also when the buildings hold the skill back: at level 3 with
    // buildings that allow 3, only the close button is offered.
    const bool canRise = level < StrategicHouseUI::getCurMaxSkillLv(m_skillId);
    member("m_pLayerUp").setVisible(canRise);
    member("m_pBtnClose1").setVisible(!canRise);

    const auto [currency, amount] = row.cost;
    // The top level names no currency, and no picture stands for none.
    if (currency > 0)
        member("m_ImgSkillUpgradeIcon").setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(currency));
    const Widget price = member("m_pTextSkillUpgrade");
    price.format(amount);
    // Nothing turns it back from the warning colour: the layout is read anew at each opening.
    if (TrapUI::getMissingValue(currency, amount) > 0)
        price.setColor(kShortOfResource);

    const auto running = RunningResearch::of<StrategicHousMgr>();
    // Only an upgrade of this very skill swaps the buttons. While another skill is running the
    // normal button stays, and offer() adds the price of finishing that one.
    const bool isUpgrading = running.isOf(m_skillId);
    member("m_pBtnSkillUpgrade").setVisible(!isUpgrading);
    member("m_pBtnGemUpgrade").setVisible(isUpgrading);
    if (isUpgrading)
        running.showFinishPrice(member("m_pTextGemUpgrade"));
}
