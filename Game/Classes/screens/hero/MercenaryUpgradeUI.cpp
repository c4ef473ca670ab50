/*
 * setSoldierID draws the soldier and notes in m_checkMask which conditions are unmet. A click
 * reads that mask, offers to buy what gems can replace, and sends the request. The reply only
 * frees the button again. The new level arrives through the hero data listener, which fills the
 * dialog anew and so renews the mask. The ids and the level are stored only by a completed fill.
 */
#include "screens/hero/MercenaryUpgradeUI.h"

#include "Engine/layout/TimelinePlayer.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroEffects.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"

#include <limits>

namespace
{
// Each pointer depends on the one before it, so a non-null `level` proves the other two. The
// dialog keeps only ids and looks these up again for each use.
struct Shown
{
    const ClientHeroInfo* hero = nullptr;
    const SoldierInfo* soldier = nullptr;
    const SoldierConfigLV* level = nullptr;
};

Shown lookUp(int heroId, int soldierId)
{
    Shown shown;
    shown.hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    shown.soldier = shown.hero ? shown.hero->getSoldierByID(soldierId) : nullptr;
    shown.level = shown.soldier ? shown.soldier->getCurrentLvSoldierConfig() : nullptr;
    return shown;
}

int held(int resourceType)
{
    return GetMainPlayer()->getPlayerResourceByType(resourceType);
}

SSString resourceName(int resourceType)
{
    // A resource without an icon record gets an empty name.
    const AttributeData* icon = UICommonIconConfig::singleton()->getUIIconByID(resourceType);
    return icon ? textOf(icon->tid) : SSString();
}
} // namespace

MercenaryUpgradeUI::MercenaryUpgradeUI()
{
    NetMessage::Instance()->RegisterListener(MsgId::SoldierUpgraded, this, &MercenaryUpgradeUI::onRespUpgradeSoldier);
}

MercenaryUpgradeUI::~MercenaryUpgradeUI()
{
    // Repeats the call in onClose, because the registered callback captures `this` and must not be
    // called after the dialog is gone.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void MercenaryUpgradeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnUpgrade", [this] { onUpgradeButtonClicked(); });
    members.localise({"m_pSkillWakeTxt", "m_pTextInherit", "m_pTextLimit"});
}

void MercenaryUpgradeUI::initData()
{
    // The owner given here is the key by which onClose and the destructor take the callback out
    // again.
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this,
         .onSoldier = [this](int heroId, const SoldierInfo* soldier) { onSoldierDataChanged(heroId, soldier); }});
}

void MercenaryUpgradeUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    // With the timeline dropped, the next celebration adds the effect afresh instead of running
    // the old one.
    m_effectTimeline = nullptr;
}

void MercenaryUpgradeUI::setSoldierID(int soldierId, int heroId)
{
    // Cleared before the first early return, so that a fill which stops halfway leaves the button
    // without effect rather than acting on the former soldier's conditions.
    m_checkMask = 0;
    m_isFilled = false;
    if (!isVisible())
        return;
    const Shown shown = lookUp(heroId, soldierId);
    const HeroConfig* heroConfig = shown.hero ? shown.hero->getHeroConfigData() : nullptr;
    const MsgHeroData* record = shown.hero ? shown.hero->getServerHeroData() : nullptr;
    const SoldierConfig* type = shown.soldier ? shown.soldier->getSoldierConfig() : nullptr;
    if (!heroConfig || !record || !type || !shown.level)
        return;

    const SoldierConfigLV& now = *shown.level;
    const int level = shown.soldier->getSoldierLv();
    const int heroLevel = record->level;
    // No record for the level above means that the soldier is at its highest. The gains are then
    // hidden.
    const SoldierConfigLV* next = SoldierConfigManager::singleton()->GetConfig(soldierId, level + 1);
    if (!next)
        m_checkMask |= kLevelMax;

    member("m_pImgSoldierBody").setPicture(type->bodyFile);

    const std::string name = shown.soldier->getSoldierName();
    const Widget title = member("m_pTextCheckTitle");
    if (next)
        title.format(name, level + 1);
    else
        title.setTextKey(h_soilder_cue3, name, level + 1);
    member("m_pTextBaseValue").format(now.heroInherit / 100.0, "");
    member("m_pTextHp").format(now.hp, "");
    member("m_pTextAtk").format(now.attack, "");
    member("m_pTextDef").format(now.defense, "");
    // The number shown is the soldier level's own plus what the hero's level adds. The gain
    // further down leaves the hero's part out, since this upgrade does not change it.
    const int heroBonus = HeroExConfigMgr::singleton()->getHeroMaxSoldier(heroConfig->expType, heroLevel, soldierId);
    member("m_pTextNum").format(now.num + heroBonus, "");

    for (const char* gain : {"m_pTextHpValue", "m_pTextAtkValue", "m_pTextDefValue", "m_pTextNumValue",
                             "m_pTextSucValue", "m_pTextStoneValue"})
        member(gain).setVisible(next != nullptr);

    // Taken outside the branch because the stock of shards is shown at the highest level too.
    const int shards = shown.soldier->getCurrentShardCount();
    if (next)
    {
        member("m_pTextHpValue").format(next->hp - now.hp, "");
        member("m_pTextAtkValue").format(next->attack - now.attack, "");
        member("m_pTextDefValue").format(next->defense - now.defense, "");
        member("m_pTextNumValue").format(next->num - now.num, "");
        // The cast drops the fraction: a difference of 250 shows as 2.
        member("m_pTextSucValue").format(static_cast<int>((next->heroInherit - now.heroInherit) / 100.0f), "");
        // What would be left after paying: 60 held and 50 needed give 10, while 30 held give -20,
        // which is shown as a shortage and sets the bit.
        const int spare = shards - now.upgradeItem.second;
        if (const Widget stones = member("m_pTextStoneValue"); stones && spare < 0)
        {
            stones.setTextKey(h_soilder_upchip1, spare);
            m_checkMask |= kShardsShort;
        }
        else
        {
            stones.format(spare);
        }
    }

    member("m_pTextStone").format(shards, now.upgradeItem.second);
    member("m_pTextHeroLv").format(heroLevel, "");
    // The hero level, the shards and the price asked for all stand in the record of the soldier's
    // current level. The next level's record serves only for the gains.
    if (const Widget heroLevelNeeded = member("m_pTextMaxLv"); heroLevelNeeded && heroLevel < now.heroLv)
    {
        // The warning text is found under the label's own key with this suffix, so both keys must
        // exist together.
        heroLevelNeeded.setTextKey(heroLevelNeeded.ownKey() + "_red", now.heroLv);
        m_checkMask |= kHeroLevelShort;
    }
    else
    {
        heroLevelNeeded.format(now.heroLv);
    }

    const auto [resourceType, price] = now.upgradeAttribute;
    if (const AttributeData* icon = UICommonIconConfig::singleton()->getUIIconByID(resourceType))
        member("m_pImgmercenarymoney").setPicture(icon->icon);
    if (const Widget cost = member("m_pTextUpgrade"))
    {
        const bool isShort = held(resourceType) < price;
        cost.format(price).warnIf(isShort);
        if (isShort)
            m_checkMask |= kResourceShort;
    }

    if (const Widget skills = member("m_pSkillWakeInfo"))
    {
        const SSString line = textOf(h_soilder_character);
        SSString list;
        for (const auto& [wakeLevel, character] : type->characters)
        {
            // A skill counts as awakened from its very level on: at level 5, one with a wakeLevel
            // of 5 gets the first prefix and one with 6 the red one.
            list += textOf(wakeLevel <= level ? h_soilder_character_get : h_soilder_character_red);
            list += line.format(wakeLevel, textOf(character.text));
        }
        skills.setText(list);
    }

    // Stored last, once all the data was found. The click and the soldier listener work from
    // these.
    m_heroId = heroId;
    m_soldierId = soldierId;
    m_soldierLevel = level;
    m_isFilled = true;
}

void MercenaryUpgradeUI::onUpgradeButtonClicked()
{
    const Shown shown = lookUp(m_heroId, m_soldierId);
    // Mended: a fill that stopped early left no conditions, and the click would send the upgrade unchecked.
    if (!shown.level || !m_isFilled)
        return;
    const SoldierConfigLV& now = *shown.level;
    const int missingShards = now.upgradeItem.second - shown.soldier->getCurrentShardCount();
    const auto [resourceType, price] = now.upgradeAttribute;
    // Above zero only when something is lacking: a price of 500 with 300 held leaves 200 to buy.
    const int missingResource = price - held(resourceType);

    // The conditions are those of the last fill; only the amounts to buy are taken now.
    if (m_checkMask == 0)
        return _sendUpgrade(0);
    // The hero's level and the highest soldier level cannot be bought past, so they end the click
    // before any gems are counted.
    if (m_checkMask & kHeroLevelShort)
        return TipUIMgr::singleton()->showSystemTip("h_soilder_err1");
    if (m_checkMask & kLevelMax)
        return TipUIMgr::singleton()->showSystemTip(localised(h_soilder_cue3, shown.soldier->getSoldierName()));

    const bool shardsShort = m_checkMask & kShardsShort;
    const bool resourceShort = m_checkMask & kResourceShort;
    // Short of the resource alone, but it has come in since the fill: nothing until the dialog is filled again.
    if (!shardsShort && (!resourceShort || missingResource <= 0))
        return;
    const ItemConfig* shard = ItemConfigMgr::singleton()->getItemConfig(now.upgradeItem.first);
    long long gems = 0;
    if (shardsShort)
    {
        // The shard's record gives both the price and the name used below. When only the resource
        // is short it may be null, and that path does not touch it.
        if (!shard)
            return;
        gems += static_cast<long long>(missingShards) * shard->quickBuy;
    }
    if (resourceShort)
    {
        // Gems buy only gold and elixir; anything else cannot be bought.
        const int resourceGems = ShopUI::exchangeResourceToGem(resourceType, missingResource);
        if (resourceGems < 0)
            return;
        gems += resourceGems;
    }
    // The sum is kept in 64 bits because the product can pass an int: 3,000 shards at 1,000,000
    // make 3,000,000,000. The shop dialogs and the request take 32 bits, so a larger sum stops
    // here.
    if (gems > std::numeric_limits<int>::max())
        return;

    // The amount is captured as worked out at the click, and the same amount goes into the request
    // after a confirmation. Results other than these two leave the dialog as it is.
    const ShopUI::BuyCallback answer = [this, gems](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            _sendUpgrade(gems);
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
            closeUI(false);
    };
    const int gemPrice = static_cast<int>(gems);
    // Both shortages are put into one question with one price, so the player confirms once. The
    // resource alone has its own shop dialog, which takes the missing amount instead of the gems.
    if (shardsShort && resourceShort)
        ShopUI::showBuyGemUI(gemPrice, localised("h_soilder_cue4"),
                             localised("h_soilder_cue6", missingShards, textOf(shard->nameId), missingResource,
                                       resourceName(resourceType)),
                             answer);
    else if (resourceShort)
        ShopUI::showBuyResourceUI(resourceType, missingResource, answer);
    else
        ShopUI::showBuyGemUI(gemPrice, localised("h_soilder_cue4"),
                             localised("h_soilder_cue5", missingShards, textOf(shard->nameId)), answer);
}

void MercenaryUpgradeUI::onRespUpgradeSoldier(const char* frame)
{
    // Undoes the lock set by _sendUpgrade. Nothing is read from the frame itself.
    if (frame && isVisible())
        member("m_pBtnUpgrade").setEnabled(true, true);
}

void MercenaryUpgradeUI::onSoldierDataChanged(int heroId, const SoldierInfo* soldier)
{
    // Changes of other heroes or soldiers are reported here too and must not replace the one on
    // show.
    if (heroId != m_heroId || !soldier || soldier->getSoldierID() != m_soldierId)
        return;
    // Compared before the refill, which overwrites m_soldierLevel and would hide the difference. A
    // change that leaves the level alone, such as one in shards, refills without the effect.
    if (soldier->getSoldierLv() != m_soldierLevel)
        _celebrate();
    setSoldierID(m_soldierId, m_heroId);
}

void MercenaryUpgradeUI::_celebrate()
{
    // The first new level adds the effect and keeps its timeline. Later ones replay that timeline
    // instead of stacking further effects.
    if (m_effectTimeline)
        m_effectTimeline->run(hero_effects::kTimeline);
    else
        m_effectTimeline = hero_effects::addEffect(member("m_pNodeEffect").node(), SC_CCB_EFFECT_ID);
}

void MercenaryUpgradeUI::_sendUpgrade(long long gems) const
{
    // Three four-byte fields from offset 8 fill the message up to its 20 bytes. The gems are 0
    // when nothing had to be bought, and the click has already checked that they fit.
    MessageWriter(MsgId::UpgradeSoldier, 20)
        .i32(8, m_heroId)
        .i32(12, m_soldierId)
        .i32(16, static_cast<int32_t>(gems))
        .send();
    // Locked until the reply, so that an impatient second tap does not send the upgrade twice.
    member("m_pBtnUpgrade").setEnabled(false, false);
}
