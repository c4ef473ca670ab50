/*
 * Draws the tiles of the world map's areas and venues and answers taps on them. A tile holds a
 * pointer to its OrbitArea or OrbitVenue record and keeps no state of its own, so a refresh
 * rebuilds the look from the record, the configuration and the player's power. Power values are
 * compared as bands from getAreaBpRange() to decide how much of a locked area shows. Because one
 * layout serves several venue states, the drawing methods both show and hide its parts. Taps lead
 * on to OrbitMapUI, OrbitConfirmUI or the shark screens.
 */
#include "screens/worldmap/OrbitCells.h"

#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/OrbitSharkUI.h"
#include "ui/text/Localised.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

using engine::Node;
using State = OrbitVenue::State;

namespace
{

// The picture inside each of the map's buttons.
constexpr int kButtonPictureTag = 1;

constexpr const char* kCloud = "resource/map/bossdom/bossdom_icon.plist>bossdom_mask_cloud.png";
constexpr const char* kGreyCloud = "resource/map/bossdom/bossdom_icon.plist>bossdom_mask_cloud_gray.png";
constexpr const char* kPveEvent = "resource/map/bossdom/bossdom_icon.plist>icon_way_pve.png";
constexpr const char* kPortraitBackground = "resource/map/bossdom/bubble_bg_hero.png";
constexpr const char* kBossMask = "resource/map/bossdom/icon_pve_iocn_boss_mask.png";
// The boss mask and the portrait's background are drawn on the same node, so its z-order has to
// change with its picture: above the portrait for the mask, below it for the background.
constexpr int kMaskOverPortrait = 10;
constexpr int kBackgroundBehindPortrait = -10;
// Boss points of locked areas show while their band is at most this far above the player's.
constexpr int kBossSightBands = 2;

// By how the holder's power compares with the player's: stronger, even, weaker.
std::string strengthPicture(const char* stem, int disparity)
{
    // The number in the file name runs from strong to weak: with the stem "bubble_bg_", a
    // disparity of 5 gives bubble_bg_1.png, 0 gives bubble_bg_2.png and -4 gives bubble_bg_3.png.
    return std::string("resource/map/bossdom/") + stem +
           std::to_string(disparity > 0   ? 1
                          : disparity < 0 ? 3
                                          : 2) +
           ".png";
}

int playerBand()
{
    // Without a player the power counts as 0, which gives the band of a beginner.
    const Player* player = GetMainPlayer();
    return OrbitMapManager::singleton()->getAreaBpRange(player ? static_cast<int>(player->GetBattlePower()) : 0);
}

// At the centre of its parent, if it has one. A layer is placed by its lower left corner whatever its anchor, so the
// tile's layouts draw themselves around that corner.
template <class Cell>
bool attach(Cell& cell, Node* parent)
{
    // The layout is loaded before the cell joins the parent, so a failed load leaves the map's
    // node untouched.
    if (!cell.loadLayout(Cell::SC_CCB_FILE_PATH))
        return false;
    if (Node* root = cell.getRootNode())
        root->setPosition({});
    cell.setTouchEnabled(true);
    // Without a parent the cell is still built but not placed. In a parent of 200 by 100 it sits
    // at (100, 50).
    if (parent)
    {
        parent->addChild(&cell);
        cell.setAnchorPoint({0.5f, 0.5f});
        cell.setPosition(parent->getContentSize().centre());
    }
    return true;
}

template <class Cell, class Record>
Cell* makeCell(Node* parent, Record* record)
{
    // The cell is autoreleased and the parent's child list is what keeps it. After a failed load
    // it has no parent, so null is returned and the cell is left to go.
    Cell* cell = engine::make<Cell>(record);
    return attach(*cell, parent) ? cell : nullptr;
}

// The button's own picture, when its tag-1 child is a sprite.
engine::Sprite* buttonPicture(const CUIButton& button)
{
    return dynamic_cast<engine::Sprite*>(button.getChildByTag(kButtonPictureTag));
}

const ItemConfig* chipOf(int venueId)
{
    // Goes from the venue to its boss and from the boss to the chip item, whose icon serves as the
    // portrait. Null when either entry is missing, so callers have to check.
    const MajorPVE* boss = SharkConfig::singleton()->getMajorPVE(venueId);
    return boss ? ItemConfigMgr::singleton()->getItemConfig(boss->chip) : nullptr;
}

} // namespace

// Area

OrbitAreaCell* OrbitAreaCell::createCell(Node* parent, OrbitArea* area)
{
    return area ? makeCell<OrbitAreaCell>(parent, area) : nullptr;
}

bool OrbitAreaCell::_init(Node* parent)
{
    return attach(*this, parent);
}

void OrbitAreaCell::refreshArea()
{
    // Nothing is drawn while the map is hidden, so the tile needs another refresh once the map
    // shows. Past this point the config may be used freely.
    if (!OrbitMapUI::singleton()->isVisible() || !m_pArea->config)
        return;
    setVisible(true);
    const Player* player = GetMainPlayer();
    const int ownBand = playerBand();
    const int areaBand = OrbitMapManager::singleton()->getAreaBpRange(m_pArea->config->unlockFightValue);

    // An unlocked area needs no tile: it takes itself and the cloud buttons off the map. Leaving
    // the parent may drop the last other reference, so keep holds the tile until the method
    // returns.
    if (!m_pArea->locked)
    {
        // Mends a tile that went on using itself after it had left the map.
        const engine::Ref<OrbitAreaCell> keep = this;
        m_pArea->cell = nullptr;
        removeFromParent();
        // The buttons are weak references and may be gone already, hence the test. The list is
        // cleared afterwards, so that the record does not keep dead entries.
        for (const engine::WeakRef<CUIButton>& button : m_pArea->buttons)
        {
            if (button)
                button->removeFromParent();
        }
        m_pArea->buttons.clear();
        return;
    }

    // The area is out of reach: grey clouds, disabled buttons and no price. The required power is
    // named for the very next band alone. With the player in band 3, an area of band 4 shows it
    // and one of band 5 does not.
    if (areaBand > ownBand)
    {
        _refreshCloud(false, kGreyCloud);
        member("m_pTextCondition").setVisible(areaBand == ownBand + 1);
        if (areaBand == ownBand + 1)
            member("m_pTextCondition").format(m_pArea->config->unlockFightValue);
        members().hide({"m_pimgUnlockType", "m_pTextUnlockCost"});
        return;
    }

    // From here on the area is within the player's power, so the price replaces the condition and
    // the buttons can be tapped.
    const auto [type, amount] = m_pArea->config->unlockCost;
    _refreshCloud(true, kCloud);
    member("m_pTextCondition").hide();
    member("m_pimgUnlockType").show().setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(type));
    const int have = player ? player->getPlayerResourceByType(type) : 0;
    member("m_pTextUnlockCost").show().format(amount);
    // Having exactly the amount is enough: 800 of 800 stays white, while 500 of 800 takes the
    // colour from getUIStyle(). White is set explicitly, since the label may still carry the other
    // colour from an earlier refresh.
    if (have < amount)
        member("m_pTextUnlockCost").setColor(*ClientGlobalManager::singleton()->getUIStyle());
    else
        member("m_pTextUnlockCost").setColor({255, 255, 255});
}

void OrbitAreaCell::_refreshCloud(bool enabled, const char* cloud)
{
    // An area can have several cloud buttons, and they are switched together. The cloud is the
    // button's child with tag 1, not the button's own image.
    for (const engine::WeakRef<CUIButton>& button : m_pArea->buttons)
    {
        if (!button)
            continue;
        button->setEnabled(enabled, false);
        Widget(button->getChildByTag(kButtonPictureTag)).setPicture(cloud);
    }
}

void OrbitAreaCell::clkArea()
{
    // A tap on an area that has been unlocked in the meantime opens no menu.
    if (m_pArea->locked)
        OrbitMapUI::singleton()->showMenuUnlock(m_pArea->areaId);
}

// Venue

OrbitVenueCell* OrbitVenueCell::createCell(Node* parent, OrbitVenue* venue)
{
    return venue ? makeCell<OrbitVenueCell>(parent, venue) : nullptr;
}

bool OrbitVenueCell::_init(Node* parent)
{
    return attach(*this, parent);
}

void OrbitVenueCell::refreshVenue()
{
    CUIButton* button = m_pVenue->button;
    if (!OrbitMapUI::singleton()->isVisible() || !button)
        return;
    // The button's own picture is hidden for every state first; _showLocked() is the one branch
    // that brings it back.
    Widget(buttonPicture(*button)).hide();
    switch (m_pVenue->state)
    {
    case State::Locked:
        _showLocked();
        break;
    case State::OpenToAttack:
        _showStage();
        break;
    case State::Held:
        _showIdle();
        break;
    case State::Occupied:
        _showHeld();
        break;
    }
}

void OrbitVenueCell::_showBossPortrait(int zOrder, const char* background)
{
    // Without a chip item the portrait and its frame stay as they are.
    const ItemConfig* chip = chipOf(m_pVenue->venueId);
    if (!chip)
        return;
    member("m_pImgHero").setPicture(chip->iconFile);
    const Widget frame = member("m_pImgHeroBg").setPicture(background);
    if (frame)
        frame.node()->setZOrder(zOrder);
}

void OrbitVenueCell::_showLocked()
{
    CUIButton* button = m_pVenue->button;
    // Starts from an invisible venue and brings parts back only for a boss point within sight, so
    // each early return below leaves it hidden.
    button->setVisible(false);
    members().hide({"m_pLayerHero", "m_pLayerEvent", "m_pLayerText", "m_pImgThLvValue"});
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(m_pVenue->areaId);
    if (m_pVenue->venueType != OrbitVenue::kPveStage || !m_pVenue->hasBossCopy || !area || !area->config)
        return;
    // With the player in band 3, a boss in an area of band 5 is visible and one in band 6 is not.
    if (OrbitMapManager::singleton()->getAreaBpRange(area->config->unlockFightValue) > playerBand() + kBossSightBands)
        return;
    button->setVisible(true);
    Widget(buttonPicture(*button)).show();
    member("m_pLayerHero").show();
    // The mask lies above the portrait here. _showBossPortrait() later turns the same node into
    // the background and moves it behind.
    const Widget mask = member("m_pImgHeroBg").setPicture(kBossMask);
    if (mask)
        mask.node()->setZOrder(kMaskOverPortrait);
    if (const ItemConfig* chip = chipOf(m_pVenue->venueId))
        member("m_pImgHero").setPicture(chip->iconFile);
}

bool OrbitVenueCell::_showStageTexts(bool withLevel)
{
    // The texts are written as far as their data reaches: the name needs the stage, the power
    // needs the area's config as well. False means that one of them was missing and the caller may
    // stop.
    const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(m_pVenue->venueId);
    if (!stage)
        return false;
    member("m_pTextVenueName").setTextKey("bo_bossdom_pvename", textOf(stage->nameId));
    if (withLevel)
        member("m_pTextThLvValue").setTextKey("bo_bossdom_player_th_lv", stage->cityLv);
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(m_pVenue->areaId);
    if (!area || !area->config)
        return false;
    member("m_pTextFightValue").setTextKey("bo_bossdom_opponentlv", area->config->unlockFightValue);
    return true;
}

void OrbitVenueCell::_showStage()
{
    m_pVenue->button->setVisible(true);
    members().show({"m_pLayerText", "m_pTextVenueName", "m_pImgThLvValue"});
    member("m_pTextPlayerName").hide();
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(m_pVenue->areaId);
    // What follows describes a PVE stage, whose strength is the area's unlock value; other venues
    // get just the button and the shared labels.
    if (m_pVenue->venueType != OrbitVenue::kPveStage || !area || !area->config)
        return;
    // The boss layer and the event layer exclude each other, so each branch hides the other's
    // layer. A tile may have shown the other one before.
    if (m_pVenue->hasBossCopy)
    {
        member("m_pLayerHero").show();
        member("m_pLayerEvent").hide();
        if (!chipOf(m_pVenue->venueId))
            return;
        _showBossPortrait(kBackgroundBehindPortrait, kPortraitBackground);
    }
    else
    {
        member("m_pLayerHero").hide();
        member("m_pLayerEvent").show();
        member("m_pImgReset").hide();
        member("m_pImgEvent").setPicture(kPveEvent);
        const int disparity = OrbitMapManager::singleton()->getBpDisparity(area->config->unlockFightValue);
        member("m_pImgEventBg").setPicture(strengthPicture("bubble_bg_", disparity));
    }
    _showStageTexts(/*withLevel*/ true);
}

void OrbitVenueCell::_showIdle()
{
    CUIButton* button = m_pVenue->button;
    // Without a boss copy there is nothing left to do at a held venue, so its button disappears
    // along with the layers.
    if (!m_pVenue->hasBossCopy)
    {
        button->setVisible(false);
        members().hide({"m_pLayerEvent", "m_pLayerHero", "m_pLayerText"});
        return;
    }
    button->setVisible(true);
    members().show({"m_pLayerHero", "m_pLayerText", "m_pTextVenueName"});
    members().hide({"m_pLayerEvent", "m_pTextPlayerName", "m_pImgThLvValue"});
    // The level is left out, to match the hidden "m_pImgThLvValue".
    if (!_showStageTexts(/*withLevel*/ false))
        return;
    if (!chipOf(m_pVenue->venueId))
        return;
    _showBossPortrait(kBackgroundBehindPortrait, kPortraitBackground);
    const SharkInfo* shark = SharkManager::singleton()->getSharkInfoByVenueID(m_pVenue->venueId);
    if (!shark)
        return;
    // The flag is passed both ways, so the portrait gets its colour back when attempts return: 0
    // left is grey, 1 left is coloured.
    member("m_pImgHero").setGray(shark->timesLeft == 0);
    member("m_pImgHeroBg").setGray(shark->timesLeft == 0);
}

void OrbitVenueCell::_showHeld()
{
    m_pVenue->button->setVisible(true);
    members().show({"m_pLayerEvent", "m_pLayerText", "m_pTextPlayerName", "m_pImgThLvValue"});
    members().hide({"m_pLayerHero", "m_pTextVenueName"});
    // The event supplies the icon. Strength, name and level come from the owner stored in the
    // venue record, and the disparity compares that owner with the player.
    const FreezeEvent* event = OrbitConfigMgr::singleton()->getFreezeEvent(m_pVenue->freezeEventId);
    if (!event)
        return;
    member("m_pImgEvent").setPicture(event->wayTypeIcon);
    member("m_pTextFightValue").setTextKey("bo_bossdom_opponentlv", m_pVenue->ownerPower);
    member("m_pTextPlayerName").setText(plainText(SSString(m_pVenue->ownerName)));
    member("m_pTextThLvValue").setTextKey("bo_bossdom_player_th_lv", m_pVenue->ownerTownHallLevel);
    const int disparity = OrbitMapManager::singleton()->getBpDisparity(m_pVenue->ownerPower);
    member("m_pImgEventBg").setPicture(strengthPicture("bubble_bg_", disparity));
    // The marker shows once no cool-down is left. For a weaker owner with coolDown 0 it is
    // bossdom_tip_bubble_3.png.
    if (m_pVenue->coolDown > 0)
        member("m_pImgReset").hide();
    else
        member("m_pImgReset").show().setPicture(strengthPicture("bossdom_tip_bubble_", disparity));
}

void OrbitVenueCell::clkVenue()
{
    // An open menu is closed first, whatever the tap leads to, even when the state below has no
    // answer.
    OrbitMapUI::singleton()->closeMenu();
    switch (m_pVenue->state)
    {
    case State::Locked:
        // A locked venue without a boss copy stays silent; a boss point explains itself in a
        // bubble on its button.
        if (m_pVenue->hasBossCopy)
            OrbitMapUI::singleton()->popBubble(m_pVenue->button, "bo_bossdom_shark_cue5");
        break;
    case State::OpenToAttack:
        if (m_pVenue->venueType == OrbitVenue::kPveStage)
            OrbitConfirmUI::singleton()->showConfirm(m_pVenue->venueId);
        break;
    case State::Held:
        if (m_pVenue->hasBossCopy)
        {
            // The selection screen is shown first and then told its venue. The callback captures
            // nothing and finds OrbitSharkUI when the reward arrives, so it does not depend on
            // this tile still existing.
            OrbitSharkSelectUI::singleton()->showUI(false);
            OrbitSharkSelectUI::singleton()->setVenueID(m_pVenue->venueId);
            SharkManager::singleton()->onRegisterGetRewardCallback(
                [](const char* frame) { OrbitSharkUI::singleton()->onGetRewardCallback(frame); });
        }
        break;
    case State::Occupied:
        OrbitConfirmUI::singleton()->showConfirm(m_pVenue->venueId);
        break;
    }
}
