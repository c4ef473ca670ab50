/*
 * Runs the dialog that pairs heroes with hero camps. Opening it reads the camps into m_camps and
 * the heroes into m_heroIds, and a camp's place in m_camps is also the index of its card, which
 * handlers and listeners rely on. Taps only send requests; a card gets its new hero when
 * onAttachHeroChanged reports it. A change to a hero or its soldiers redraws just the card that
 * shows the hero. onClose takes back both listener registrations.
 */
#include "city/dialogs/HeroDefanceSelect.h"

#include "city/CCityBuildManager.h"
#include "city/TroopRefill.h"
#include "city/dialogs/HeroCells.h"
#include "core/CEventCenter.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/shop/ShopUI.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/lists/TableParts.h"

namespace
{
void requestDefender(int heroId, int campIndex)
{
    // Also empties a camp, when heroId is kNoHero. Place 0 is the same one that _readCamps reads
    // with getHeroAt.
    CCityHeroAttachManager::requestAttachHero(heroId, campIndex, CCityHeroAttachManager::campPlaceCode(0));
}

// Asks first when that takes the hero out of a tower.
void stationInCamp(int heroId, int campIndex)
{
    const CCityHeroAttachManager* stations = GetMainPlayer()->GetBuildManager()->getHeroAttachManager();
    if (!building_type::isAdvancedTower(stations->getBuildTypeIDByHeroID(heroId)))
    {
        requestDefender(heroId, campIndex);
        return;
    }
    CMessageBoxMgr::singleton()->askToConfirm({.info = localised("b_battery_cue_2")}, [=] {
        // The hero leaves the tower before the camp is asked for, and neither request is sent
        // unless the player confirms. The ids are captured by value, as this function has returned
        // by the time of a later answer.
        stations->requestRemoveHero(heroId);
        requestDefender(heroId, campIndex);
    });
}

engine::Node* parentOf(const engine::Node* node)
{
    return node ? node->getParent() : nullptr;
}
} // namespace

void HeroDefanceSelect::onShowDefanceSelectUI(int campIndex)
{
    // initData turns this into the card to select, so it has to be set before the dialog opens.
    m_wantedCamp = campIndex;
    showUI(false);
}

bool HeroDefanceSelect::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                      float& y)
{
    const std::string_view kind = name ? name : "";
    if (kind == "cell")
    {
        node = m_table ? m_table->cellAtIndex(index) : nullptr;
        parent = parentOf(node);
    }
    else if (kind == "car")
    {
        node = _isCard(index) ? m_cards[index].getEmptyButton().node() : nullptr;
        // The point is given in the space of the button's grandparent, one level further up than
        // for a list cell.
        parent = parentOf(parentOf(node));
    }
    else
    {
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    }
    // A null node yields a null parent too, so this one test covers both before the node is used.
    // x and y are then left untouched.
    if (!parent)
        return false;

    const engine::Size& size = node->getContentSize();
    // For a node of 80 by 60 this takes its local point (40, 30) to world space and from there
    // into the parent's space.
    const engine::Point centre =
        parent->convertToNodeSpace(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    x = centre.x;
    y = centre.y;
    return true;
}

void HeroDefanceSelect::bindController(UIMembers& members)
{
    for (int card = 0; card < kCardCount; ++card)
    {
        // Cards count from 0 but the layout's names from 1: card 0 owns m_pBtnNormal_1 and card 4
        // owns m_pBtnNormal_5.
        const int number = card + 1;
        m_cards[card].bind(members, number);
        members.onTap(numbered("m_pBtnGraySelect_", number), [this, card] { onCellSelected(card); });
        members.onTap(numbered("m_pBtnNormal_", number), [this, card] { onCellSelected(card); });
        members.onTap(numbered("m_pBtnDefenderAdd_", number), [this, card] { onAddSoldierButtonClicked(card); });
        members.onTap(numbered("m_pBtnDefenderHelp_", number), [this, card] { onShowHeroInfoButtonClicked(card); });
        // It only swallows the tap.
        members.onTap(numbered("m_pBtnLock_", number), [] {});
    }
    members.localise({"m_pTextTitle"});
    closeOnTap("m_pCloseButton");
    const Widget list = members["m_pListview"];
    // A first value only; initData narrows the width to that of a sample cell and keeps this
    // height.
    if (list)
        m_cellSize = list.node()->getContentSize();
    m_table = addTable(list, this, CUIScrollView::Direction::Horizontal);
}

void HeroDefanceSelect::initData()
{
    // Without this reset, reopening on the card that was selected last time would make
    // _setCurrentSelectCarCell return early, with no frame shown and no event sent.
    m_selectedCard = kNoCard;
    if (const HeroDefanceSelectCell* sample = HeroDefanceSelectCell::createCell())
        m_cellSize.width = sample->getContentSize().width; // A slot is as high as the list.
    _readCamps();

    // Dropping an earlier registration first keeps a repeated initData from listening twice.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this,
         .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero->getID()); },
         .onSoldier = [this](int heroId, const SoldierInfo*) { onHeroDataChanged(heroId); }});

    // Needs the camps from _readCamps. A camp that is not among them gives kNoCard, which equals
    // the reset selection, so nothing is selected or announced.
    _setCurrentSelectCarCell(_getBuildingIndex(m_wantedCamp));
    if (m_table)
        m_table->reloadData();
}

void HeroDefanceSelect::onClose()
{
    // A card keeps a pointer to the dialog's members, so it must not hold on to it past the close.
    for (DefanceCellStruct& card : m_cards)
        card.release();
    m_camps.clear();
    if (const CCityBuildManager* city = GetMainPlayer()->GetBuildManager())
        city->getHeroAttachManager()->UnRegisterListener(this);
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

CUITableViewCell* HeroDefanceSelect::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* cell = table->reuseCell<HeroDefanceSelectCell>();
    cell->onSetCallback([this](int heroId) { onHeroIconClicked(heroId); });
    // The camp mark is worked out from m_camps, so a change there shows in the list only after a
    // reload.
    if (index < m_heroIds.size())
        cell->setHeroID(true, m_heroIds[index], _campOfHero(m_heroIds[index]) != kNoCard);
    return cell;
}

void HeroDefanceSelect::onAttachHeroChanged(int buildIndex, int, int heroId)
{
    const int card = _getBuildingIndex(buildIndex);
    // A building that is no known camp gives kNoCard, -1, which fails _isCard before it could be
    // used as an index.
    if (!isVisible() || !_isCard(card))
        return;
    m_cards[card].setBindHeroID(heroId);
    // Must come before the refresh, because the list cells take their camp marks from this entry.
    m_camps[card].heroId = heroId;
    _refreshList();
}

void HeroDefanceSelect::onHeroDataChanged(int heroId)
{
    const int card = _campOfHero(heroId);
    if (isVisible() && _isCard(card))
        m_cards[card].setBindHeroID(heroId);
}

void HeroDefanceSelect::onCellSelected(int card)
{
    // The first tap on card 2 selects it; a second one asks for its camp to be emptied. A card
    // with a hero was filled from m_camps, so the entry read here exists.
    if (card != m_selectedCard)
        _setCurrentSelectCarCell(card);
    else if (m_cards[card].hasHero())
        requestDefender(CCityHeroAttachManager::kNoHero, m_camps[card].buildIndex);
}

void HeroDefanceSelect::onHeroIconClicked(int heroId)
{
    // Set before the refresh, as the cells read it back through getLastTappedHero to place the
    // highlight.
    m_lastTappedHero = heroId;
    // A hero that already guards a camp is not moved: the tap just shifts the highlight. Otherwise
    // the selected card must be active, since a locked one has no entry in m_camps.
    if (_campOfHero(heroId) != kNoCard)
        _refreshList();
    else if (_isCard(m_selectedCard) && m_cards[m_selectedCard].isActive())
        stationInCamp(heroId, m_camps[m_selectedCard].buildIndex);
}

void HeroDefanceSelect::onAddSoldierButtonClicked(int card)
{
    const std::optional<TroopRefill> refill = TroopRefill::of(m_cards[card].getHeroID());
    if (!refill || !refill->isNeeded())
        return;
    const int shortfall = refill->shortfall();
    const oneButtonParam box{
        .title = TroopRefill::title(),
        .info = refill->question(),
        .confirm = localised(shortfall > 0 ? "b_box_soldier_btn_red" : "b_box_soldier_btn", refill->price),
        .icon = ClientGlobalManager::singleton()->getCurrencyIconPath(refill->currency)};
    // The refill and the shortfall are copied into the callback, so the answer acts on the figures
    // the player was shown.
    CMessageBoxMgr::singleton()->showOneButton(box, [this, refill, shortfall](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            onMessageBoxClicked(*refill, shortfall);
    });
}

void HeroDefanceSelect::onMessageBoxClicked(const TroopRefill& refill, int shortfall)
{
    if (shortfall <= 0)
    {
        refill.request();
        return;
    }
    // A confirmed purchase goes straight on to the refill, and too few gems closes this dialog.
    // After other results it stays open and nothing is requested.
    ShopUI::showBuyResourceUI(refill.currency, shortfall, [this, refill](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            refill.request();
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
            closeUI(false);
    });
}

void HeroDefanceSelect::onShowHeroInfoButtonClicked(int card)
{
    if (!m_cards[card].hasHero())
        return;
    HeroInfoUI::singleton()->showUI(false);
    HeroInfoUI::singleton()->setHeroID(m_cards[card].getHeroID(), true);
}

void HeroDefanceSelect::_readCamps()
{
    // Cleared before the city is checked, so without a city both lists end up empty.
    m_camps.clear();
    m_heroIds.clear();
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;
    CCityHeroAttachManager* stations = city->getHeroAttachManager();
    stations->RegisterListener(this);
    if (const std::vector<int>* indexes = city->getIdxListByTypeID(building_type::kHeroCamp))
    {
        for (const int index : *indexes)
            m_camps.push_back({.buildIndex = index, .heroId = stations->getHeroAt(index, 0)});
    }
    // Bounded by cards and camps alike. Three camps activate cards 0 to 2 and leave two locked;
    // with seven, five get cards and places 5 and 6 live in m_camps alone.
    for (int card = 0; card < kCardCount && card < std::ssize(m_camps); ++card)
    {
        m_cards[card].setIsActive(true);
        m_cards[card].setBindHeroID(m_camps[card].heroId);
    }
    m_heroIds = HeroDataManager::singleton()->getActiveHeroIDList();
}

// A camp beyond the fifth has no card to select, but is announced all the same.
void HeroDefanceSelect::_setCurrentSelectCarCell(int card)
{
    if (card == m_selectedCard)
        return;
    for (int other = 0; other < kCardCount; ++other)
        m_cards[other].setSelected(other == card);
    if (_isCard(card))
        m_selectedCard = card;
    // Sent last, so a listener that asks for the current card already gets the new one.
    CEventCenter::Dispatch(kSelectionChanged, card);
}

void HeroDefanceSelect::_refreshList()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

int HeroDefanceSelect::heroOfCard(int card) const
{
    // The range is checked before the cast, which would turn a negative index into a huge one.
    // With two camps, card 3 gives 0.
    return _isCard(card) && static_cast<size_t>(card) < m_camps.size() ? m_camps[static_cast<size_t>(card)].heroId : 0;
}

int HeroDefanceSelect::heroInList(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_heroIds.size() ? m_heroIds[static_cast<size_t>(row)] : 0;
}

int HeroDefanceSelect::_findCamp(int BuildingInfo::*field, int value) const
{
    // The member pointer serves as the projection, so one search handles both building and hero.
    // The first match wins: with heroes 101, 0, 0, looking for 0 gives place 1.
    const auto found = std::ranges::find(m_camps, value, field);
    return found == m_camps.end() ? kNoCard : static_cast<int>(found - m_camps.begin());
}
