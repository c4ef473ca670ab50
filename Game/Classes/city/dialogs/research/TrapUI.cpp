/*
 * Fills the trap workshop's rows and the panel that tells of one science, and starts or speeds up
 * research from there. The table asks for one row per trap type, and each row gets the trap and
 * then its sciences. showTrapTechnologyInfo records the chosen science in m_selectedId, which the
 * buttons, the click handlers and refresh then read. Levels come from TrapScienceManager and rows
 * of values from PitConfigMgr, both looked up anew on each showing or click, so refresh is enough
 * to bring the dialog up to date after a change.
 */
#include "city/dialogs/research/TrapUI.h"

#include "city/CCityBuildManager.h"
#include "city/dialogs/research/ResearchPrompts.h"
#include "city/dialogs/research/TrapCellUI.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/PitConfigMgr.h"
#include "player/Player.h"
#include "player/traps/TrapScienceManager.h"
#include "ui/TipUIMgr.h"
#include "ui/lists/TableParts.h"
#include "ui/text/PriceCaption.h"

#include <charconv>

namespace
{
constexpr const char* kInfoPanel = "m_pLayerTrapsUpgrade";
constexpr int kPlacesPerRow = 4;

// Gets no cell in tableCellAtIndex, but its value still counts as a share if the panel is opened
// for it.
constexpr int kUnlistedScience = 11;
constexpr int kPercentageSciences[] = {3, kUnlistedScience};

// The table gives them in hundredths.
float shownValue(const PitUpgradeData& row)
{
    // The cast comes before the division to keep the fraction: 250 gives 2.5, where whole numbers
    // would give 2.
    return static_cast<float>(row.showValue) / 100;
}

void showEffectValue(const Widget& label, int scienceId, float value)
{
    if (!label)
        return;
    // A share goes into the text as a number, which the text prints to two significant digits.
    if (std::ranges::count(kPercentageSciences, scienceId) > 0)
    {
        TextInfo text = localised(label.ownKey());
        text.m_sText = SSString(text.m_sText.str() + "%").format(static_cast<double>(value));
        label.setText(text);
        return;
    }
    constexpr int kDigits = 6;
    // Zeroed, and to_chars may not use the last byte, so the text is always terminated. General
    // format drops trailing zeros: 12.5 is shown as 12.5 and not as 12.5000.
    std::array<char, 32> digits{};
    std::to_chars(digits.data(), digits.data() + digits.size() - 1, value, std::chars_format::general, kDigits);
    label.setText(formatted(label.ownKey(), std::string(digits.data())));
}
} // namespace

void TrapUI::closeUI(bool)
{
    CUIDialogManager::closeUI(false);
}

void TrapUI::refresh()
{
    if (!isVisible())
        return;
    // showTrapTechnologyInfo opens the panel itself, so without this check each refresh would
    // bring up a panel that the player has closed.
    if (member(kInfoPanel).isVisible())
        showTrapTechnologyInfo(m_selectedId);
    initData();
}

void TrapUI::UpgradeFinish(int scienceId)
{
    const PitConfig* science = PitConfigMgr::singleton()->getPitConfig(scienceId);
    if (!science)
        return;
    // The tip comes whether or not the dialog is visible; only refresh depends on that. An id
    // without a config gives neither.
    TipUIMgr::singleton()->showSystemTip(localised("b_pitscience_cue", textOf(science->name)));
    refresh();
}

void TrapUI::showTrapTechnologyInfo(int scienceId)
{
    member(kInfoPanel).show();
    // Must be set before _showButtons, which compares the running research with m_selectedId and
    // not with a parameter.
    m_selectedId = scienceId;

    const PitConfigMgr& table = *PitConfigMgr::singleton();
    const int level = TrapScienceManager::singleton()->getSkillLv(scienceId);
    const PitConfig* science = table.getPitConfig(scienceId);
    // The row of the current level holds the price and the building needed for the next one. At
    // level 3 the title names level 4, while cost and requirement are read from row 3.
    const PitUpgradeData* row = table.getPitUpgradeData(scienceId, level);
    if (!science || !row)
        return;

    const bool isAtTop = level >= table.getMaxLevel(scienceId);
    if (isAtTop)
        member("m_pTextTitleUpgrade").setTextKey("b_pitscienceshow_title2");
    else
        member("m_pTextTitleUpgrade").format(textOf(science->name), level + 1);
    _showButtons(*row, isAtTop);
    _showDescription(*science);
    _showEffect(*science, level, isAtTop);
}

void TrapUI::onCloseInfoUI()
{
    member(kInfoPanel).hide();
}

void TrapUI::onClickUpgradeBtn()
{
    TrapScienceManager* sciences = TrapScienceManager::singleton();
    // Takes the same row as the panel, by the level at the time of the click, which may have risen
    // since the panel was filled.
    const PitUpgradeData* row =
        PitConfigMgr::singleton()->getPitUpgradeData(m_selectedId, sciences->getSkillLv(m_selectedId));
    if (!row)
        return;

    // Finishing the running research takes a second box, whose answer the new request does not wait for.
    const ResearchStart upgrade{.id = m_selectedId,
                                .cost = row->cost,
                                .running = RunningResearch::of<TrapScienceManager>(),
                                .finishAndBuyKey = "b_pitscience_speedandbuy",
                                .finishRunning = [this] { onClickGemUpgrade(); },
                                .finishCountsItsOwnGems = true,
                                .start = [sciences, id = m_selectedId] { sciences->onRequestBeginUpgradeSkill(id); },
                                .onShortOfGems = [this] { closeUI(false); }};
    upgrade.offer();
}

void TrapUI::onClickGemUpgrade()
{
    RunningResearch::of<TrapScienceManager>().offerToFinish(
        [] { TrapScienceManager::singleton()->onRequestSpeedUpgradeSkill(); });
}

int TrapUI::getMissingValue(int currency, int amount)
{
    if (currency != E_Pay_Gems && currency != E_Pay_Gold && currency != E_Pay_Elixir)
        return 0;
    // With 320 gold, an amount of 500 gives 180. With 800 it would be -300, which the lower bound
    // turns into 0.
    return std::max(amount - GetMainPlayer()->getPlayerResourceByType(currency), 0);
}

int TrapUI::getBulidingLvByID(int type)
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    // Without a city the level is 0, so any requirement above 0 counts as unmet and _showButtons
    // hides the upgrade button.
    return city ? city->getMaxBuildLV(type) : 0;
}

void TrapUI::bindController(UIMembers& members)
{
    // This one closes the whole dialog, while m_pBtnClose below only hides the panel and leaves
    // the list open.
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnClose", [this] { onCloseInfoUI(); });
    members.onTap("m_pBtnUpgrade", [this] { onClickUpgradeBtn(); });
    members.onTap("m_pBtnFinish", [this] { onClickGemUpgrade(); });
    // It only keeps touches from the list below.
    members.onTouchDown(kInfoPanel, [] {}).hide();
}

void TrapUI::initControls()
{
    m_table = addTable(member("m_pListView"), this, CUIScrollView::Direction::Vertical);
    // A cell is made here only to be measured. Rows are as wide as the view and as high as that
    // cell, and tableCellAtIndex needs the width to lay out its places.
    if (m_table)
        m_rowSize = {m_table->getViewSize().width, engine::make<TrapCellUI>()->getCellShowSize().height};
}

void TrapUI::initData()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

CUITableViewCell* TrapUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* row = table->reuseCell<GridRow>(m_rowSize.width, kPlacesPerRow);
    const std::vector<int>& trapTypes = PitConfigMgr::singleton()->getPitBuildList();
    const std::vector<int>* scienceIds =
        index < trapTypes.size() ? PitConfigMgr::singleton()->getBuildBindPit(trapTypes[index]) : nullptr;
    if (!scienceIds)
        return row;

    int place = 0;
    // Rows are reused, so each place is filled again. A trap with sciences 1, 2 and 11 takes
    // places 0 to 2, and hideItemsFrom(3) then hides what an earlier use left in place 3.
    row->showItem<TrapCellUI>(place++).setTrapInfoID(trapTypes[index], /*isBuilding*/ true);
    for (const int id : *scienceIds)
    {
        if (id != kUnlistedScience)
            row->showItem<TrapCellUI>(place++).setTrapInfoID(id, /*isBuilding*/ false);
    }
    row->hideItemsFrom(place);
    return row;
}

unsigned TrapUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(PitConfigMgr::singleton()->getPitBuildList().size());
}

void TrapUI::_showButtons(const PitUpgradeData& row, bool isAtTop)
{
    const auto running = RunningResearch::of<TrapScienceManager>();
    const bool isUpgrading = running.isOf(m_selectedId);
    const auto [buildingType, neededLevel] = row.upgrade;
    member("m_pBtnFinish").setVisible(isUpgrading);
    // The two buttons never show together, and at the top level with nothing running neither does.
    // Research on another science does not hide this one; the click then offers to finish that
    // research first.
    member("m_pBtnUpgrade").setVisible(!isUpgrading && !isAtTop && getBulidingLvByID(buildingType) >= neededLevel);

    const auto [currency, amount] = row.cost;
    // The price takes the warning colour only for gems, gold and elixir, as getMissingValue
    // reports 0 for other currencies.
    if (isUpgrading)
        running.showFinishPrice(member("m_pTextFinish"));
    else if (!isAtTop)
        member("m_pTextUpgrade")
            .format(amount)
            .setColor(getMissingValue(currency, amount) > 0 ? kShortOfResource : engine::kWhite);
}

void TrapUI::_showDescription(const PitConfig& science)
{
    member("m_pImgTechSkillIcon").setPicture(PitConfigMgr::singleton()->getIconPath() + science.icon);
    member("m_pTextTechName").format(textOf(science.name));
    member("m_pTextInfo_2").format(textOf(science.description));
    if (science.pitId == PitConfig::EveryBuilding)
        member("m_pTextInfo_1_value").format(textOf("b_pitscienceshow_des5"));
    else if (const BuildConfig* trap = BuildConfigManager::singleton()->getConfig(science.pitId))
        member("m_pTextInfo_1_value").format(textOf(trap->nameId));
}

// Row 0 holds the trap's own value, and every later row all that the science has added to it by then.
void TrapUI::_showEffect(const PitConfig& science, int level, bool isAtTop)
{
    // At level 0 nothing is added, since row 0 is the trap's own value and would count twice. With
    // rows of 1000, 200 and 500, level 1 shows 10 + 2 = 12, and the gain is 5 - 2 = 3.
    const float added = level > 0 ? shownValue(science.levels[level]) : 0;
    showEffectValue(member("m_pTextInfo_2_value"), science.id, shownValue(science.levels.front()) + added);

    // The gain is hidden at the top level, where there is no next row to read.
    const Widget gain = member("m_pTextInfo_2_value_add").setVisible(!isAtTop);
    if (!isAtTop)
        showEffectValue(gain, science.id, shownValue(science.levels[level + 1]) - added);
}
