/*
 * Shows a building in one of two views and settles what has to be paid before work on it starts.
 * showInfoUI and showUpgradeUI both go through _open, which collects the unlocks and opens the
 * dialog; initData resets the widgets, and the view then fills in its own lines. An upgrade runs
 * from doUpgrade through requestBuildQueueAndResource, with any purchase of gems in between, and
 * ends in doSendUpgradeMsg.
 */
#include "city/dialogs/BuildInfoUI.h"

#include "city/CCityBuildManager.h"
#include "city/CustomInfoRow.h"
#include "city/dialogs/BuildingPicture.h"
#include "core/Helpers.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "ui/TipUIMgr.h"
#include "ui/text/LabelBMFontPair.h"

namespace
{

constexpr const char* kUnlockLayout = "resource/ui/building_info_cell.ccbi";
constexpr int kLines = 5;
// The three labels of a line, which count from 1.
constexpr const char* kLineName = "m_pTextAttribute_0";
constexpr const char* kLineValue = "m_pTextValue_0";
constexpr const char* kLineIncrease = "m_pTextAddValue_0";

using Result = ShopUI::eBuyResourceResult;

struct Price
{
    // A level costs one currency only, and gold goes first: gold 0 and crystal 800 make 800
    // elixir, while gold 200 and crystal 800 make 200 gold.
    explicit Price(const BuildConfigLV& level)
        : currency(level.upgradeGold > 0 ? E_Pay_Gold : E_Pay_Elixir),
          amount(level.upgradeGold > 0 ? level.upgradeGold : level.upgradeCrystal)
    {
    }

    int shortfall() const { return amount - GetMainPlayer()->getPlayerResourceByType(currency); }

    E_PayInfoType currency;
    int amount;
};

// The gems that free a builder by finishing the work that ends first; not above 0 when one is free.
int priceOfFreeBuilder()
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    // With room for 2 works and 1 under way a builder is free, and the price is 0. The test for an
    // empty queue stands by itself because front() below needs an entry, even if the maximum were
    // 0.
    if (!city || city->getBuildingQueue().empty() ||
        std::ssize(city->getBuildingQueue()) < GetMainPlayer()->GetBuildingQueueMax())
        return 0;
    const CCityController* first = city->getBuilding(city->getBuildingQueue().front());
    return first ? Player::TimeExchange(first->getSecondsLeft()) : 0;
}

void offerBuilder(int builderPrice, const Price& price, const ShopUI::BuyCallback& callback)
{
    // With enough of the resource, gems are needed for the builder alone. Otherwise both are sold
    // in one purchase: 30 gems for the resource and 20 for the builder are offered as 50.
    if (price.shortfall() <= 0)
    {
        ShopUI::showBuyGemUI(builderPrice, localised("b_box_queue_title"), localised("b_box_queue_text"), callback);
        return;
    }

    const int resourcePrice = ShopUI::exchangeResourceToGem(price.currency, price.shortfall());
    // A negative price means that the exchange is not possible. The player gets a tip, and the
    // callback is not called.
    if (resourcePrice < 0)
        return TipUIMgr::singleton()->showSystemTip("b_collect_full");
    const TextInfo* currency = TextConfigManager::singleton()->getCurrencyText(price.currency);
    ShopUI::showBuyGemUI(resourcePrice + builderPrice, localised("b_box_buyqueue_title"),
                         localised("b_box_buyqueue_text", price.shortfall(), currency ? currency->m_sText : SSString()),
                         callback);
}

void fillUnlock(UIMembers& item, int type, int count)
{
    // The record of level 1 stands for the type as a whole, and supplies both picture and name.
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(type, 1);
    showBuildingPicture(item["m_pImgBuildIcon"], level);
    // Without a picture the cell still names its own building, rather than keep the texts of the one it showed before.
    if (!level)
        return;
    item["m_pTextUnlock"].format(count);
    item["m_pTextName"].setText(textOf(level->building->nameId));
}

} // namespace

void BuildInfoUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnUpgrade", [this] { doUpgrade(); });
}

void BuildInfoUI::initControls()
{
    // Both functions read m_unlocks when the list calls them, so a reload is enough after the
    // unlocks have changed.
    const auto fill = [this](UIMembers& item, int index) {
        fillUnlock(item, m_unlocks[index].first, m_unlocks[index].second);
    };
    m_list.attach(member("m_pListView"), {.layout = kUnlockLayout,
                                          .direction = CUIScrollView::Direction::Horizontal,
                                          .count = [this] { return m_unlocks.size(); },
                                          .fill = fill});
}

void BuildInfoUI::initData()
{
    if (!m_level)
        return;
    // Whatever belongs to one view only is hidden first, or it would remain from the last opening.
    // The views show their parts again after _open, so they must not fill them in before it.
    member("m_pBtnUpgrade").hide();
    member("m_label_buildup_limit").hide();
    for (int line = 1; line <= kLines; ++line)
    {
        for (const char* label : {kLineName, kLineValue, kLineIncrease})
            member(numbered(label, line)).hide();
    }

    showBuildingPicture(member("m_pNodeBuildingModel"), m_level);
    member("m_pTextBuildName").setText(textOf(m_level->building->nameId));
    member("m_pTextBuildingInfo").setText(textOf(m_level->building->textId));
    member("m_pImgMask").setVisible(!m_unlocks.empty());
    m_list.reload();
}

// It lists what the level allows beyond the one before it.
void BuildInfoUI::_open(const BuildConfigLV& level, const BuildConfigLV* levelBefore)
{
    m_level = &level;
    m_unlocks.clear();
    // A type that is new at this level is listed with its full count, and a known one with the
    // difference: 4 after 3 gives 1, and 3 after 3 is left out. Without a level before, as in the
    // info view, everything counts as new.
    for (const auto& [type, count] : level.buildingsNumberShow)
    {
        if (!levelBefore || !levelBefore->buildingsNumberShow.contains(type))
            m_unlocks.emplace_back(type, count);
        else if (const int more = count - levelBefore->buildingsNumberShow.at(type); more > 0)
            m_unlocks.emplace_back(type, more);
    }
    showUI(false);
}

void BuildInfoUI::showInfoUI(const BuildConfigLV* level, const CCityController::InfoRows& rows)
{
    if (!level)
        return;
    _open(*level, nullptr);

    const SSString name = textOf(level->building->nameId);
    // A building with a single level is titled by its name alone, as a level number would tell
    // nothing.
    if (level->building->maxLevel == 1)
        member("m_pTextTitle").setText(name);
    else
        member("m_pTextTitle").setText(textOf("b_buildinfo_title").format(name, level->level));

    // Rows beyond the fifth are dropped, since the layout has no lines for them.
    for (int line = 1; line <= std::min<int>(std::ssize(rows), kLines); ++line)
    {
        const auto& row = rows[line - 1];
        LabelBMFontPair nameLabel;
        LabelBMFontPair valueLabel;
        nameLabel.initFromNode(member(numbered(kLineName, line)).show().node());
        valueLabel.initFromNode(member(numbered(kLineValue, line)).show().node());
        // CustomInfoRow gets the first try at a row, and the plain texts are written only when it
        // returns false.
        if (!CustomInfoRow::fill(row, nameLabel, valueLabel))
            _showLine(line, row.first, row.second);
    }
}

void BuildInfoUI::_showLine(int line, const SSString& name, const std::string& value)
{
    member(numbered(kLineName, line)).setText(name).show();
    member(numbered(kLineValue, line)).setText(SSString(value)).show();
}

void BuildInfoUI::showUpgradeUI(int buildingIndex, const BuildConfigLV* nextLevel,
                                const CCityController::UpgradeRows& rows)
{
    if (!nextLevel)
        return;
    // The view is given the level to be reached. For a next level of 5 the title names 4 and 5,
    // and the unlocks are counted against the record of level 4.
    const int level = nextLevel->level - 1;
    m_buildingIndex = buildingIndex;
    _open(*nextLevel, nextLevel->building->GetConfigByLV(level));
    member("m_pTextTitle")
        .setText(textOf("b_buildup_title").format(textOf(nextLevel->building->nameId), level, level + 1));

    // The last line is kept for the time.
    const int lines = std::min<int>(std::ssize(rows), kLines - 1);
    for (int line = 1; line <= lines; ++line)
    {
        const auto& [name, value, increase] = rows[line - 1];
        _showLine(line, name, value);
        member(numbered(kLineIncrease, line)).setText(SSString(increase)).show();
    }
    _showLine(lines + 1, textOf("b_buildup_time"), FormateTime(nextLevel->upgradeTime, E_FormateTime_Second));
    _showCost();
    _showRequirements();
}

void BuildInfoUI::_showCost()
{
    const Price price(*m_level);
    // The currency's number is part of the picture's file name.
    member("m_pImgCurrencyType").setPicture(numbered("ui/icon/icon_currency_", price.currency) + ".png");
    member("m_pTextUpgrade").format(price.amount).warnIf(price.shortfall() > 0);
}

// Each is met by the first building of its type, and by a city that has none.
void BuildInfoUI::_showRequirements()
{
    // initData has hidden the button, so it is shown first and taken away again by a requirement
    // that is not met. If several are not met, the label names the last of them.
    member("m_pBtnUpgrade").show();
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    for (const auto& [type, level] : m_level->upgradeConditions)
    {
        const std::vector<int>* indexes = city ? city->getIdxListByTypeID(type) : nullptr;
        const CCityController* building = indexes ? city->getBuilding(indexes->front()) : nullptr;
        if (!building || building->getLevel() >= level)
            continue;
        member("m_pBtnUpgrade").hide();
        member("m_label_buildup_limit").format(level, textOf(building->getBuildConfig()->nameId)).show();
    }
}

void BuildInfoUI::doUpgrade()
{
    // In the upgrade view m_level is the next level, so its price is the one to be paid.
    requestBuildQueueAndResource(m_level, std::bind_front(&BuildInfoUI::doSendUpgradeMsg, this), /*checkQueue*/ true);
}

void BuildInfoUI::doSendUpgradeMsg(bool finishesQueueHead, Result result)
{
    // Only a confirmed result sends the request. Cancelled leaves the dialog open for another try,
    // and the other results close it.
    if (result == Result::Confirmed)
        MessageWriter(MsgId::Build, 28).i32(12, m_buildingIndex).i32(20, finishesQueueHead).send();
    if (result != Result::Cancelled)
        closeUI(false);
}

void BuildInfoUI::requestBuildQueueAndResource(const BuildConfigLV* level, const CheckCallback& callback,
                                               bool checkQueue)
{
    // An empty std::function would throw when called, so it is refused before anything is offered.
    if (!level || !callback)
        return;
    const Price price(*level);
    // A full queue comes first, because its offer includes the missing resource as well. The bound
    // flag records that the head of the queue is being bought free, and it reaches the server with
    // the request. With a free builder and enough resources the callback runs at once, without a
    // purchase.
    if (const int builderPrice = checkQueue ? priceOfFreeBuilder() : 0; builderPrice > 0)
        offerBuilder(builderPrice, price, std::bind_front(callback, true));
    else if (price.shortfall() > 0)
        ShopUI::showBuyResourceUI(price.currency, price.shortfall(), std::bind_front(callback, false));
    else
        callback(false, Result::Confirmed);
}
