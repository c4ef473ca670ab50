/*
 * Fills one row of the shard guide from a GuideValue and takes the player to that source when it
 * is touched. setGuideValue keeps the value, and onCellClicked later reads its kind and venue to
 * choose the screen. For an elite copy, both also ask SharkManager whether the player has a record
 * of the venue, which decides between attempts and a notice, and between the copy's dialog and the
 * map. Rows are reused for other sources, so each fill sets every line anew.
 */
#include "screens/hero/guide/GuideCellUI.h"

#include "city/dialogs/HeroDefanceSelect.h"
#include "core/app/GameLogic.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/bag/BagUI.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/rewards/TokenShopUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"

namespace
{
constexpr const char* kNoEliteCopy = "h_heroguide_no";
// The token shop's shelves.
constexpr int kArenaTokens = 1;
constexpr int kWorldTokens = 2;

struct Captions
{
    const char* chapter = "";
    const char* name = "";
};

// The chapter line and the name of a source that is no stage; null for a kind without fixed captions.
const Captions* captionsOf(int kind)
{
    // In the order of the enum from eRecruit on, as the kind is turned into an index: eWorldMap,
    // 3, takes entry 1 and eArenaTokenShop, 5, takes entry 3. A new kind needs its entry at the
    // matching place.
    static constexpr Captions kCaptions[] = {{"h_heroguide_type2_2", "h_heroguide_type2_1"},
                                             {"h_heroguide_type3_2", "h_heroguide_type3_1"},
                                             {"h_heroguide_type4_2", "h_heroguide_type4_1"},
                                             {"h_heroguide_type5_2", "h_heroguide_type5_1"}};
    // Keeps the index within the table for values outside the enum too; an elite copy also gets
    // null.
    if (kind < GuideCellUI::eRecruit || kind > GuideCellUI::eArenaTokenShop)
        return nullptr;
    return &kCaptions[kind - GuideCellUI::eRecruit];
}
} // namespace

GuideCellUI* GuideCellUI::createGuideCell()
{
    GuideCellUI* cell = engine::make<GuideCellUI>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    return cell;
}

void GuideCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnPveCell", [this] { onCellClicked(); });
}

void GuideCellUI::setGuideValue(GuideValue value)
{
    m_value = value;
    std::string chapter;
    std::string name;
    // The label's own key takes the two counts; it gives way to the notice when the player has no
    // record of the copy.
    std::string times = member("m_pTextValidTime").ownKey();
    int timesLeft = 0;
    int attempts = 0;
    bool showsTimes = true;

    if (value.type == eEliteCopy)
    {
        chapter = "h_heroguide_copy";
        if (const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(value.pve))
            name = stage->nameId;
        if (const SharkInfo* copy = SharkManager::singleton()->getSharkInfoByVenueID(value.pve))
        {
            timesLeft = copy->timesLeft;
            const MajorPVE* elite = SharkConfig::singleton()->getMajorPVE(value.pve);
            // The total comes from the config and the remainder from the player's record, so a
            // copy missing from the config shows 0 as its total.
            attempts = elite ? elite->pveTime : 0;
        }
        else
        {
            times = kNoEliteCopy;
        }
    }
    else if (const Captions* captions = captionsOf(value.type))
    {
        chapter = captions->chapter;
        name = captions->name;
        // These sources have no attempts to count.
        showsTimes = false;
    }

    // A source of no known kind, or a stage without a record, shows empty lines.
    const Widget chapterLine = member("m_pTextCharpterId");
    chapter.empty() ? chapterLine.setText(SSString()) : chapterLine.setTextKey(chapter);
    member("m_pTextCopyName").format(name.empty() ? SSString() : textOf(name));
    // Sets the visibility both ways, because a reused row may have hidden the line for its former
    // source.
    const Widget timesLine = member("m_pTextValidTime").setVisible(showsTimes);
    if (showsTimes)
    {
        TextInfo text = localised(times, timesLeft, attempts);
        text.m_bHasColor = true;
        timesLine.setText(text);
    }
}

void GuideCellUI::onCellClicked() const
{
    const int target = m_value.pve;
    switch (m_value.type)
    {
    case eEliteCopy:
        // With a record the copy's dialog opens on the venue; without one the game goes to the
        // world map and moves to the venue once that has loaded.
        if (SharkManager::singleton()->getSharkInfoByVenueID(target))
        {
            OrbitSharkSelectUI::singleton()->showUI(false);
            OrbitSharkSelectUI::singleton()->setVenueID(target);
        }
        else
        {
            GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
            // Captures the venue number and not this: the callback runs after loading, when the
            // cell may be gone.
            OrbitMapManager::singleton()->m_fnLoadEnd = [target] { OrbitMapUI::singleton()->movetoVenue(target); };
        }
        break;
    case eRecruit:
        RecruitUI::singleton()->showUI(false);
        break;
    case eWorldMap:
        GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
        break;
    case eWorldTokenShop:
        TokenShopUI::singleton()->show(kWorldTokens);
        break;
    case eArenaTokenShop:
        TokenShopUI::singleton()->show(kArenaTokens);
        break;
    // An unknown kind leads nowhere, yet the dialogs below are closed all the same.
    default:
        break;
    }
    // The cell goes with the guide's tree, so nothing of it is used from here on.
    HeroInfoUI::singleton()->closeUI(false);
    BagUI::singleton()->closeUI(false);
    HeroGuideUI::singleton()->closeUI(false);
    HeroStorageUI::singleton()->closeUI(false);
    HeroDefanceSelect::singleton()->closeUI(false);
}
