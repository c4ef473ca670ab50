/*
 * Turns drops and fate values into requests, texts, tips and widget looks for the recruit dialogs.
 * Drops are resolved through the hero and bag singletons, and a failed lookup leaves out the text,
 * tip or picture that depended on it. The fate bar and its per cent come from one share, so the
 * two agree. The functions keep no state of their own: results go into the widgets, lists or
 * return values.
 */
#include "screens/recruit/RecruitShared.h"

#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "core/audio/AudioManager.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/CFateConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/PlayerTypes.h"
#include "player/bag/BagManager.h"
#include "player/heroes/ClientHeroInfo.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/recruit/RecruitDrop.h"
#include "screens/shop/ShopUI.h"
#include "ui/D_UI.h"
#include "ui/TipUIMgr.h"
#include "ui/layout/CBaseUIManager.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cstdio>

namespace recruit
{
void sendDraw(MsgId draw)
{
    MessageWriter(draw, MsgHead::kClientSize).send();
    MessageWriter(MsgId::GetFateState, MsgHead::kClientSize).send();
}

bool canPayGems(int price, const std::function<void()>& onGemPage)
{
    if (GetMainPlayer()->getPlayerResourceByType(E_Pay_Gems) >= price)
        return true;
    // False is returned whatever the box's result, so a purchase made there does not continue the
    // draw by itself. The callback is captured by value, so the box does not depend on the
    // caller's reference.
    ShopUI::showBuyGemUI(price, localised("message_9"), localised("message_7"), [onGemPage](auto result) {
        if (result == ShopUI::eBuyResourceResult::ShortOfGems)
            onGemPage();
    });
    return false;
}

void coverWindow(const Widget& background)
{
    if (!background)
        return;
    const engine::Size size = background.node()->getContentSize();
    const engine::Size window = D_UI::GetScreenSize();
    // The larger ratio covers both sides. A 1000 by 500 picture in a 1200 by 800 window has ratios
    // 1.2 and 1.6; at 1.6 it becomes 1600 by 800, while 1.2 would leave it only 600 high. The size
    // check avoids a division by zero.
    if (size.width > 0 && size.height > 0)
        background.node()->setScale(std::max(window.width / size.width, window.height / size.height));
}

// The casts keep the fraction: 30 of a bar of 80 gives 0.375. The share is not clamped, so 120 of
// 80 gives 1.5.
float fateShare(int fateValue)
{
    const int bar = CFateConfigManager::singleton()->getFateBasicConfig().spinBar;
    // Without a bar there is nothing to fill: 0 rather than the NaN or infinity of the quotient.
    return bar > 0 ? static_cast<float>(fateValue) / static_cast<float>(bar) : 0;
}

std::string percentText(float share)
{
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.02f", static_cast<double>(share * 100));
    return percent;
}

void showFate(const CBaseUIManager& dialog, int fateNumber, int fateValue)
{
    const int spins = CFateConfigManager::singleton()->getFateBasicConfig().spinsCount;
    const float share = fateShare(fateValue);
    dialog.member("m_pImgDrawPre").setProgress(share);
    dialog.member("m_pDrawPreTxt").format(percentText(share));
    // The number shown is capped at the table's count: 7 held with a count of 5 shows 5 of 5.
    dialog.member("m_pDrawTimeValue").format(std::min(fateNumber, spins), spins);
}

void bindHoverTip(const UIMembers& members, std::string_view hoverLayer, std::string_view hintLayer)
{
    const engine::WeakRef<engine::Node> hover = members.probe(hoverLayer);
    const engine::WeakRef<CUILayer> hint = members.find<CUILayer>(hintLayer);
    // The handler holds weak references, so it does not keep either node alive.
    members.onTouchDown(hoverLayer, [hover, hint] { CFloatTipLayer::onShowHint(hover, hint, false); });
}

SSString describeDrop(const MSG_GEMTEN_DROP_DATA& drop)
{
    const SSString tip = textOf("message_16");
    if (drop.dropType == MSG_GEMTEN_DROP_DATA::Item)
    {
        const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(drop.itemID);
        if (item && item->config)
            return tip.format(textOf(item->config->nameId), textOf(item->config->depictId));
    }
    else if (drop.dropType == MSG_GEMTEN_DROP_DATA::Hero)
    {
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(drop.heroID);
        // The config is asked for only once the hero has server data. The skill is then described
        // at level 1, whatever the hero's own level.
        const HeroConfig* config = hero && hero->getServerHeroData() ? hero->getHeroConfigData() : nullptr;
        const skillLvConfing* skill =
            config ? CSkillConfingMgr::singleton()->getSkillLvConfig(config->autoSkill, 1) : nullptr;
        if (skill)
            return tip.format(hero->getHeroName(), textOf(skill->infoTid.str()));
    }
    return tip;
}

bool announceDrop(const MSG_GEMTEN_DROP_DATA& drop)
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    if (drop.dropType == MSG_GEMTEN_DROP_DATA::Hero)
    {
        // An unknown hero gets no tip, yet the result is still true, so the sound does not depend
        // on the lookup.
        if (const ClientHeroInfo* hero = heroes.getHeroInfoByID(drop.heroID))
            TipUIMgr::singleton()->showSystemTip(localised("message_14", hero->getHeroName()));
        return true;
    }
    // An item without a hero id is an ordinary drop and is not announced. With hero id 7 the
    // result is true, even if the hero or item lookup below fails and no tip appears.
    if (drop.dropType != MSG_GEMTEN_DROP_DATA::Item || drop.heroID <= 0)
        return false;
    const ClientHeroInfo* hero = heroes.getHeroInfoByID(drop.heroID);
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(drop.itemID);
    if (hero && item && item->config)
    {
        TipUIMgr::singleton()->showSystemTip(
            localised("message_15", hero->getHeroName(), textOf(item->config->nameId), drop.itemNum));
    }
    return true;
}

void playSound(int id)
{
    // The id is cut to 16 bits, so callers must pass 0 to 65535; 65536 would become 0.
    AudioManager::singleton()->PlayEffect(static_cast<std::uint16_t>(id), false);
}

void dressHero(const ClientHeroInfo& hero, const HeroLook& look)
{
    const engine::Color3 colour = ClientGlobalManager::singleton()->getHeroQualityType(hero.getHeroType()).color;
    look.picture.setPicture(hero.getHeroIconPath_E());
    look.tintedPicture.setPicture(hero.getHeroIconPath_E()).setColor(colour);
    look.light1.setColor(colour);
    look.light2.setColor(colour);
    if (auto* particles = look.particles.as<engine::ParticleSystemQuad>())
    {
        // A reference into the live settings, so the writes change the particle system itself.
        // Channels go from 0 to 255 down to 0 to 1, so 51 becomes 0.2, and the alpha stays as it
        // was.
        engine::Color4F& start = particles->settings().startColor.value;
        start.r = colour.r / 255.0f;
        start.g = colour.g / 255.0f;
        start.b = colour.b / 255.0f;
    }
}
} // namespace recruit

namespace recruit
{
bool dressItem(const MSG_GEMTEN_DROP_DATA& drop, const ItemLook& look)
{
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(drop.itemID);
    if (!item || !item->config)
        return false;
    look.name.format(textOf(item->config->nameId));
    look.count.format(drop.itemNum);
    look.icon.setPicture(item->config->iconFile);
    ItemCellUI::setItemQuality(look.frame.node(), item->id, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
    return true;
}

void addPicturesOf(const MSG_GEMTEN_DROP_DATA& drop, std::vector<std::string>& pictures)
{
    // Other drop types add nothing, even if their ids happen to match a hero or an item.
    if (drop.dropType != MSG_GEMTEN_DROP_DATA::Hero && drop.dropType != MSG_GEMTEN_DROP_DATA::Item)
        return;
    // An item drop whose hero is known can add two pictures, the hero's first and then the item's.
    // The list is only appended to, so pictures from earlier drops stay and repeats are kept.
    if (const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(drop.heroID))
        pictures.push_back(hero->getHeroIconPath_E());
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(drop.itemID);
    if (drop.dropType == MSG_GEMTEN_DROP_DATA::Item && item && item->config)
        pictures.push_back(item->config->iconFile);
}
} // namespace recruit
