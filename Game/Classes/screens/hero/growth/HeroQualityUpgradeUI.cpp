/*
 * Compares a hero with a preview of itself one quality higher and sends the request for that step.
 * setHeroID does both the first fill and each refresh, and leaves the shown quality in m_nQuality.
 * The reply to a request arrives as a hero change: onHeroDataChanged takes a quality above
 * m_nQuality for a finished upgrade, announces it and then refills the dialog. That comparison has
 * to come before the refill, which overwrites m_nQuality.
 */
#include "screens/hero/growth/HeroQualityUpgradeUI.h"

#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/audio/AudioManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/UICommonIconConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroEffects.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/text/PriceCaption.h"

namespace
{
constexpr int kUpgradedSound = 141;

// The labels of the side a quality higher, which go at the highest quality.
constexpr const char* kNextSideLabels[] = {"m_pTextquality_upack",  "m_pTextquality_upchip",  "m_pTextquality_uphp",
                                           "m_pTextquality_upname", "m_pTextquality_upsword", "m_pTextquality_updef",
                                           "m_pTextqualitylv_1"};

// The label's own key with the value, and nothing for a second one.
void showValue(const Widget& label, long long value)
{
    label.format(value, "");
}

void showName(const Widget& label, const std::string& name, int heroType)
{
    TextInfo text = formatted(label.ownKey(), name, "");
    // The colour follows the hero's type, not its quality, so both names of the comparison look
    // alike. It travels inside the TextInfo, which is why the text is built first and set as a
    // whole.
    const engine::Color3 colour = ClientGlobalManager::singleton()->getHeroQualityType(heroType).color;
    text.m_color = {colour.r, colour.g, colour.b, engine::kOpaque};
    text.m_bHasColor = true;
    label.setText(text);
}

// The quality is passed separately from the hero because the right-hand side is drawn for one that
// the hero does not have yet.
void styleQuality(int quality, int heroType, const Widget& frame, const Widget& layer)
{
    ClientGlobalManager::singleton()->setHeroQuality(
        {.quality = quality, .heroType = heroType, .icon = frame.node(), .effectContainer = layer.node()});
}
} // namespace

HeroQualityUpgradeUI::~HeroQualityUpgradeUI()
{
    // Covers a dialog destroyed without onClose; the registered callback holds this.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void HeroQualityUpgradeUI::setHeroID(int heroId)
{
    m_nHeroID = heroId;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
    {
        closeUI(false);
        return;
    }
    // A hero without a record keeps the dialog open with its former contents.
    const MsgHeroData* record = hero->getServerHeroData();
    if (!record)
        return;
    // Stored before the config checks, so that the next hero change is compared with the right
    // quality even if nothing more can be drawn.
    m_nQuality = record->quality;
    // _showPrice dereferences the quality data without a check of its own and relies on this one.
    if (!hero->getHeroCurrentQtyData() || !hero->getHeroConfigData())
        return;

    member("m_ImgHeroqualityIcon_0").setPicture(hero->getHeroIconPath_S());
    member("m_ImgHeroqualityIcon_1").setPicture(hero->getHeroIconPath_S());
    // At the highest quality the right-hand labels and the arrow are hidden. The calls below still
    // run for that side, so they have to cope with a quality that has no preview.
    const bool hasNext = !hero->isQualityMax();
    for (const char* label : kNextSideLabels)
        _valueLabel(label).setVisible(hasNext);
    member("m_upIcon").setVisible(hasNext);

    showValue(_valueLabel("m_pTextquality_ack"), hero->getLvBaseAttackVal());
    _valueLabel("m_pTextquality_chip").format(hero->getShardCount(), hero->getNeedShardCount());
    showValue(_valueLabel("m_pTextquality_def"), hero->getLvBaseDef());
    showValue(_valueLabel("m_pTextquality_hp"), hero->getLvMaxHP());
    showValue(_valueLabel("m_pTextquality_sword"), hero->getLvBaseFightingCapacity());
    showValue(_valueLabel("m_pTextqualitylv_0"), hero->getCurrentLv());
    showName(_valueLabel("m_pTextquality_name"), hero->getHeroName(), hero->getHeroType());

    _showNextQuality(*hero);
    styleQuality(m_nQuality, hero->getHeroType(), member("m_pImgqualityframe_0"), member("m_pLayerheroquality_0"));
    styleQuality(m_nQuality + 1, hero->getHeroType(), member("m_pImgqualityframe_1"), member("m_pLayerheroquality_1"));
    member("m_pImgSoldierBody").setPicture(hero->getHeroBodyPaht());
    _showPrice(*hero);
}

void HeroQualityUpgradeUI::onButtonClicked()
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (!hero)
        return;
    // Shards come before the price: a shortage of them ends in a tip, and the shop is not opened
    // for a step that could not be taken anyway.
    if (hero->getShardCount() < hero->getNeedShardCount())
    {
        TipUIMgr::singleton()->showSystemTip("h_quality_err");
        return;
    }
    const HeroConfigQty* quality = hero->getHeroCurrentQtyData();
    if (!quality)
        return;

    // The currency comes from the quality's config, so it need not be gems.
    const auto [currency, price] = quality->proAtt;
    const int have = GetMainPlayer()->getPlayerResourceByType(currency);
    if (have >= price)
    {
        _sendUpgrade();
        return;
    }
    // Only the shortage is asked for: at a price of 500 with 300 in hand, that is 200. A confirmed
    // purchase sends the upgrade without a second look at the balance.
    ShopUI::showBuyResourceUI(currency, price - have, [this](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            _sendUpgrade();
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
            closeUI(false);
    });
}

void HeroQualityUpgradeUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (!hero || hero->getID() != m_nHeroID)
        return;
    const MsgHeroData* record = hero->getServerHeroData();
    // With 2 on screen and 3 in the record, the upgrade is announced; setHeroID then stores 3, so
    // a further change at 3 stays silent. Changes to shards or level alone only refill the dialog.
    if (record && record->quality > m_nQuality)
        _announceUpgrade(*hero);
    if (isVisible())
        setHeroID(hero->getID());
}

Widget HeroQualityUpgradeUI::_valueLabel(const char* name) const
{
    return member(name).ofKind<engine::LabelBMFont>();
}

void HeroQualityUpgradeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnquality_button", [this] { onButtonClicked(); });
    members.localise({"m_pTextquality_title"});
}

void HeroQualityUpgradeUI::initData()
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    // Takes out an earlier registration of this dialog before adding the new one.
    heroes.unRegisterHeroDataChangedListener(this);
    heroes.registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); }});
}

void HeroQualityUpgradeUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    // Lets go of the timeline, so that the next opening adds the effect under its own node instead
    // of running this one.
    m_pEffectAnimation = nullptr;
}

// The same hero a quality higher, worked out as the hero data works out its own heroes; the shards left are those of
// the bag less what this step takes.
void HeroQualityUpgradeUI::_showNextQuality(const ClientHeroInfo& hero)
{
    // Works on a copy, so the player's own record keeps its quality. The record must exist, which
    // setHeroID has checked.
    MsgHeroData next = *hero.getServerHeroData();
    ++next.quality;
    ClientHeroInfo preview;
    // If no preview can be made, for instance, the right-hand labels keep what they held.
    if (!preview.initializeAsPreview(next, true))
        return;

    showValue(_valueLabel("m_pTextquality_upack"), preview.getLvBaseAttackVal());
    // Takes off the cost of the present step, not the preview's own: 30 shards with 20 needed
    // leave 10.
    showValue(_valueLabel("m_pTextquality_upchip"), preview.getShardCount() - hero.getNeedShardCount());
    showValue(_valueLabel("m_pTextquality_updef"), preview.getLvBaseDef());
    showValue(_valueLabel("m_pTextquality_uphp"), preview.getLvMaxHP());
    showValue(_valueLabel("m_pTextquality_upsword"), preview.getLvBaseFightingCapacity());
    showValue(_valueLabel("m_pTextqualitylv_1"), preview.getCurrentLv());
    showName(_valueLabel("m_pTextquality_upname"), preview.getHeroName(), hero.getHeroType());
    // Has to come after the number is set, as it replaces it: 12 shards with 20 needed would read
    // -8, and a text is shown instead.
    if (hero.getShardCount() < hero.getNeedShardCount())
        _valueLabel("m_pTextquality_upchip").setTextKey("h_quality_upchip1");
}

void HeroQualityUpgradeUI::_showPrice(const ClientHeroInfo& hero)
{
    const auto [currency, price] = hero.getHeroCurrentQtyData()->proAtt;
    // A currency without an icon row leaves the picture as it is.
    if (const AttributeData* icon = UICommonIconConfig::singleton()->getUIIconByID(currency))
        member("m_pImgqualitymoney").setPicture(icon->icon);
    const Widget label = _valueLabel("m_pTextquality_button");
    // The same comparison as in onButtonClicked, so the price is marked short exactly when a tap
    // would lead to the shop.
    showColouredPrice(label, formatted(label.ownKey(), price, ""),
                      GetMainPlayer()->getPlayerResourceByType(currency) < price);
}

void HeroQualityUpgradeUI::_announceUpgrade(const ClientHeroInfo& hero)
{
    TipUIMgr::singleton()->showSystemTip(localised("h_quality_cue1", hero.getHeroName()));
    AudioManager::singleton()->PlayEffect(kUpgradedSound);
    _playEffect();
}

void HeroQualityUpgradeUI::_playEffect()
{
    // The first upgrade adds the effect and keeps its timeline; later ones run that timeline
    // again, so effects do not pile up under the node.
    if (m_pEffectAnimation)
        m_pEffectAnimation->run(hero_effects::kTimeline);
    else
        m_pEffectAnimation = hero_effects::addEffect(members().probe("m_pNodeEffect"), SC_CCB_EFFECT_ID);
}

// Changes nothing on screen; the dialog moves on when the hero's new quality is reported.
void HeroQualityUpgradeUI::_sendUpgrade() const
{
    MessageWriter(MsgId::UpgradeHeroQuality, 12).i32(8, m_nHeroID).send();
}
