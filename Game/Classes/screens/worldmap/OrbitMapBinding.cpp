// The world map's layout: its members, its buttons, the areas and venues that it names to the data manager, and the
// top bar of the player's values.
#include "Engine/nodes/Layer.h"
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "data/world/OrbitConfigMgr.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/hud/MainUI.h"
#include "screens/rewards/TokenShopUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "screens/worldmap/OrbitSharkUI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/text/Localised.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"

using engine::Node;
using Value = E_UpdatePlayerType;

namespace
{

constexpr float kFullSweepSeconds = 0.5f;
constexpr int kMapTokenShelf = 2;
constexpr int kMapTokens = 9; // Of Player::getPlayerResourceByType

// The value type is the key under which _bindLabels stores a label and onPlayerAttributeChanged
// finds it again. A type without a row here is ignored by that method altogether, its bar
// included.
const std::pair<Value, const char*> kTopBarLabels[] = {
    {Value::Gold, "m_pText_gold_num"},        {Value::MaxGold, "m_pText_max_gold_num"},
    {Value::Elixir, "m_pText_elixir_num"},    {Value::MaxElixir, "m_pText_max_elixir_num"},
    {Value::Gems, "m_pText_gem_value"},       {Value::BattlePower, "m_pTextFightNum"},
    {Value::Name, "m_pTextPlayerName"},       {Value::Force, "m_pText_pvp_point_value"},
    {Value::OrbitTokens, "m_pTextInfamyNum"},
};

// Touch area and hint node; the force hint is the map's own.
const std::pair<const char*, const char*> kHints[] = {
    {"m_pBtnHoveringGold", "m_pNodeHoveringGold"},    {"m_pBtnHoveringElixir", "m_pNodeHoveringElixir"},
    {"m_pBtnHoveringGem", "m_pNodeHoveringGem"},      {"m_pBtnHoveringMerit", "m_pNodeHoveringMerit"},
    {"m_pBtnHoveringInfamy", "m_pNodeHoveringHoner"},
};

// Mends the division by a zero maximum: an empty store shows an empty bar.
float fillOf(int amount, int capacity)
{
    // A store with 50 of 200 gives 0.25. The result is not capped, so an amount above the capacity
    // gives more than 1.
    return capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0.0f;
}

void sweep(C9ScaleSpritePorgress* bar, float fill)
{
    // onClose lets go of both bars, so a value may arrive when there is none to move.
    if (bar)
        bar->progressToPercentage(kFullSweepSeconds, fill);
}

} // namespace

// The order matters in one place: the area and venue layers must be found before
// _bindAreasAndVenues searches them by tag. Nodes are kept in members because the opening, the
// menus and the camera use them later; a button that needs only its tap is bound by name and not
// kept.
void OrbitMapUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnMailBoxButton", [this] { _clkMail(); });
    m_pBtnHome = members.find<CUIButton>("m_pBtnHome");
    members.onTap(m_pBtnHome, [this] { _clkHome(); });
    m_pBtnShark = members.find<CUIButton>("m_pBtnShark");
    members.onTap(m_pBtnShark, [] { OrbitSharkUI::singleton()->showUI(false); });
    members.localise({"m_pTextGetIn", "m_pTextClose", "m_pTextShark"});

    // A member of another kind than these counts as missing. The venues' layer is the widget library's; the others
    // may be any of the engine's layers.
    m_pLayerVenue = members.find<CUILayer>("m_pLayerVenue");
    m_pLayerArea = members.find<engine::Layer>("m_pLayerArea");
    m_pLayerScroll = members.find<engine::Layer>("m_pLayerScroll");
    m_pLayerMap = members.find<engine::Layer>("m_pLayerMap");
    m_pLayerCell = members.find<engine::Layer>("m_pLayerCell");
    m_pNodeWaterEffect = members.find("m_pNodeWaterEffect");
    m_pLayerWater = members.find<engine::Layer>("m_pLayerWater");
    m_pLayerArrow = members.find<engine::Layer>("m_pLayerArrow");
    Widget(m_pLayerArrow).hide();
    m_pImgMailBoxBubble = members.find<engine::Sprite>("m_pImgMailBoxBubble");
    m_pTextMailTipNum = members.find<engine::LabelBMFont>("m_pTextMailTipNum");
    Widget(m_pImgMailBoxBubble).hide();
    m_pImgMailBoxIcon_1 = members.find("m_pImgMailBoxIcon_1");
    m_pImgMailBoxIcon_2 = members.find("m_pImgMailBoxIcon_2");

    _bindAreasAndVenues(members);

    m_pImgBossdomShopBubble = members.find("m_pImgBossdomShopBubble");
    // Opening the shop counts as having seen the notice. The bubble then stays away until the
    // refresh callback that initData registers shows it again.
    members.onTap("m_pBtnBossdomShop", [this] {
        if (m_pImgBossdomShopBubble)
            m_pImgBossdomShopBubble->setVisible(false);
        TokenShopUI::singleton()->show(kMapTokenShelf);
    });

    m_pTextSharkPercent = members.find<engine::LabelBMFont>("m_pTextSharkPercent");
    m_pImgSharkBubble = members.find<engine::Sprite>("m_pImgSharkBubble");
    m_pTextSharkNum = members.find<engine::LabelBMFont>("m_pTextSharkNum");
    // The layout counts these pictures from 1 and the array from 0, so m_pImgloading_1 lands in
    // slot 0. onIncomeChange relies on this order when it lights them from the lowest mark up.
    for (size_t mark = 0; mark < m_pImgloading.size(); ++mark)
        m_pImgloading[mark] = members.find<engine::Sprite>(numbered("m_pImgloading_", static_cast<int>(mark) + 1));

    // The lambdas below copy this pointer. Capturing it by reference would leave them with a local
    // that is gone once the binding ends.
    MainUI* hud = MainUI::singleton();
    members.onTap("m_pBtnAddGem", [hud] { hud->onAddGemButtonClicked(); });
    members.onTap("m_pBtnAddElixir", [] { ShopUI::showSubShop(ShopConfig::ResourcePageShortcut, false); });
    members.onTap("m_pBtnAddGold", [] { ShopUI::showSubShop(ShopConfig::ResourcePageShortcut, false); });
    members.onTap("m_pBtnMerit", [hud] { hud->onBanneretClicked(); });
    members.onTap("m_pAddPvePoint", [hud] { hud->onAddPvePointButtonClicked(); });
    members.onTap("m_pBtnRaidButton", [hud] { hud->onRaidButtonClicked(); });
    members.onTap("m_pBtnBossdom", [this] { onBossdomButtonClicked(); });

    _bindLabels(members);
    _bindBars(members);
    m_pImgMeritIcon = members.find<engine::Sprite>("m_pImgMeritIcon");
    m_sprite_frame = members.find<engine::Sprite>("m_sprite_frame");
    _bindHints(members);
}

// Joins configuration and layout by node tags: an area's layer and its group of venues both carry
// the area id, and a venue's button carries the venue id. An entry without its node is skipped, so
// the manager hears only of what this layout really has. Without an area layer its venues are not
// registered either, even if their group exists.
void OrbitMapUI::_bindAreasAndVenues(UIMembers& members)
{
    Node* areaLayers = m_pLayerArea;
    Node* venueGroups = m_pLayerVenue;
    OrbitMapManager* map = OrbitMapManager::singleton();
    for (const auto& [areaId, config] : OrbitConfigMgr::singleton()->getAllAreaConfig())
    {
        auto* layer = areaLayers ? dynamic_cast<engine::Layer*>(areaLayers->getChildByTag(areaId)) : nullptr;
        if (!layer)
            continue;
        std::vector<CUIButton*> buttons;
        // Only direct children of the layer are looked at, so a button nested deeper gets no tap.
        // An area may have several buttons, and they all lead to the same _clkArea call.
        for (Node* child : layer->getChildren())
        {
            if (auto* button = dynamic_cast<CUIButton*>(child))
            {
                // The id is copied into the lambda under a new name, because areaId is a name
                // bound to the loop's current entry and the tap comes long after the loop.
                members.onTap(button, [this, id = areaId] { _clkArea(id); });
                buttons.push_back(button);
            }
        }
        // The area is made known before its venues, and also when it has no venue group at all.
        map->addArea(areaId, layer, buttons);

        auto* group = venueGroups ? dynamic_cast<CUILayer*>(venueGroups->getChildByTag(areaId)) : nullptr;
        if (!group)
            continue;
        for (const auto& [venueId, venue] : config.venues)
        {
            auto* button = dynamic_cast<CUIButton*>(group->getChildByTag(venueId));
            if (!button)
                continue;
            members.onTap(button, [this, id = venueId] { _clkVenue(id); });
            map->addVenue(areaId, venueId, button);
        }
    }
}

void OrbitMapUI::_bindLabels(UIMembers& members)
{
    // Records of an earlier layout would point to labels that are no longer shown.
    m_mapLabel.clear();
    for (const auto& [type, name] : kTopBarLabels)
    {
        const Widget label = members[name];
        // A name that is missing or is no label leaves its type out of the map, and later changes
        // of that value are then ignored. The label's own text key is stored with it, since it is
        // the pattern into which each new value is formatted.
        if (label.as<engine::Label>())
            m_mapLabel[static_cast<int>(type)] = {static_cast<int>(type), label.ownKey(), label.node()};
    }
}

void OrbitMapUI::_bindBars(UIMembers& members)
{
    m_pProgress_gold = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_gold"));
    m_pProgress_elixir = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_elixir"));
    for (C9ScaleSpritePorgress* bar : {m_pProgress_gold.get(), m_pProgress_elixir.get()})
    {
        // Starts empty, so that the first values from _fillTopBar sweep the bars up from zero.
        if (bar)
            bar->setPercentage(0);
    }
}

void OrbitMapUI::_bindHints(UIMembers& members)
{
    for (const auto& [areaName, nodeName] : kHints)
    {
        const Widget area = members[areaName];
        const Widget node = members[nodeName];
        // Both widgets are copied into the lambda, as they live only for this turn of the loop.
        members.onTouchDown(areaName, [=] { CFloatTipLayer::onShowHint(area.node(), node.as<CUILayer>(), false); });
    }
    m_pBtnHoveringPvpPoint = members.find("m_pBtnHoveringPvpPoint");
    m_pNodeHoveringPvpPoint = members.find("m_pNodeHoveringPvpPoint");
    members.onTouchDown("m_pBtnHoveringPvpPoint", [this] { _showForceHint(); });
}

void OrbitMapUI::_showForceHint()
{
    // Chosen at the touch and not at binding, because the count changes during play: 0 gives the
    // "empty" note, 1 or more the other text.
    const char* key = GetMainPlayer()->getReplaceAllForceTime() < 1 ? "o_force_note_empty" : "o_hovering_pvepoint";
    CFloatTipLayer::showHint(key, m_pBtnHoveringPvpPoint, dynamic_cast<CUILayer*>(m_pNodeHoveringPvpPoint.get()),
                             /*live*/ true);
}

void OrbitMapUI::_fillTopBar()
{
    Player* player = GetMainPlayer();
    if (!player)
        return;
    // The exchange returns the old flag while setting it, so only the first call with a player
    // registers. Without the flag, each opening of the map would register again. The check for a
    // player stands before it, so a call without one leaves the flag unset and a later call can
    // still register.
    if (!std::exchange(m_playerListening, true))
        player->registerPlayerDataChangedListener(this, [this](E_UpdatePlayerType type, int oldValue, int newValue) {
            onPlayerAttributeChanged(static_cast<int>(type), oldValue, newValue);
        });
    // The name's 0 is only a filler: for Name and Force the handler ignores the number and reads
    // the player itself.
    const std::pair<Value, int> values[] = {
        {Value::Name, 0},
        {Value::Gold, player->GetMoney()},
        {Value::MaxGold, player->GetMaxMoney()},
        {Value::Elixir, player->GetCrystal()},
        {Value::MaxElixir, player->GetMaxCrystal()},
        {Value::Gems, player->GetCredit()},
        {Value::BattlePower, static_cast<int>(player->GetBattlePower())},
        {Value::Force, player->getForce()},
        {Value::OrbitTokens, player->getPlayerResourceByType(kMapTokens)},
    };
    // The first values take the same path as later changes, so text and bars come out alike in
    // both cases.
    for (const auto& [type, value] : values)
        onPlayerAttributeChanged(static_cast<int>(type), 0, value);
    setBanneretIcon();
}

void OrbitMapUI::onPlayerAttributeChanged(int type, int /*oldValue*/, int newValue)
{
    // The listener registered in _fillTopBar outlives a closing of the map, so changes also arrive
    // while there is nothing to draw on. They need not be kept: the next opening reads all values
    // anew.
    if (!getRootNode() || !isVisible())
        return;
    const auto entry = m_mapLabel.find(type);
    if (entry == m_mapLabel.end() || !entry->second.label)
        return;
    const LabelStruct& record = entry->second;
    const Widget label = record.label.get();
    Player* player = GetMainPlayer();

    // The first switch writes the text, the second moves what depends on the value. Name and Force
    // return from the first, as nothing else hangs on them.
    switch (static_cast<Value>(type))
    {
    case Value::Name:
        // The name keeps the look that the layout gave it.
        if (player)
            label.as<engine::Label>()->setString(formatted(record.tid, player->GetName()).m_sText.str());
        return;
    // The values take their key's style, and only a bitmap-font label shows them.
    case Value::Force:
        // This label shows two numbers, the force and its maximum, so newValue alone would not do.
        if (player)
            formatted(record.tid, player->getForce(), player->getMaxForce()).applyTo(label.as<engine::LabelBMFont>());
        return;
    default:
        formatted(record.tid, newValue).applyTo(label.as<engine::LabelBMFont>());
        break;
    }

    switch (static_cast<Value>(type))
    {
    case Value::Gold:
    case Value::MaxGold:
        // The fill depends on both amount and maximum, and newValue may be either of them, so both
        // are read from the player. With 300 of 1200 the bar goes to 0.25, whichever of the two
        // changed.
        if (player)
            sweep(m_pProgress_gold, fillOf(player->GetMoney(), player->GetMaxMoney()));
        OrbitMapManager::singleton()->refreshAllArea();
        break;
    case Value::Elixir:
    case Value::MaxElixir:
        if (player)
            sweep(m_pProgress_elixir, fillOf(player->GetCrystal(), player->GetMaxCrystal()));
        break;
    default:
        break;
    }
}
