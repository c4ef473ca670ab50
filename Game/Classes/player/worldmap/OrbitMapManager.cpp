/*
 * Holds the state of the world map's areas and venues, and ties the server's messages, the map's
 * cells and the timers to it. Areas must be added before their venues, and messages about ids that
 * were not added are ignored. The first enter() after a reload asks the server for the whole map;
 * later ones ask only for the income and reuse what is held. exit() therefore removes the nodes
 * but keeps the records, which messages and the one-second Run() go on changing while the map is
 * closed.
 */
#include "player/worldmap/OrbitMapManager.h"

#include "Engine/layout/TimelinePlayer.h"
#include "core/SSTimer.h"
#include "core/TextSources.h"
#include "data/settings/CGlobalConfig.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/worldmap/SharkManager.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "session/SessionListeners.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"
#include "ui/TipUIMgr.h"
#include "ui/layout/CUIExtensionLibrary.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/text/Localised.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>

using engine::Node;
using State = OrbitVenue::State;

namespace
{

constexpr size_t kNameSize = 32;
// A record ends with its 32-byte name, so its size is the name's offset plus 32: 32 + 32 for an
// occupation, 24 + 32 for a mail.
constexpr size_t kOccupationSize = 64;
constexpr size_t kMailSize = 56;

constexpr uint32_t kRunIntervalMs = 1000;
constexpr uint32_t kLightningIntervalMs = 5000;
constexpr uint32_t kQueryIntervalOnMapMs = 60'000;
constexpr uint32_t kQueryIntervalAtHomeMs = 300'000;
constexpr int kLightningZOrder = -100;

// How a freeze event is fought
constexpr int kWayRaid = 2;
constexpr int kWayOccupation = 3;

// Offsets count from the start of the record, so it serves both the full list and a single new
// mail.
OrbitMailData readMail(const MessageReader& record)
{
    return {.kind = static_cast<OrbitMailData::Kind>(record.i32(0)),
            .venueId = record.i32(4),
            .time = record.i32(16),
            .opponentName = record.text(24, kNameSize)};
}

// Goes through world space because the node and the area's layer may have different parents. The
// node must already have its parent, or it is not moved.
void placeOnArea(Node& node, const OrbitArea& area)
{
    if (!area.layer || !node.getParent())
        return;
    const engine::Point centre = area.layer->convertToWorldSpace(area.layer->getContentSize().centre());
    node.setPosition(node.getParent()->convertToNodeSpace(centre));
}

// The reference may be null already; then there is nothing to remove.
template <class T>
void takeDown(engine::WeakRef<T>& node)
{
    if (node)
        node->removeFromParent();
    node = nullptr;
}

// Closes the map when a raid or an arena fight is entered from it.
class MapLeaver final : public IBattleListener, public IArenaListener
{
public:
    void onBattle(eBATTLE_EVENT event, ToyParam*) override
    {
        if (event == eBATTLE_EVENT::Entered)
            leave();
    }

    void onArena(eARENA_EVENT event) override
    {
        if (event == eARENA_EVENT::Entered)
            leave();
    }

private:
    static void leave()
    {
        // Fights are entered from other screens too, so nothing is done unless the map is showing.
        if (OrbitMapManager::singleton()->isWinVisible())
            OrbitMapUI::singleton()->exit();
    }
};

} // namespace

void OrbitMapManager::init()
{
    GameLogic::singleton()->AddRunner(this);
    // Created once and never deleted, so the pointer handed to both managers stays valid.
    static auto* const leaver = new MapLeaver();
    CBattleManager::singleton()->RegListener(leaver);
    CArenaManager::singleton()->RegListener(leaver);

    listen(MsgId::UnlockedAreas, &OrbitMapManager::_onUnlockedAreas);
    listen(MsgId::MapAreaUnlocked, &OrbitMapManager::_onAreaUnlocked);
    listen(MsgId::OccupiedVenues, &OrbitMapManager::_onOccupiedVenues);
    listen(MsgId::VenueOccupied, &OrbitMapManager::_onVenueOccupied);
    listen(MsgId::VenueHeld, &OrbitMapManager::_onVenueHeld);
    listen(MsgId::MapIncomeCollected, &OrbitMapManager::_onIncomeCollected);
    listen(MsgId::MapIncome, &OrbitMapManager::_onIncome);
    listen(MsgId::HeldVenueCount, &OrbitMapManager::_onHeldCount);
    listen(MsgId::MapMails, &OrbitMapManager::_onAllMail);
    listen(MsgId::NewMapMail, &OrbitMapManager::_onNewMail);
    listen(MsgId::PveVenues, &OrbitMapManager::_onPveVenues);
    listen(MsgId::PveVenue, &OrbitMapManager::_onPveVenue);
    listen(MsgId::WorldMapComplete, &OrbitMapManager::_onMapComplete);
    listen(MsgId::UnreadMapMails, &OrbitMapManager::_onUnreadMail);

    _registerTextSources();
    // The thresholds that getAreaBpRange() searches.
    for (const auto& [id, area] : OrbitConfigMgr::singleton()->getAllAreaConfig())
        m_powerBands.insert(area.unlockFightValue);
}

void OrbitMapManager::_registerTextSources()
{
    // The value is worked out whenever the text is asked for, not here, so the texts follow the
    // current state without being registered again.
    const auto offer = [](const char* name, auto value) {
        RegisterStringSourceID(name, [value](const SSString&) { return SSString(std::to_string(value())); });
    };
    offer("orbit_area_hold",
          [this] { return std::ranges::count_if(m_areas, [](const auto& area) { return !area.second.locked; }); });
    offer("orbit_area_max", [this] { return m_areas.size(); });
    // E_Pay_None counts the venues of every resource.
    offer("orbit_venue_hold", [this] { return _heldVenueCount(E_Pay_None); });
    offer("orbit_venue_gold_hold", [this] { return _heldVenueCount(E_Pay_Gold); });
    offer("orbit_venue_elixir_hold", [this] { return _heldVenueCount(E_Pay_Elixir); });
    offer("orbit_venue_max", [this] { return _reachableVenueCount(); });
    offer("orbit_gold_perhour", [this] { return _incomePerHour(E_Pay_Gold); });
    offer("orbit_elixir_perhour", [this] { return _incomePerHour(E_Pay_Elixir); });
    offer("orbit_gold_income", [this] { return m_gold.waiting; });
    offer("orbit_elixir_income", [this] { return m_elixir.waiting; });
}

int OrbitMapManager::_heldVenueCount(int resource) const
{
    return std::ranges::count_if(m_venues, [&](const auto& entry) {
        const OrbitVenue& venue = entry.second;
        // at() finds the area because addVenue() refuses a venue without one, and a reload clears
        // both maps together.
        return venue.state == State::Held && !m_areas.at(venue.areaId).locked &&
               (resource == E_Pay_None || venue.config->resourceType == resource);
    });
}

int OrbitMapManager::_reachableVenueCount() const
{
    int count = 0;
    // Stops at the first locked area: with areas 1 and 2 open, 3 locked and 4 open, only the
    // venues of 1 and 2 count.
    for (auto area = m_areas.begin(); area != m_areas.end() && !area->second.locked; ++area)
        count += static_cast<int>(area->second.venueIds.size());
    return count;
}

int OrbitMapManager::_incomePerHour(int resource) const
{
    const int held = _heldVenueCount(resource);
    // The table gives the income for a number of held venues as a whole, so it is looked up by the
    // count and not added up venue by venue.
    const VenueIncome* row = held > 0 ? OrbitConfigMgr::singleton()->getVenueIncome(resource, held) : nullptr;
    return row ? row->income : 0;
}

void OrbitMapManager::onReload()
{
    // Closed before the records go, because the cells were given pointers to the areas and venues.
    OrbitMapUI::singleton()->exit();
    // Makes the next enter() ask for everything again.
    m_loaded = false;
    m_areas.clear();
    m_venues.clear();
    m_mails.clear();
    m_coolingVenues.clear();
}

void OrbitMapManager::enter()
{
    // The first opening ends its loading in _onMapComplete(), once the server has sent the map. A
    // later one requests no map, so it must call _loadEnd() itself.
    if (std::exchange(m_loaded, true))
    {
        reqQueryIncome();
        _loadEnd();
    }
    else
    {
        reqOrbitMapInfo();
        reqQueryIncome();
        reqAllMail();
        SharkManager::singleton()->onRequestEliteInfo();
    }
    // Lasts while the map is open; exit() takes it back under the same owner.
    SharkManager::singleton()->onRegisterVenueInfoChanged(
        this, [this](const std::vector<int>& venueIds) { onSharkInfoChanged(venueIds); });
}

// The count-downs go on: a reopened map is not sent its venues again, and a stopped count would ask gems for a reset
// that has become free.
void OrbitMapManager::exit()
{
    for (auto& [id, area] : m_areas)
    {
        takeDown(area.cell);
        std::ranges::for_each(area.buttons, takeDown<CUIButton>);
        area.buttons.clear();
    }
    for (auto& [id, venue] : m_venues)
    {
        takeDown(venue.cell);
        takeDown(venue.button);
    }
    takeDown(m_lightning);
    SharkManager::singleton()->onUnregisterVenueInfoChanged(this);
}

void OrbitMapManager::_loadEnd()
{
    OrbitMapUI::singleton()->endLoading();
    // Taken out before it is called, so that it runs once and may itself set the callback for the
    // next load.
    if (const std::function<void()> onLoadEnd = std::exchange(m_fnLoadEnd, nullptr))
        onLoadEnd();
    else
        OrbitMapUI::singleton()->movetoHome();
}

void OrbitMapManager::addArea(int areaId, Node* layer, const std::vector<CUIButton*>& buttons)
{
    const AreaConfig* config = OrbitConfigMgr::singleton()->getAreaConfig(areaId);
    if (!config)
        return;
    // A reopened map adds its areas again. The record that is found keeps its lock, while the
    // nodes are replaced by the new ones.
    OrbitArea& area = m_areas[areaId];
    area.areaId = areaId;
    area.config = config;
    area.layer = layer;
    area.buttons.assign(buttons.begin(), buttons.end());
    // addVenue() appends the ids again after this; without the clearing, a reopened area would
    // list its venues twice and inflate _reachableVenueCount().
    area.venueIds.clear();
    _refreshArea(area, /*withVenues*/ false);
}

void OrbitMapManager::addVenue(int areaId, int venueId, CUIButton* button)
{
    const VenueConfig* config = OrbitConfigMgr::singleton()->getVenueConfig(venueId);
    // The area has to be there first, since its lock decides below what the venue shows.
    OrbitArea* area = getArea(areaId);
    if (!config || !area)
        return;
    // A venue known from an earlier opening keeps its state, owner and cool-down.
    OrbitVenue& venue = m_venues[venueId];
    venue.venueId = venueId;
    venue.areaId = areaId;
    venue.config = config;
    venue.venueType = config->venueType;
    venue.button = button;
    // Listed before the early return below, so that unlocking the area reaches the venues that are
    // hidden now.
    area->venueIds.push_back(venueId);

    // A locked area shows only its bosses.
    if (area->locked)
    {
        if (button)
            button->setVisible(false);
        const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(venueId);
        // Anything but a stage with a boss stops here without a cell; _refreshArea() creates it
        // when the area unlocks.
        if (venue.venueType != OrbitVenue::kPveStage || !stage || !stage->bossCopy)
            return;
        venue.hasBossCopy = true;
    }
    _refreshVenue(venue);
}

// Open areas are passed over, and the states of the venues are not touched.
void OrbitMapManager::refreshAllArea()
{
    for (auto& [id, area] : m_areas)
    {
        if (area.locked)
            _refreshArea(area, /*withVenues*/ false);
    }
}

// With venues, it also resets their states, so occupations reported earlier are overwritten.
// Without, it touches only the area's own cell.
void OrbitMapManager::_refreshArea(OrbitArea& area, bool withVenues)
{
    if (!area.cell && area.layer)
    {
        // The cell gets the address of the record, which must therefore outlive it.
        area.cell = OrbitAreaCell::createCell(OrbitMapUI::singleton()->getCellLayer(), &area);
        if (area.cell)
            placeOnArea(*area.cell, area);
    }
    if (area.cell)
        area.cell->refreshArea();
    if (!withVenues)
        return;
    for (const int venueId : area.venueIds)
    {
        OrbitVenue& venue = m_venues.at(venueId);
        // Held is the starting state in an open area; later messages mark the venues that are
        // occupied or open to attack.
        venue.state = area.locked ? State::Locked : State::Held;
        _refreshVenue(venue);
    }
}

void OrbitMapManager::_refreshVenue(OrbitVenue& venue)
{
    // A venue without a button gets no cell, but its state is still kept.
    if (!venue.cell && venue.button)
        venue.cell = OrbitVenueCell::createCell(venue.button, &venue);
    if (venue.cell)
        venue.cell->refreshVenue();
}

OrbitArea* OrbitMapManager::getArea(int areaId)
{
    const auto area = m_areas.find(areaId);
    return area != m_areas.end() ? &area->second : nullptr;
}

OrbitVenue* OrbitMapManager::getVenue(int venueId)
{
    const auto venue = m_venues.find(venueId);
    return venue != m_venues.end() ? &venue->second : nullptr;
}

// The last area before the first locked one: with 1 and 2 open and 3 locked, it is 2. When the
// first area is locked, it is that one, and without areas it is 0.
int OrbitMapManager::getCurArea() const
{
    int current = m_areas.empty() ? 0 : m_areas.begin()->first;
    for (auto area = m_areas.begin(); area != m_areas.end() && !area->second.locked; ++area)
        current = area->first;
    return current;
}

const OrbitMailData* OrbitMapManager::getMailInfo(int index) const
{
    return index >= 0 && index < getMailCount() ? &m_mails[index] : nullptr;
}

// The mean fill of the two stores as a fraction, cut to two decimals. Gold at 50 of 200 and elixir
// at 100 of 300 give 0.25 and 0.333, a mean of 0.2917, and so 0.29. It is 0 until both capacities
// are known.
float OrbitMapManager::getIncomePercent() const
{
    if (m_gold.capacity <= 0 || m_elixir.capacity <= 0)
        return 0;
    const auto share = [](const Income& income) { return static_cast<float>(income.waiting) / income.capacity; };
    return std::trunc((share(m_gold) + share(m_elixir)) * 0.5f * 100) / 100;
}

// The number of thresholds that the power reaches. With 100, 200 and 300, a power of 200 gives 2,
// because an equal threshold counts, and 50 gives 0.
int OrbitMapManager::getAreaBpRange(int power) const
{
    return static_cast<int>(std::distance(m_powerBands.begin(), m_powerBands.upper_bound(power)));
}

// Compares a power with the player's own. If the limits were 1.2 and 0.8, then 1300 against 1000
// would give 1, 700 would give -1, and 1000 would give 0; a ratio equal to a limit gives 0.
int OrbitMapManager::getBpDisparity(int power) const
{
    const GlobalDefaultValue* limits = CGlobalConfig::singleton()->geDefaultValue();
    const float ratio = static_cast<float>(power) / static_cast<float>(GetMainPlayer()->GetBattlePower());
    if (ratio > limits->bossdomBubbleUp)
        return 1;
    return ratio < limits->bossdomBubbleDown ? -1 : 0;
}

void OrbitMapManager::reqOrbitMapInfo()
{
    MessageWriter(MsgId::GetWorldMap).send();
}

void OrbitMapManager::reqUnlockArea(int areaId)
{
    // Only asks; the area stays locked here until the server's answer reaches _onAreaUnlocked().
    if (getArea(areaId))
        MessageWriter(MsgId::UnlockMapArea, 12).i32(8, areaId).send();
}

void OrbitMapManager::reqEnterLevel(int venueId)
{
    CBattleManager::singleton()->applyForBattle(BATTLE_TYPE::MapLevel, venueId, 0);
}

// The venue's freeze event decides how the fight is started. Nothing happens for an unknown venue,
// one without an event in the table, or an event of another way.
void OrbitMapManager::reqOccupyVenue(int venueId)
{
    const OrbitVenue* venue = getVenue(venueId);
    const FreezeEvent* event = venue ? OrbitConfigMgr::singleton()->getFreezeEvent(venue->freezeEventId) : nullptr;
    if (event && event->wayType == kWayRaid)
        CBattleManager::singleton()->applyForBattle(BATTLE_TYPE::VenueRaid, venue->ownerId, venueId);
    else if (event && event->wayType == kWayOccupation)
        CBattleManager::singleton()->requestBattle(BATTLE_TYPE::VenueOccupation, venue->ownerId, venueId);
}

void OrbitMapManager::reqResetVenue(int venueId, bool payWithGems)
{
    // The flag takes one byte at 8 and the id starts at 12, which makes 16 bytes in all.
    MessageWriter(MsgId::ResetVenue, 16).u8(8, payWithGems).i32(12, venueId).send();
}

void OrbitMapManager::reqQueryIncome()
{
    // Noted for queries from enter() as well, so that the intervals in Run() count from the latest
    // one, whoever sent it.
    m_lastQueryMs = SSTimer::getTimeCountMS();
    MessageWriter(MsgId::GetMapIncome).send();
}

void OrbitMapManager::reqGainIncome()
{
    MessageWriter(MsgId::CollectMapIncome).send();
}

void OrbitMapManager::reqAllMail()
{
    MessageWriter(MsgId::GetMapMails).send();
}

void OrbitMapManager::reqClearMail()
{
    MessageWriter(MsgId::ClearMapMails).send();
}

void OrbitMapManager::_unlock(OrbitArea& area)
{
    // Must come before the refresh, which reads the flag to choose between Held and Locked.
    area.locked = false;
    _refreshArea(area, /*withVenues*/ true);
}

void OrbitMapManager::_onUnlockedAreas(const MessageReader& msg)
{
    for (const MessageReader id : msg.records(/*first*/ 8, /*size*/ 4, /*count*/ msg.i16(4)))
    {
        // An area that is already open is skipped, because unlocking it again would set its
        // occupied venues back to Held.
        if (OrbitArea* area = getArea(id.i32(0)); area && area->locked)
            _unlock(*area);
    }
}

void OrbitMapManager::_onAreaUnlocked(const MessageReader& msg)
{
    if (OrbitArea* area = getArea(msg.i32(4)))
        _unlock(*area);
}

void OrbitMapManager::_setVenueState(int venueId, State state)
{
    OrbitVenue* venue = getVenue(venueId);
    if (!venue)
        return;
    venue->state = state;
    // While the map is closed only the state changes, as exit() has taken the cells down;
    // addVenue() draws it at the next opening.
    if (isWinVisible())
        _refreshVenue(*venue);
}

void OrbitMapManager::_occupy(const MessageReader& record)
{
    OrbitVenue* venue = getVenue(record.i32(4));
    if (!venue)
        return;
    venue->freezeEventId = record.u8(0);
    venue->ownerTownHallLevel = record.u8(1);
    venue->ownerPower = record.i32(8);
    venue->extraValue = record.i32(12);
    venue->coolDown = record.i32(16);
    venue->ownerId = record.i64(24);
    venue->ownerName = record.text(32, kNameSize);
    // Held once, however often the venue is reported, so that its cool-down falls by one second a second.
    if (venue->coolDown > 0)
        m_coolingVenues.insert(venue->venueId);
    // Comes last, because it redraws the cell, which must find the new owner and cool-down in
    // place.
    _setVenueState(venue->venueId, State::Occupied);
}

void OrbitMapManager::_onOccupiedVenues(const MessageReader& msg)
{
    for (const MessageReader record : msg.records(/*first*/ 8, kOccupationSize, /*count*/ msg.i16(4)))
        _occupy(record);
}

void OrbitMapManager::_onVenueOccupied(const MessageReader& msg)
{
    _occupy(msg.part(8, kOccupationSize));
}

void OrbitMapManager::_onVenueHeld(const MessageReader& msg)
{
    // While fights are left, the venue keeps its present state.
    if (const int fightsLeft = msg.i16(10); fightsLeft <= 0)
        _setVenueState(msg.i16(8), State::Held);
}

void OrbitMapManager::_onPveVenues(const MessageReader& msg)
{
    for (const MessageReader id : msg.records(/*first*/ 8, /*size*/ 4, /*count*/ msg.i16(4)))
        _setVenueState(id.i32(0), State::OpenToAttack);
}

void OrbitMapManager::_onPveVenue(const MessageReader& msg)
{
    _setVenueState(msg.i32(4), State::OpenToAttack);
}

void OrbitMapManager::onSharkInfoChanged(const std::vector<int>& venueIds)
{
    for (const int venueId : venueIds)
    {
        // The shark data changes no state here; only held venues on a visible map are redrawn.
        if (OrbitVenue* venue = getVenue(venueId); venue && venue->state == State::Held && isWinVisible())
            _refreshVenue(*venue);
    }
}

void OrbitMapManager::_readIncome(const MessageReader& msg)
{
    // A resource other than gold and elixir is skipped, and one that the message does not name
    // keeps its earlier amount.
    for (const MessageReader resource : msg.records(/*first*/ 4, /*size*/ 8, /*count*/ 3))
    {
        if (resource.i32(0) == E_Pay_Gold)
            m_gold.waiting = resource.i32(4);
        else if (resource.i32(0) == E_Pay_Elixir)
            m_elixir.waiting = resource.i32(4);
    }
}

void OrbitMapManager::_announceIncome()
{
    SharkManager::singleton()->onSharkInfoChangedFunction();
    OrbitMapUI::singleton()->onIncomeChange();
}

void OrbitMapManager::_onIncome(const MessageReader& msg)
{
    _readIncome(msg);
    _announceIncome();
}

void OrbitMapManager::_onIncomeCollected(const MessageReader& msg)
{
    // Here the message carries the amounts that were collected. They pass through the waiting
    // fields for the tip, and are then set to zero because nothing waits any more.
    _readIncome(msg);
    TipUIMgr::singleton()->showSystemTip(localised("bo_bossdom_collect_tip", m_gold.waiting, m_elixir.waiting));
    m_gold.waiting = 0;
    m_elixir.waiting = 0;
    _announceIncome();
}

void OrbitMapManager::_onHeldCount(const MessageReader& msg)
{
    const int held = m_heldVenueCount = msg.i32(4);
    for (const auto& [resource, income] : {std::pair(E_Pay_Gold, &m_gold), std::pair(E_Pay_Elixir, &m_elixir)})
    {
        // Both capacities are looked up by the one count in the message.
        const VenueIncome* row = OrbitConfigMgr::singleton()->getVenueIncome(resource, held);
        if (!row)
            return;
        income->capacity = row->capacity;
    }
    OrbitMapUI::singleton()->onIncomeChange();
}

void OrbitMapManager::_onAllMail(const MessageReader& msg)
{
    // Appends without clearing. The list is requested at the first opening after a reload, which
    // has emptied m_mails, so the mails are not doubled.
    for (const MessageReader record : msg.records(/*first*/ 24, kMailSize, /*count*/ msg.i32(8)))
        m_mails.push_back(readMail(record));
}

void OrbitMapManager::_onNewMail(const MessageReader& msg)
{
    // Before the first opening, it will come with the whole list.
    if (m_loaded && msg.has(8, kMailSize))
        m_mails.push_back(readMail(msg.part(8, kMailSize)));
}

void OrbitMapManager::_onUnreadMail(const MessageReader& msg)
{
    OrbitMapUI::singleton()->onRecMail(msg.i32(4));
}

void OrbitMapManager::_onMapComplete(const MessageReader& msg)
{
    if (msg.i32(4) == 1)
        _loadEnd();
}

void OrbitMapManager::Run()
{
    const uint32_t now = SSTimer::getTimeCountMS();
    // The unsigned difference stays right when the millisecond counter wraps: from 4294966796 to
    // 500 it is 1000, so the second has passed.
    if (now - m_lastRunMs < kRunIntervalMs)
        return;
    m_lastRunMs = now;
    // Before the visibility check, so that cool-downs also run while the map is closed.
    _countDown();

    if (!isWinVisible())
    {
        // Due at once when nothing was ever asked. Away from the player's own city it stays due,
        // and the query goes out on the first pass after the return.
        const bool due = !m_lastQueryMs || now - *m_lastQueryMs > kQueryIntervalAtHomeMs;
        if (due && GameLogic::singleton()->GetState() == E_Game_State::OwnCity)
            reqQueryIncome();
        return;
    }
    // No case for a missing time is needed here, since enter() sends a query when the map opens.
    if (m_lastQueryMs && now - *m_lastQueryMs > kQueryIntervalOnMapMs)
        reqQueryIncome();
    if (now - m_lastLightningMs > kLightningIntervalMs)
    {
        _playLightningFX();
        m_lastLightningMs = now;
    }
}

void OrbitMapManager::_countDown()
{
    // Walks a copy, because erasing from the set inside the loop would invalidate the iterator in
    // use.
    for (const int venueId : std::set(m_coolingVenues))
    {
        OrbitVenue* venue = getVenue(venueId);
        // A cool-down of 2 falls to 1 and then 0 in two passes; the third pass drops the venue
        // from the set.
        if (venue && venue->coolDown > 0)
            --venue->coolDown;
        else
            m_coolingVenues.erase(venueId);

        // Refreshed in the last pass too, and only when the dialog is showing this very venue.
        OrbitConfirmUI* dialog = OrbitConfirmUI::singleton();
        if (dialog->isVisible() && dialog->getVenueId() == venueId)
            dialog->refreshCountdown();
    }
}

void OrbitMapManager::_playLightningFX()
{
    std::vector<const OrbitArea*> locked;
    for (const auto& [id, area] : m_areas)
    {
        if (area.locked)
            locked.push_back(&area);
    }
    if (locked.empty())
    {
        // With the last area unlocked there is nothing left to strike.
        takeDown(m_lightning);
        return;
    }

    // Made at the first strike, and again after exit() has taken it down; otherwise the same node
    // is moved to another area.
    if (!m_lightning)
    {
        engine::TimelinePlayer* timelines = nullptr;
        Node* layer = OrbitMapUI::singleton()->getAreaLayer();
        Node* lightning = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(),
                                                     "resource/scene/e_s_bossdom_lightning.ccbi", nullptr, &timelines);
        if (!layer || !lightning)
            return;
        // Added before it is placed, because placeOnArea() needs the parent to convert the
        // position.
        layer->addChild(lightning, kLightningZOrder);
        timelines->run("Loop Timeline");
        m_lightning = lightning;
    }
    // The last of several locked areas is never struck.
    placeOnArea(*m_lightning, *locked[static_cast<size_t>(drand48() * (locked.size() - 1))]);
}

void OrbitMapManager::onPopWindow()
{
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
}

bool OrbitMapManager::isWinVisible()
{
    return OrbitMapUI::singleton()->isVisible();
}
