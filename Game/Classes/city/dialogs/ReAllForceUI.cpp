/*
 * Gathers what can be restored of one kind, adds up the price and sends a single request for it.
 * setShowType starts this: _resetShowHeroIDList fills m_ids, m_price and m_currency together, and
 * _setOtherControlInfo puts them into the grid and the captions. The button compares the price
 * with what the player holds and goes through the shop when that is too little. While the dialog
 * is visible, changes to listed heroes or their soldiers rebuild the list, and it closes once
 * nothing is left.
 */
#include "city/dialogs/ReAllForceUI.h"

#include "city/StrategyRepair.h"
#include "city/TroopRefill.h"
#include "city/dialogs/HeroCells.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "screens/shop/ShopUI.h"
#include "session/screens/SquadUI.h"
#include "ui/TipUIMgr.h"
#include "ui/lists/TableParts.h"
#include "ui/text/PriceCaption.h"

#include <algorithm>

namespace
{
struct TextKeys
{
    const char* title;
    const char* text;
    const char* price;
    const char* nothingToDo;
};

TextKeys textKeysOf(EShowCellType type)
{
    if (type == EShowCellType::HeroForce)
        return {"h_bag_recure1", "h_bag_recure2", "h_bag_recbutton", "h_bag_recure_err"};
    if (type == EShowCellType::Strategies)
        return {"o_auto_energy_title", "o_auto_energy_text", "h_bag_solbutton", "o_auto_energy_full"};
    // Shared by AllSoldiers and TeamSoldiers, which differ in whose troops are listed but not in
    // their texts.
    return {"h_bag_soldier1", "h_bag_soldier2", "h_bag_solbutton", "h_bag_soldier_err"};
}

int fullForce()
{
    // The force below which a hero counts as tired; the captions are given the same number.
    return CGlobalConfig::singleton()->geDefaultValue()->heroForceRenew;
}

std::vector<int> ownedHeroIdsAscending()
{
    std::vector<int> ids;
    for (const auto& [id, hero] : HeroDataManager::singleton()->getActiveHeroList())
        ids.push_back(id);
    return ids;
}
} // namespace

void ReForceCell::setID(EShowCellType type, int id)
{
    // The number and the quality layer exclude each other: heroes have the layer, troops and
    // strategies the number. Both are switched before the lookup, so a reused cell changes its
    // form even if the id turns out to be unknown.
    member("m_TextMercenaryNum").setVisible(type != EShowCellType::HeroForce);
    member("m_pLayermercenarycellicon").setVisible(type == EShowCellType::HeroForce);
    // Strategy ids are not hero ids, so they must branch off before the hero lookup below.
    if (type == EShowCellType::Strategies)
    {
        _showStrategy(id);
        return;
    }

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(id);
    if (!hero)
        return;
    if (type == EShowCellType::HeroForce)
        _showHero(*hero);
    else
        _showTroop(*hero);
}

void ReForceCell::_showHero(const ClientHeroInfo& hero)
{
    const MsgHeroData* record = hero.getServerHeroData();
    showHeroQuality(hero, member("m_pImgmercenaryfcellrame"), member("m_pLayermercenarycellicon"));
    member("m_ImgMercenarycellIcon").setPicture(hero.getHeroIconPath_S());
    member("m_TextMercenaryLv").setTextKey("h_bag_recure3", record ? int{record->level} : 0);
}

void ReForceCell::_showTroop(const ClientHeroInfo& hero)
{
    const SoldierInfo* soldier = hero.getActiveSoldier();
    if (!soldier)
        return;
    member("m_ImgMercenarycellIcon").setPicture(soldier->getSoldierIcon_S());
    member("m_TextMercenaryLv").format(soldier->getSoldierLv());
    // The number is what the troop lacks, not what it has: 150 soldiers out of 200 show 50.
    member("m_TextMercenaryNum").format(hero.getActiviteSoldierMaxCount() - soldier->getSoldierCount());
}

void ReForceCell::_showStrategy(int id)
{
    const StrategyConfigMgr& table = *StrategyConfigMgr::singleton();
    const StrategyConfig* config = table.getStrategyConfig(id);
    const MSG_STRATEGY_DATA* skill = StrategicHousMgr::singleton()->getStrategicSkillDataByID(id);
    // Both are needed: the icon comes from the config table, the level and the durability from the
    // player's own skill.
    if (!config || !skill)
        return;
    member("m_ImgMercenarycellIcon").setPicture(table.getImgPath() + config->icon);
    member("m_TextMercenaryLv").format(int{skill->level});
    member("m_TextMercenaryNum").setTextKey("o_auto_energy_progress", int{skill->durability});
}

void ReAllForceUI::setShowType(EShowCellType type)
{
    // Has to be set first, because the rebuild chooses its list by this member.
    m_showType = type;
    _resetShowHeroIDList();
    if (m_ids.empty())
    {
        TipUIMgr::singleton()->showSystemTip(localised(textKeysOf(type).nothingToDo, fullForce()));
        closeUI(true);
        _stopListening();
    }
    _setOtherControlInfo();
}

void ReAllForceUI::onButtonClicked()
{
    // Holding exactly the price gives 0 and is enough to send at once.
    if (_shortfall() <= 0)
    {
        _sendRequest();
        return;
    }

    const auto onAnswer = [this](ShopUI::eBuyResourceResult result) {
        // The purchase is followed by the request without another tap. Results other than these
        // two leave the dialog open and send nothing.
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            _sendRequest();
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
        {
            _stopListening();
            closeUI(false);
        }
    };
    // The two shop calls expect different amounts. For a price of 300 with 120 held, the gem box
    // gets the full 300, the other one the missing 180.
    if (m_currency == E_Pay_Gems)
        ShopUI::showBuyGemUI(m_price, localised("message_9"), localised("message_7"), onAnswer);
    else
        ShopUI::showBuyResourceUI(m_currency, _shortfall(), onAnswer);
}

void ReAllForceUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnClose", [this] {
        _stopListening();
        closeUI(false);
    });
    members.onTap("m_pBtnCreeps", [this] { onButtonClicked(); });
    members.localise({"m_pTextmain_button_close"});
    m_table = addTable(members["m_pcreepsviewroot"], this, CUIScrollView::Direction::Vertical);
}

void ReAllForceUI::initData()
{
    if (m_table)
    {
        // This cell is made only to be measured.
        const engine::Size cell = engine::make<ReForceCell>()->getContentSize();
        m_rowSize = {m_table->getViewSize().width, cell.height};
        // A view 640 wide with cells of 150 holds 4 per row. The result is at least 1, even for a
        // narrow view or a cell without width, which numberOfCellsInTableView needs because it
        // divides by it.
        m_cellsPerRow = cell.width > 0 ? std::max(static_cast<int>(m_rowSize.width / cell.width), 1) : 1;
        m_table->reloadData();
    }

    // Unregistering first leaves one registration however often initData runs.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this,
         .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); },
         .onSoldier = [this](int heroId, const SoldierInfo*) { onSoldierDataChanged(heroId); }});
}

CUITableViewCell* ReAllForceUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* row = table->reuseCell<GridRow>(m_rowSize.width, m_cellsPerRow);
    // With 4 cells per row, row 2 starts at entry 8. If there are 10 entries, it fills places 0
    // and 1 and stops with place at 2.
    const int first = static_cast<int>(index) * m_cellsPerRow;
    int place = 0;
    for (; place < m_cellsPerRow && first + place < std::ssize(m_ids); ++place)
        row->showItem<ReForceCell>(place).setID(m_showType, m_ids[first + place]);
    // A reused row may still show items of the row it was before, so the places left over have to
    // be hidden.
    row->hideItemsFrom(place);
    return row;
}

unsigned ReAllForceUI::numberOfCellsInTableView(CUITableView*)
{
    // Rounds up, so a part-filled last row counts: at 4 per row, 8 entries give 2 rows, 9 give 3,
    // and none give 0.
    return static_cast<unsigned>((m_ids.size() + m_cellsPerRow - 1) / m_cellsPerRow);
}

void ReAllForceUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    // Force is the one kind whose list depends on the hero's own record; the soldier kinds are
    // handled by onSoldierDataChanged.
    if (hero && isVisible() && m_showType == EShowCellType::HeroForce)
        _relistIfShown(hero->getID());
}

void ReAllForceUI::onSoldierDataChanged(int heroId)
{
    if (!isVisible())
        return;
    // The squad screen is brought up to date for any soldier change in this mode, even if the hero
    // is not in the list.
    if (m_showType == EShowCellType::TeamSoldiers)
        SquadUI::singleton()->setSquadUIInfo();
    if (m_showType == EShowCellType::TeamSoldiers || m_showType == EShowCellType::AllSoldiers)
        _relistIfShown(heroId);
}

void ReAllForceUI::_relistIfShown(int heroId)
{
    // In Strategies mode m_ids holds skill ids, which could equal a hero's by chance. Both callers
    // check the kind first, so hero ids are compared with hero ids here.
    if (std::ranges::find(m_ids, heroId) == m_ids.end())
        return;
    // A hero that has been restored drops out in the rebuild, and the price falls with it. When
    // the last one goes, the dialog closes without the tip that setShowType shows.
    _resetShowHeroIDList();
    if (m_ids.empty())
        closeUI(false);
    else
        _setOtherControlInfo();
}

void ReAllForceUI::_stopListening()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void ReAllForceUI::_resetShowHeroIDList()
{
    // The listing methods append ids and the soldier and strategy ones add to the price, so all
    // three values must start afresh or a rebuild would count entries twice.
    m_ids.clear();
    m_price = 0;
    // Stays in force for HeroForce, whose listing sets no currency; the other listings overwrite
    // it with that of their entries.
    m_currency = E_Pay_Gems;
    switch (m_showType)
    {
    case EShowCellType::HeroForce:
        return _listTiredHeroes();
    case EShowCellType::AllSoldiers:
        return _listShortTroops(ownedHeroIdsAscending());
    case EShowCellType::TeamSoldiers:
        // The team is the one now open in SquadUI, and _sendRequest asks the same getter.
        return _listShortTroops(SquadMgr::singleton()->getTeamInfo(SquadUI::singleton()->getCurTeamID()));
    case EShowCellType::Strategies:
        return _listWornStrategies();
    }
}

void ReAllForceUI::_listTiredHeroes()
{
    for (const auto& [id, hero] : HeroDataManager::singleton()->getActiveHeroList())
    {
        const MsgHeroData* record = hero->getServerHeroData();
        // Heroes without a server record are passed over, and one exactly at full force is not
        // tired.
        if (record && record->force < fullForce())
            m_ids.push_back(record->heroId);
    }
    // Each hero costs the same, however much force is missing: at 20 gems apiece, three heroes
    // cost 60.
    m_price = CGlobalConfig::singleton()->getReplyForceGem() * static_cast<int>(m_ids.size());
}

void ReAllForceUI::_listShortTroops(const std::vector<int>& heroIds)
{
    for (const int heroId : heroIds)
    {
        const std::optional<TroopRefill> troop = TroopRefill::of(heroId);
        if (!troop)
            continue;
        // Taken even from a troop that needs nothing. The last troop read decides for the whole
        // sum, so adding the prices relies on all troops sharing one currency.
        m_currency = troop->currency;
        // A troop in training is left out of both price and list, which keeps the count in the
        // text in step with the sum.
        if (!troop->isNeeded() || troop->isTraining)
            continue;
        m_price += troop->price;
        m_ids.push_back(heroId);
    }
}

void ReAllForceUI::_listWornStrategies()
{
    for (const int skillId : StrategicHousMgr::singleton()->getSkillBarList())
    {
        const std::optional<StrategyRepair> repair = StrategyRepair::of(skillId);
        if (!repair)
            continue;
        // As with troops, the currency is set before the skip and one currency has to hold for the
        // whole bar.
        m_currency = repair->currency;
        if (!repair->isNeeded())
            continue;
        m_price += repair->price;
        m_ids.push_back(skillId);
    }
}

void ReAllForceUI::_setOtherControlInfo()
{
    // The row count comes from m_ids, so the reload has to follow the rebuild of the list.
    if (m_table)
        m_table->reloadData();
    const TextKeys keys = textKeysOf(m_showType);
    member("m_pTextCreepsSoldier").setTextKey(keys.title);
    member("m_pTextCreepsTxt").setTextKey(keys.text, static_cast<int>(m_ids.size()), fullForce());
    member("m_pImgmercenaryIcon").setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(m_currency));

    TextInfo price = localised(keys.price, m_price);
    price.m_bHasColor = true;
    // A price equal to what the player holds is still affordable and keeps its normal look.
    if (_shortfall() > 0)
        paintAsUnaffordable(price);
    member("m_pTextSolNum").setText(price);
}

int ReAllForceUI::_shortfall() const
{
    // Positive when the player lacks something: a price of 500 with 320 held gives 180, with 700
    // held -200. The holdings are read anew on each call, so changes since the last one count.
    return m_price - GetMainPlayer()->getPlayerResourceByType(m_currency);
}

void ReAllForceUI::_sendRequest() const
{
    // The requests name a kind or a team and never carry m_ids, so the list on screen serves for
    // display and price alone.
    switch (m_showType)
    {
    case EShowCellType::HeroForce:
        MessageWriter(MsgId::RestoreAllHeroForce).send();
        break;
    case EShowCellType::AllSoldiers:
        MessageWriter(MsgId::RefillAllSoldiers).send();
        break;
    case EShowCellType::TeamSoldiers:
        TroopRefill::requestForTeam(SquadUI::singleton()->getCurTeamID());
        break;
    case EShowCellType::Strategies:
        StrategyRepair::requestForEquipped();
        break;
    }
}
