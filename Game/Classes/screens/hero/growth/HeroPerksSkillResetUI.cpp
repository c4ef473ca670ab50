/*
 * Shows a hero's present lead skill or talent beside the one just rolled, with the price of the
 * next roll. The slot type drives everything: it picks the texts, the config table, the price, the
 * free-roll counter and the two messages, so setResetSkillType has to run before setSkillID. The
 * buttons only send requests; the outcome comes back through onHeroDataChanged, which feeds the
 * ids of the hero's record into setSkillID again. The hero id and the cost stored by that call are
 * what the next tap uses.
 */
#include "screens/hero/growth/HeroPerksSkillResetUI.h"

#include "core/audio/AudioManager.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/shop/ShopUI.h"
#include "ui/text/PriceCaption.h"

#include <optional>

namespace
{
constexpr int kRolledSound = 144;

// What differs between the two slots apart from their config rows: four text keys, and the
// messages that keep a skill or roll a new one.
struct Slot
{
    const char* title;
    const char* whatItIs;
    const char* current;
    const char* canSave;
    MsgId learn;
    MsgId reset;
};

// The result points to static data, so it may be kept; null is how the callers learn that a type
// selects no slot.
const Slot* slotOf(HeroPerksSkillResetUI::ESkillType type)
{
    static constexpr Slot kLeadSkill{"h_strategy_title", "h_strategy_des1",     "h_strategy_des2",
                                     "h_strategy_des3",  MsgId::LearnLeadSkill, MsgId::ResetLeadSkill};
    static constexpr Slot kTalent{"h_talent_title", "h_talent_des1",    "h_talent_des2",
                                  "h_talent_des3",  MsgId::LearnTalent, MsgId::ResetTalent};
    if (type == HeroPerksSkillResetUI::eStrategySkill)
        return &kLeadSkill;
    if (type == HeroPerksSkillResetUI::eTalentSkill)
        return &kTalent;
    return nullptr;
}

struct SkillFacts
{
    std::string nameKey;
    std::string infoKey;
    std::string icon;
    int maxLevel = 0;
};

// Brings the rows of both config tables into one shape, so that showSkill needs no knowledge of
// the slot. An unknown id and a type without a slot both give nullopt.
std::optional<SkillFacts> factsOf(HeroPerksSkillResetUI::ESkillType type, int skillId)
{
    if (type == HeroPerksSkillResetUI::eStrategySkill)
    {
        if (const skillConfing* skill = CSkillConfingMgr::singleton()->getSkillConfig(skillId))
            return SkillFacts{skill->nameId.str(), skill->textId.str(), skill->icon.str(), skill->maxLv};
    }
    else if (type == HeroPerksSkillResetUI::eTalentSkill)
    {
        if (const PassivitySkillInfo* talent = CPassivityConfig::singleton()->getPassivityInfo(skillId))
            return SkillFacts{talent->nameTid, talent->infoTid, talent->icon, talent->maxLevel};
    }
    return std::nullopt;
}

// The name line shows the skill's level as the last digit of its id, and the highest level.
void showSkill(const Widget& name, const Widget& info, const Widget& icon, const SkillFacts& facts, int skillId)
{
    // For example, id 4013 with a highest level of 5 puts 3 and 5 into the name's text.
    name.format(textOf(facts.nameKey), skillId % 10, facts.maxLevel).show();
    info.format(textOf(facts.infoKey)).show();
    icon.setPicture(facts.icon).show();
}
} // namespace

HeroPerksSkillResetUI::~HeroPerksSkillResetUI()
{
    // The registered callback captures this, so it must not outlive the dialog, even when the
    // dialog is destroyed without onClose.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void HeroPerksSkillResetUI::setResetSkillType(ESkillType type)
{
    // The two types can differ: after 1 and then 7, the requests and lookups follow 7 and find no
    // slot, while the texts stay those of the talent.
    m_eSkillType = type;
    if (slotOf(type))
        m_eTextsType = type;
    // Null only until the first valid type is set, because m_eTextsType starts at -1.
    const Slot* slot = slotOf(m_eTextsType);
    if (!slot)
        return;
    member("m_pTextSkillType").setTextKey(slot->title);
    member("m_pTextWathIsPerksSKill").setTextKey(slot->whatItIs);
    member("m_pTextNowSkill").setTextKey(slot->current);
    member("m_pTextCanSave").setTextKey(slot->canSave);
}

void HeroPerksSkillResetUI::setSkillID(int currentSkillId, int newSkillId, int heroId)
{
    // The present skill is never hidden: an id without a row is shown with empty keys and a
    // highest level of 0.
    showSkill(member("m_pTextNowSKillName"), member("m_pTextNowSKillInfo"), member("m_pImgNowSkillIcon"),
              factsOf(m_eSkillType, currentSkillId).value_or(SkillFacts{}), currentSkillId);

    const Widget newName = member("m_pTextNewSKillName");
    const Widget newInfo = member("m_pTextNewSKillInfo");
    const Widget newIcon = member("m_pImgNewSkillIcon");
    // A new id without a row hides its three widgets. A later one with a row brings them back,
    // since showSkill ends each chain with show().
    if (const std::optional<SkillFacts> offered = factsOf(m_eSkillType, newSkillId))
    {
        showSkill(newName, newInfo, newIcon, *offered, newSkillId);
    }
    else
    {
        newName.hide();
        newInfo.hide();
        newIcon.hide();
    }

    _showResetCost();
    m_nHeroID = heroId;
}

void HeroPerksSkillResetUI::onLearningButtonClicked()
{
    if (const Slot* slot = slotOf(m_eSkillType))
        MessageWriter(slot->learn, 12).i32(8, m_nHeroID).send();
}

void HeroPerksSkillResetUI::onResetButtonClicked()
{
    const int gems = GetMainPlayer()->getPlayerResourceByType(E_Pay_Gems);
    // Uses the cost stored when the price was last drawn; 0 means a free roll and skips the shop.
    // At a cost of 50, a player with 50 gems sends at once and one with 49 gets the shop.
    if (m_nResetCost <= 0 || gems >= m_nResetCost)
    {
        _sendReset();
        return;
    }
    // The shop is given the whole cost, not the shortage. Results other than these two leave the
    // dialog open with nothing sent.
    ShopUI::showBuyGemUI(m_nResetCost, localised("message_9"), localised("message_7"),
                         [this](ShopUI::eBuyResourceResult result) {
                             if (result == ShopUI::eBuyResourceResult::Confirmed)
                                 _sendReset();
                             else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                 closeUI(false);
                         });
}

void HeroPerksSkillResetUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (!isVisible() || !hero || hero->getID() != m_nHeroID)
        return;
    // Without a record the old skills stay on screen, but the sound below still plays.
    if (const MsgHeroData* record = hero->getServerHeroData())
    {
        if (m_eSkillType == eStrategySkill)
            setSkillID(record->leadSkillId, record->newLeadSkillId, record->heroId);
        else if (m_eSkillType == eTalentSkill)
            setSkillID(record->perksSkillId, record->newPerksSkillId, record->heroId);
    }
    AudioManager::singleton()->PlayEffect(kRolledSound);
}

// Only the words follow the free rolls: the stored price, its gem and its colour wait for the hero's next news.
void HeroPerksSkillResetUI::onHeroOtherInfoDataChanged()
{
    // When the last free roll goes, the caption already names the price while m_nResetCost remains
    // 0 until setSkillID runs.
    if (isVisible())
        member("m_pTextResetCost").setText(_resetCostCaption());
}

void HeroPerksSkillResetUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnReset", [this] { onResetButtonClicked(); });
    members.onTap("m_pBtnSave", [this] { onLearningButtonClicked(); });
    members.localise({"m_pTextSave", "m_pTextmain_button_close"});
}

void HeroPerksSkillResetUI::initData()
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    // Removing first keeps this dialog to one registration if initData runs again.
    heroes.unRegisterHeroDataChangedListener(this);
    heroes.registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); }});
    heroes.setHeroOtherInfoChangedCallBack(this, [this] { onHeroOtherInfoDataChanged(); });
}

void HeroPerksSkillResetUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    // Puts an empty function in place of the callback that captures this.
    HeroDataManager::singleton()->setHeroOtherInfoChangedCallBack(nullptr, [] {});
}

int HeroPerksSkillResetUI::_freeRolls() const
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    return m_eSkillType == eStrategySkill ? heroes.getPlayerStrategyFreeTimes()
           : m_eSkillType == eTalentSkill ? heroes.getPlayerTalentFreeTimes()
                                          : 0;
}

// In gems; the slot's roll price once its free rolls are spent, 0 before.
int HeroPerksSkillResetUI::_resetPrice() const
{
    // A type that selects no slot has no free rolls, so it goes on to the table and takes the
    // talent's cost.
    if (_freeRolls() >= 1)
        return 0;
    const CGlobalConfig& rules = *CGlobalConfig::singleton();
    return (m_eSkillType == eStrategySkill ? rules.getStrategyCost() : rules.getTalentCost()).second;
}

TextInfo HeroPerksSkillResetUI::_resetCostCaption() const
{
    if (const int freeRolls = _freeRolls(); freeRolls >= 1)
        return localised(FREE_TEXT_TID, freeRolls);
    return formatted(member("m_pTextResetCost").ownKey(), _resetPrice());
}

void HeroPerksSkillResetUI::_showResetCost()
{
    // Stored before the caption is coloured, as the colour compares the player's gems with it. A
    // free roll stores 0, which no balance from 0 up falls short of.
    m_nResetCost = _resetPrice();
    // The gem stands for a paid roll, whatever the table prices it at.
    member("m_pImgCurrencyIcon").setVisible(_freeRolls() < 1);
    showColouredPrice(member("m_pTextResetCost"), _resetCostCaption(),
                      GetMainPlayer()->getPlayerResourceByType(E_Pay_Gems) < m_nResetCost);
}

// Checks no price: the callers have settled that. Type and hero are read at sending, which after
// the shop is when its answer arrives.
void HeroPerksSkillResetUI::_sendReset() const
{
    if (const Slot* slot = slotOf(m_eSkillType))
        MessageWriter(slot->reset, 12).i32(8, m_nHeroID).send();
}
