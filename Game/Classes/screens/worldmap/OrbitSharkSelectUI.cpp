/*
 * Lets the player choose up to three heroes for one venue and sends them off in a single request.
 * setVenueID loads a venue, empties the choice and lists the heroes who can go. Picking a hero
 * from the list or tapping a filled slot changes m_selection, and _resetSelectHero then redraws
 * the slots, the list and the shortened duration from it. The send button checks the attempts and
 * the choice, and asks for gems first if a chosen hero is still cooling down. SharkManager reports
 * changes through listeners that live from initData to onClose.
 */
#include "screens/worldmap/OrbitSharkSelectUI.h"

#include "city/dialogs/HeroCells.h"
#include "core/CEventCenter.h"
#include "core/Helpers.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/shop/ShopUI.h"
#include "screens/worldmap/OrbitSharkUI.h"
#include "screens/worldmap/SharkShared.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/lists/TableParts.h"

#include <algorithm>

namespace
{
SharkManager& sharks()
{
    return *SharkManager::singleton();
}

constexpr int kSlotCount = 3;
constexpr unsigned kCoolDownUnits = 2;
constexpr const char* kShakeTimeline = "Default Timeline";
constexpr const char* kLengthCaption = "bo_bossdom_shrak_time_cue1";

// Seconds; a cool-down that has run out counts nothing.
int coolDownOf(int heroId)
{
    return std::max(sharks().getExtortHeroCD(heroId).getExtCDTime(), 0);
}

// Every step in float: the server computes the length the same way.
unsigned shortenedLength(int seconds, float shortening)
{
    const auto full = static_cast<float>(seconds);
    const float length = full - full * shortening;
    // A shortening of 1 or more gives 0, since converting a negative float to unsigned is
    // undefined. 3600 seconds shortened by 0.25 become 2700.
    return length > 0 ? static_cast<unsigned>(length) : 0;
}
} // namespace

// Hero cell

SharkSelectHeroCell* SharkSelectHeroCell::createCell()
{
    auto* cell = engine::make<SharkSelectHeroCell>();
    return cell->getRootNode() ? cell : nullptr;
}

void SharkSelectHeroCell::bindController(UIMembers& members)
{
    members.onTap("m_pCClayerdefselectcell", [this] {
        // A copy: choosing a hero redraws the list, which may give this cell another.
        if (const auto onSelect = m_onSelect; onSelect && !m_locked)
            onSelect(m_heroId);
    });
    members.localise({"m_pTextHeroType"});
}

void SharkSelectHeroCell::setSelected(bool selected) const
{
    member("m_pImgdefenderplay").setVisible(selected);
}

void SharkSelectHeroCell::setHeroID(int heroId, bool chosen, int coolDownSeconds, int)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
    {
        m_locked = false;
        return;
    }
    showHeroQuality(*hero, member("m_pImgdefendercellframe"), member("m_pLayerQuality_1"));
    member("m_pTextdefendercelllv").format(hero->getCurrentLv());
    member("m_pImgdefendercellicon").setPicture(hero->getHeroIconPath_S());
    setSelected(chosen);
    m_heroId = heroId;
    // A hero already chosen cannot be tapped again in the list, which keeps duplicates out of
    // m_selection. The cells in the slots pass false here and have their touch switched off
    // instead.
    m_locked = chosen;

    const bool cooling = coolDownSeconds > 0;
    for (const char* name : {"m_pTextSharkCd", "m_pImgCdMask", "m_pTextHeroType"})
        member(name).setVisible(cooling);
    if (const Widget countdown = member("m_pTextSharkCd"); cooling && countdown)
    {
        // The cell is reused for other heroes, so the countdown of the one before must stop first,
        // or two would write to the same label.
        countdown.stopActions().localise().runAction(
            CTimeCounterAction::create(textOf(countdown.ownKey()), coolDownSeconds, 0, kCoolDownUnits));
    }
}

// Dialog

void OrbitSharkSelectUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnShark", [this] { onSharkButtonClicked(); });
    // The slot is captured by value and counts from 0, while the layout names count from 1:
    // m_pBtnHeroSelect_1 passes 0.
    for (int slot = 0; slot < kSlotCount; ++slot)
        members.onTap(numbered("m_pBtnHeroSelect_", slot + 1), [this, slot] { onHeroSelectButtonClicked(slot); });
    members.onTap("m_pBtnAddSharkTime", [this] { onAddSharkTimesButtonClicked(); });
    members.onTap("m_pBtnAddVenueTime", [this] { onAddVenueTimesButtonClicked(); });
    // The same purchase as the button above. setVenueID shows this one in place of m_pBtnShark
    // when the venue has no attempt left.
    members.onTap("m_pBtnAddShark", [this] { onAddVenueTimesButtonClicked(); });
    members.onTap("m_pBtnL", [this] { onLastButtonClicked(); });
    members.onTap("m_pBtnR", [this] { onNextButtonClicked(); });
    members.localise({"m_pTextShark", "m_pTextSharkTip", "m_pTextTitle", "m_pTextHeroValueTxt", "m_pTextSharkTimeTxt"});

    m_table = addTable(members["m_pListView"], this, CUIScrollView::Direction::Vertical);
    m_cellSize = m_table ? m_table->getViewSize() : engine::Size();
    // Holds kSlotCount entries even where the layout lacks a slot, as a missing one is stored as
    // null. onHeroSelected takes this size as the limit of the choice.
    m_slots.clear();
    for (int slot = 1; slot <= kSlotCount; ++slot)
        m_slots.emplace_back(members.find(numbered("m_pImgHeroQuality_", slot)));
    bindHoverHint(members, "m_pBtnHoveringSharkTime", "m_pNodeHoveringSharkTime");
}

void OrbitSharkSelectUI::initData()
{
    if (const SharkSelectHeroCell* sample = SharkSelectHeroCell::createCell())
    {
        m_cellSize.height = sample->getContentSize().height;
        const float width = sample->getContentSize().width;
        // Whole cells only: a view 640 wide with cells 150 wide gives 4. A sample without width
        // gives 0, for which numberOfCellsInTableView reports no rows.
        m_heroesPerRow = width > 0 ? static_cast<unsigned>(m_cellSize.width / width) : 0;
    }
    if (m_table)
        m_table->reloadData();
    // The listeners capture this dialog and are filed under it, so each registration here needs
    // its counterpart in onClose.
    sharks().onRegisterVenueInfoChanged(this, [this](const std::vector<int>& ids) { onVenueInfoChanged(ids); });
    sharks().onRegisterSharkInofChagned(this, [this] { onSharkInfoChengd(); });
    sharks().onRegisterHeroCDTimeChanged(this, [this] { onHeroCDTimeChanged(); });
}

// Without the unregistering, the manager would go on calling into a dialog that is closed.
void OrbitSharkSelectUI::onClose()
{
    m_heroIds.clear();
    sharks().onUnregisterVenueInfoChanged(this);
    sharks().onUnregisterSharkInfoChanged(this);
    sharks().onUnregisterHeroCDTimeChanged(this);
}

// These figures belong to the player and not to the venue, so both setVenueID and
// onSharkInfoChengd refresh them here.
void OrbitSharkSelectUI::_showCounts()
{
    const SharkManager& manager = sharks();
    member("m_pTextSharkTime").format(manager.getTotlTimes(), manager.getMaxTimes());
    member("m_pTextHeroValue")
        .format(manager.getUnuseHeroCount(),
                static_cast<unsigned>(HeroDataManager::singleton()->getActiveHeroIDList().size()));
}

// An id without a record in the manager returns before anything changes, so the dialog goes on
// showing the venue it had.
void OrbitSharkSelectUI::setVenueID(int venueId)
{
    const SharkInfo* info = sharks().getSharkInfoByVenueID(venueId);
    if (!info)
        return;
    // The choice does not carry over to another venue. onVenueInfoChanged, which reloads the same
    // venue, saves it beforehand and may put it back.
    m_selection.clear();
    _showCounts();
    const MajorPVE* copy = SharkConfig::singleton()->getMajorPVE(venueId);
    if (!copy)
        return;

    member("m_pTextvenueTime").format(info->timesLeft, copy->pveTime);
    member("m_pBtnAddVenueTime").setVisible(info->timesLeft == 0);
    showShard(copy->chip, member("m_pImgHeroIcon"), member("m_pImgSelectQuality"));
    if (const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(venueId))
        member("m_pTextVenueName").format(textOf(stage->nameId), "");
    member("m_pTextSharkTimeValue").format(FormateTimeTrim(static_cast<unsigned>(std::max(copy->time, 0))), "");
    member("m_pTextSharkTimeValueTxt").setTextKey(kLengthCaption, "", "");
    member("m_pBtnShark").setVisible(info->timesLeft > 0);
    member("m_pBtnAddShark").setVisible(info->timesLeft <= 0);
    // The price of the next purchase, not of the last: after 2 purchases it is looked up for the
    // 3rd.
    if (const PVEBuyTime* price = SharkConfig::singleton()->getPVEBuyTime(info->buyCount + 1))
        member("m_pTextAddshark").format(price->cost, "");
    member("m_pEffectAddShark").setVisible(sharks().getTotlTimes() == 0);
    member("m_pBtnAddSharkTime").setVisible(sharks().getTotlTimes() < sharks().getMaxTimes());
    // Must be set before _resetSelectHero below, which looks up the duration by it.
    m_venueId = venueId;

    m_heroIds.clear();
    for (const int heroId : HeroDataManager::singleton()->getActiveHeroIDList())
    {
        // Heroes on the manager's shark list are not offered. onHeroSelected accepts only ids from
        // m_heroIds, so they cannot enter the choice either.
        if (!sharks().getSharkHeroList().contains(heroId))
            m_heroIds.push_back(heroId);
    }
    // The record as it was drawn, kept so that onVenueInfoChanged can tell whether the attempts
    // rose or fell.
    m_lastShown = *info;
    _resetSelectHero();
}

// Draws the slots from m_selection, in its order, and adds up what each hero takes off the
// duration. Call it after each change of m_selection, since nothing else brings the slots, the
// marks in the list and the duration into line.
void OrbitSharkSelectUI::_resetSelectHero()
{
    float shortening = 0;
    size_t slot = 0;
    for (; slot < m_selection.size() && slot < m_slots.size(); ++slot)
    {
        engine::Node* holder = m_slots[slot];
        if (!holder)
            continue;
        const int heroId = m_selection[slot];
        auto* cell = dynamic_cast<SharkSelectHeroCell*>(holder->getChildByTag(kSlotCellTag));
        // The cell is created once for each slot and found again by its tag, so later choices only
        // change the hero it shows.
        if (!cell && (cell = SharkSelectHeroCell::createCell()))
        {
            // The portrait must not act as a list cell does: a chosen hero is removed through the
            // slot's own button.
            cell->setTouchEnabled(false);
            cell->ignoreAnchorPointForPosition(false);
            cell->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(cell, kSlotCellTag, kSlotCellTag);
            cell->setAnchorPoint({0.5f, 0.5f});
        }
        if (cell)
        {
            cell->setVisible(true);
            cell->setHeroID(heroId, false, coolDownOf(heroId), 0);
        }
        if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId))
        {
            const int strength = static_cast<int>(hero->getLvBaseFightingCapacity());
            // The table gives percent, and the heroes' shares are added, not multiplied: 10 and 15
            // make 0.25.
            shortening += static_cast<float>(SharkConfig::singleton()->getTimeShorten(strength)) / 100.0f;
        }
    }
    // Slots past the end of the choice keep their cell but hide it, as after the removal of a
    // hero.
    for (; slot < m_slots.size(); ++slot)
    {
        engine::Node* cell = m_slots[slot] ? m_slots[slot]->getChildByTag(kSlotCellTag) : nullptr;
        if (cell)
            cell->setVisible(false);
    }
    // Redraws the chosen marks without scrolling, so the list does not jump back while the player
    // picks.
    if (m_table)
        m_table->reloadDataKeepingOffset();
    // Replaces the full duration that setVenueID wrote. With no hero chosen the shortening is 0
    // and the two are equal.
    if (const MajorPVE* copy = SharkConfig::singleton()->getMajorPVE(m_venueId))
        member("m_pTextSharkTimeValue").format(FormateTimeTrim(shortenedLength(copy->time, shortening)));
}

// A plain search for an id in a list: it serves for heroes in m_selection and m_heroIds, and for
// venue ids in onVenueInfoChanged.
bool OrbitSharkSelectUI::_isVenueUseHeroID(int heroId, const std::vector<int>& heroIds)
{
    return std::ranges::find(heroIds, heroId) != heroIds.end();
}

unsigned OrbitSharkSelectUI::numberOfCellsInTableView(CUITableView*)
{
    if (m_heroesPerRow == 0)
        return 0;
    // Rounded up, so that a part-filled last row counts: 10 heroes at 4 per row give (10 + 3) / 4
    // = 3 rows.
    return static_cast<unsigned>((m_heroIds.size() + m_heroesPerRow - 1) / m_heroesPerRow);
}

CUITableViewCell* OrbitSharkSelectUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    auto* row = table->reuseCell<GridRow>(m_cellSize.width, static_cast<int>(m_heroesPerRow));
    const size_t start = static_cast<size_t>(index) * m_heroesPerRow;
    if (m_heroesPerRow == 0 || start > m_heroIds.size())
        return row;
    int place = 0;
    for (; place < static_cast<int>(m_heroesPerRow) && start + place < m_heroIds.size(); ++place)
    {
        const int heroId = m_heroIds[start + place];
        SharkSelectHeroCell* cell = row->showCell<SharkSelectHeroCell>(place);
        if (!cell)
            continue;
        cell->onSetCallback([this](int id) { onHeroSelected(id); });
        // A hero in m_selection is drawn as chosen, which also locks the cell against a second
        // tap.
        cell->setHeroID(heroId, _isVenueUseHeroID(heroId, m_selection), coolDownOf(heroId), 0);
    }
    row->hideItemsFrom(place);
    return row;
}

void OrbitSharkSelectUI::onHeroSelected(int heroId)
{
    // With all slots taken, a further pick changes nothing and only plays the timeline; a hero has
    // to be removed first.
    if (m_selection.size() >= m_slots.size())
    {
        playUIAnimation(kShakeTimeline);
        return;
    }
    if (_isVenueUseHeroID(heroId, m_heroIds))
        m_selection.push_back(heroId);
    _resetSelectHero();
    // Sent after the redraw, so a listener finds the slots and the list already up to date.
    CEventCenter::Dispatch(kHeroSelected);
}

void OrbitSharkSelectUI::onHeroSelectButtonClicked(int slot)
{
    // A slot's index is also its place in m_selection, so the range check makes a tap on an empty
    // slot do nothing.
    if (!sharks().getSharkInfoByVenueID(m_venueId) || slot < 0 || slot >= std::ssize(m_selection))
        return;
    // Later heroes move up: with 5, 8 and 9 chosen, a tap on the first slot leaves 8 and 9 in the
    // first two.
    m_selection.erase(m_selection.begin() + slot);
    _resetSelectHero();
}

// The neighbour in the manager's list, or 0 when the shown venue is no longer in it.
int OrbitSharkSelectUI::_venueBeside(int step) const
{
    const std::vector<int>& ids = sharks().getSharkIDList();
    const auto shown = std::ranges::find(ids, m_venueId);
    if (shown == ids.end())
        return 0;
    const auto count = static_cast<int>(ids.size());
    const int place = static_cast<int>(shown - ids.begin());
    // Wraps at both ends. The count is added because % keeps the sign in C++: of 4 venues, place 0
    // with step -1 gives (-1 + 4) % 4 = 3, and place 3 with step 1 gives 0.
    return ids[static_cast<size_t>(((place + step) % count + count) % count)];
}

void OrbitSharkSelectUI::onLastButtonClicked()
{
    setVenueID(_venueBeside(-1));
}

void OrbitSharkSelectUI::onNextButtonClicked()
{
    setVenueID(_venueBeside(1));
}

// The first check that fails decides the tip: the player's total attempts come before the venue's,
// and an empty choice comes last.
void OrbitSharkSelectUI::onSharkButtonClicked()
{
    const SharkInfo* info = sharks().getSharkInfoByVenueID(m_venueId);
    if (!info)
        return;
    if (sharks().getTotlTimes() == 0)
        return TipUIMgr::singleton()->showSystemTip("bo_bossdom_shark_err2");
    if (info->timesLeft == 0)
        return TipUIMgr::singleton()->showSystemTip("bo_bossdom_shark_err1");
    if (m_selection.empty())
        return TipUIMgr::singleton()->showSystemTip("bo_bossdom_shark_cue6");

    int coolDown = 0;
    // The cool-downs are added up and priced as one: 60 and 30 seconds are charged as 90. If none
    // is left, the heroes go without a question.
    for (const int heroId : m_selection)
        coolDown += coolDownOf(heroId);
    if (coolDown < 1)
        return _sendHeroes();

    // The server takes the gems for the cool-down with the same request.
    const int price = Player::TimeExchange(coolDown);
    ShopUI::showBuyGemUI(price, localised("bo_shark_cd_title"), localised("bo_shark_cd_info", price),
                         [this](ShopUI::eBuyResourceResult result) {
                             if (result == ShopUI::eBuyResourceResult::Confirmed)
                                 _sendHeroes();
                             else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                 _closeWithOverview();
                         });
}

// The hero shard guide opens this dialog without the overview, which is where the reward is shown from: so the
// callback is set here too, or the reward of an extortion sent from the guide would never be shown.
void OrbitSharkSelectUI::_sendHeroes() const
{
    sharks().onRegisterGetRewardCallback(
        [](const char* frame) { OrbitSharkUI::singleton()->onGetRewardCallback(frame); });
    // Free places are sent as 0: with 5 and 8 chosen the message carries 5, 8 and 0.
    const auto heroAt = [this](size_t slot) { return slot < m_selection.size() ? m_selection[slot] : 0; };
    MessageWriter(MsgId::SendExtortHeroes, 24)
        .i32(8, m_venueId)
        .i32(12, heroAt(0))
        .i32(16, heroAt(1))
        .i32(20, heroAt(2))
        .send();
}

// The overview goes as well, so neither dialog is left open when the player turns out to be short
// of gems.
void OrbitSharkSelectUI::_closeWithOverview()
{
    closeUI(false);
    OrbitSharkUI::singleton()->closeUI(false);
}

void OrbitSharkSelectUI::onAddSharkTimesButtonClicked()
{
    buyExtortTimes([this] { _closeWithOverview(); });
}

void OrbitSharkSelectUI::onAddVenueTimesButtonClicked()
{
    buyVenueAttempt(m_venueId, [this] { _closeWithOverview(); });
}

// Leaves m_selection and the list alone, so a change of the totals does not cost the player the
// heroes already picked.
void OrbitSharkSelectUI::onSharkInfoChengd()
{
    _showCounts();
    member("m_pBtnAddSharkTime").setVisible(sharks().getTotlTimes() < sharks().getMaxTimes());
}

// An extortion used an attempt and empties the slots; a bought attempt keeps the heroes in them.
void OrbitSharkSelectUI::onVenueInfoChanged(const std::vector<int>& venueIds)
{
    if (!_isVenueUseHeroID(m_venueId, venueIds))
        return;
    // Both copies must be taken before setVenueID, which overwrites m_lastShown and clears
    // m_selection.
    const SharkInfo before = m_lastShown;
    const std::vector<int> kept = m_selection;
    setVenueID(m_venueId);
    if (m_lastShown.timesLeft == before.timesLeft)
        return;
    // Attempts going from 1 to 2 bring the heroes back; from 2 to 1 the slots stay empty.
    if (m_lastShown.timesLeft > before.timesLeft)
        m_selection = kept;
    // setVenueID has already drawn the empty choice, so the restored heroes need a second pass.
    _resetSelectHero();
}

bool OrbitSharkSelectUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index,
                                       float& x, float& y)
{
    // The null check comes first, as a string_view must not be built from a null pointer. The name
    // "cell" with an index finds a hero in the list; other names, and an index that finds no item,
    // go to the base class.
    if (name && std::string_view(name) == "cell" &&
        pointAtGridItem(m_table, static_cast<int>(m_heroesPerRow), index, node, parent, x, y))
        return true;
    return CUIDialogManager::getController(node, parent, name, index, x, y);
}
