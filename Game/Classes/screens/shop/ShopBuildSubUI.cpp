/*
 * Lists the buildings of one shop page and hands the chosen one over to be placed. show builds
 * m_cards from first levels and puts those that can be built in front; the list then has
 * fillItemCard fill a card from the entry at its index. checkBuildCount is the one rule behind the
 * order of the cards, their locks and the answer to a tap. show has to set m_cards and m_townHall
 * before it opens the page, because the fills read both.
 */
#include "screens/shop/ShopBuildSubUI.h"

#include "Engine/base/Director.h"
#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "core/CEventCenter.h"
#include "player/Player.h"
#include "player/arena/CArenaDataManager.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "screens/shop/BuildAllowance.h"
#include "screens/shop/ShopBuildCell.h"
#include "ui/TipUIMgr.h"

#include <algorithm>

namespace
{

// The reasons on the cards are short; those with this suffix are whole sentences.
constexpr const char* kSystemTipSuffix = "_cue";

const TextInfo* findText(const std::string& key)
{
    return TextConfigManager::singleton()->tryGetConfig(key);
}

// The two reasons that name a level are each kept apart, so that one stays valid while the other is formatted.
enum class LevelReason
{
    Locked,
    NoRoom,
};

// Gives no reason when there is no level to name. The level passed in is the one that the player
// has to reach, not the present one.
const TextInfo* reasonNamingLevel(LevelReason kind, const std::string& key, const BuildConfigLV* townHall)
{
    if (!townHall)
        return nullptr;
    // Allocated once and kept for the whole run, so a pointer handed out earlier never dangles,
    // though its text changes with the next reason of the same kind.
    static auto* const reasons = new TextInfo[2];
    TextInfo& reason = reasons[static_cast<int>(kind)];
    reason = formatted(key, townHall->level);
    return &reason;
}

// Tells three cases apart: the present town hall doesn't list the type at all, even the highest
// level has no room for another, or a higher level has room. If level 4 is full and level 6 is the
// next with room, the text names 6.
const TextInfo* reasonForNoRoom(int type, const BuildConfigLV& townHall, const std::string& suffix)
{
    const BuildConfigLV* nextWithRoom = build_allowance::nextLevelWithRoom(type, townHall);
    if (!townHall.numberOfBuildings.contains(type))
        return reasonNamingLevel(LevelReason::Locked, "t_shop_coe_limit" + suffix, nextWithRoom);

    const BuildConfigLV* top = townHall.building->GetConfigByLV(townHall.building->maxLevel);
    // A town hall whose top level can't be found is treated like one without room.
    if (!top || build_allowance::roomFor(type, *top) == 0)
        return findText("t_shop_coe_maxnum" + suffix);

    const std::string key = "t_shop_coe_upbuilding" + suffix;
    return findText(key) ? reasonNamingLevel(LevelReason::NoRoom, key, nextWithRoom) : nullptr;
}

engine::Point cellAtScreenCentre(const NormalMap& map)
{
    engine::Point point = engine::Director::shared().getWinSize().centre();
    map.ScenePointToMapPoint(&point);
    return map.GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y));
}

} // namespace

// Trophies are judged before the town hall is asked, so an unearned one gets its own reason even
// in a city without one. `tip` may be null when just the answer matters, as in the sorting of
// show.
bool ShopBuildSubUI::checkBuildCount(const BuildConfigLV* level, const TextInfo** tip, const char* suffix)
{
    if (!level)
        return false;
    const int type = level->building->id;
    if (build_allowance::isUnearnedTrophy(type))
    {
        // The notes are numbered from 1: the first trophy's type gives 1, the third one's gives 3.
        // The suffix plays no part here.
        if (tip)
            *tip = findText(numbered("o_shop_area_note", type - building_type::kFirstTrophy + 1));
        return false;
    }
    // For an earned trophy an old reason is cleared; the check for room below may still set a new
    // one.
    if (tip && type >= building_type::kFirstTrophy && type <= building_type::kLastTrophy)
        *tip = nullptr;

    const BuildConfigLV* townHall = build_allowance::townHallLevel();
    if (!townHall)
        return false;
    if (build_allowance::roomFor(type, *townHall) > 0)
        return true;
    if (tip)
        *tip = reasonForNoRoom(type, *townHall, suffix ? suffix : "");
    return false;
}

void ShopBuildSubUI::show(const ShopConfig& page, bool immediately)
{
    m_page = &page;
    // Emptied before the town hall is checked, so an early return leaves no cards of the page
    // shown before.
    m_cards.clear();
    m_townHall = build_allowance::townHallLevel();
    if (!m_townHall)
        return;

    // A building without a first level has nothing to show or build, so it gets no card.
    for (const ShopBuildingItemConfig& item : page.buildingItems)
    {
        if (const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(item.id, 1))
            m_cards.push_back({level});
    }
    // Stable, so that each group keeps the order of the configuration: with B and D free to build,
    // A B C D becomes B D A C. It runs once per opening, and a card's index then stays valid until
    // the page is shown again.
    std::stable_partition(m_cards.begin(), m_cards.end(),
                          [](const Card& card) { return checkBuildCount(card.level, nullptr, ""); });
    showUI(immediately);
}

void ShopBuildSubUI::initControls()
{
    ShopSubUI::initControls();
    // Not initData: its reload would take the cards out from under a finger that is on one, and lose the tap.
    CEventCenter::Register(CArenaDataManager::kLastRankEvent, this, [this](const int& /*rank*/) { refreshInPlace(); });
}

void ShopBuildSubUI::onClose()
{
    CEventCenter::UnRegister(this);
}

int ShopBuildSubUI::cardsPerLine() const
{
    // At least one, also before a page is set or when its configuration says 0.
    return m_page ? std::max(m_page->rows, 1) : 1;
}

void ShopBuildSubUI::fillItemCard(ShopBuildCell& card, int index)
{
    // The side is kept per entry and not in the card, because a card that scrolls away is reused
    // for another index.
    card.initForBuild(index, m_cards[index].showsFront, *m_cards[index].level, *m_townHall);
}

void ShopBuildSubUI::onCellClicked(int index)
{
    if (index < 0 || index >= cardCount())
        return;
    const BuildConfigLV* level = m_cards[index].level;
    const TextInfo* reason = nullptr;
    // Asked again, since the count may have changed after the card was drawn. The suffix picks the
    // whole sentences, as this reason is shown outside the card.
    if (!checkBuildCount(level, &reason, kSystemTipSuffix))
    {
        if (reason)
            TipUIMgr::singleton()->showSystemTip(*reason);
        return;
    }

    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Home);
    if (!map)
        return;
    const engine::Point cell = cellAtScreenCentre(*map);
    const BuildFunc onBuild = m_onBuild; // It may replace itself.
    // The page stays open when the building couldn't be taken over, so the player can choose
    // another.
    if (onBuild(level->building->id, static_cast<int>(cell.x), static_cast<int>(cell.y)))
        closeUI(false);
}

// Just records the turn. The card that reports it is already running the animation, so nothing is
// filled again.
void ShopBuildSubUI::onCellInfoClicked(int index)
{
    if (index >= 0 && index < cardCount())
        m_cards[index].showsFront = !m_cards[index].showsFront;
}

bool ShopBuildSubUI::onNormalBuild(int type, int x, int y)
{
    return GetMainPlayer()->GetBuildManager()->readyForBuild(type, x, y);
}
