/*
 * Shows the results of ten draws on ten slots. Opening it prepares the layout and locks the
 * buttons; setRecruiteItemInfo then cuts the reply into drops, deals them to random slots and
 * starts the reveal. Each slot's drop is kept in m_slots, which the timeline's callbacks and the
 * hover tips read later, so it must be filled before they run. The end of the reveal or a refusal
 * unlocks both buttons.
 */
#include "screens/recruit/RecruiteTenUI.h"

#include "Engine/graphics/TextureCache.h"
#include "core/TextSources.h"
#include "player/heroes/HeroDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "screens/recruit/RecruitShared.h"
#include "screens/recruit/RecruitUI.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace
{
constexpr int kBeginSound = 171;
constexpr int kAnnounceSound = 172;
constexpr int kRevealSound = 169;
constexpr size_t kFirstDropOffset = 4;

using enum MSG_GEMTEN_DROP_DATA::eDropType;
} // namespace

RecruiteTenUI::RecruiteTenUI()
{
    for (int index = 0; index < SC_ITEM_COUNT; ++index)
    {
        // Names count from 1 and slots from 0: index 0 serves "recruit_ten_hovering_1". The index
        // is captured by value, as the loop variable is gone when a tip is asked for.
        const std::string source = kTipSourcePrefix + std::to_string(index + 1);
        RegisterStringSourceID(source.c_str(), [this, index](const SSString&) { return getHoveringString(index); });
    }
}

Widget RecruiteTenUI::_slotMember(const char* pattern, int slot) const
{
    char name[64];
    // "m_pBtnHero_%d" with slot 0 gives "m_pBtnHero_1". The pattern must hold exactly one "%d",
    // and a name over 63 characters would be cut and no longer match its member.
    std::snprintf(name, sizeof name, pattern, slot + 1);
    return member(name);
}

void RecruiteTenUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnAgain", [this] { onAgainButtonClicked(); });
    members.onTap("m_pBtnCheck", [this] { onCheckButtonClicked(); });
    members.localise({"m_pTextAgain", "m_pTextCheck"});

    // Forgets the drops of an earlier result, so that a rebuilt layout cannot show their tips
    // before the new ones are filled in.
    m_slots.fill({});
    for (int slot = 0; slot < SC_ITEM_COUNT; ++slot)
    {
        const std::string number = std::to_string(slot + 1);
        recruit::bindHoverTip(members, "m_pLayerHovering_" + number, "m_pNodeHoveringRecruitItem_" + number);
    }
    // Half full until the first fate state.
    members["m_pImgDrawPre"].setProgress(0.5f);
}

void RecruiteTenUI::initData()
{
    if (engine::TimelinePlayer* player = getTimelinePlayer())
        player->setOwner(this);
    playUIAnimation(kRevealTimeline, this);
    // Locked without greying while the reveal runs; its end enables them.
    _enableButtons(false, false);
    recruit::coverWindow(member("m_pLayerBGRoot"));
    member("m_pTextLotteryCostGem").format(RecruitDataManager::singleton()->getRecruitInfo()->priceOfTen);
}

MSG_GEMTEN_DROP_DATA RecruiteTenUI::_dropOf(const char* frame, int drop)
{
    // The drops lie one after another: drop 3 begins at 4 plus three times kSize. Limiting the
    // part to kSize keeps a drop from reading into the next.
    return MSG_GEMTEN_DROP_DATA::read(
        MessageReader(frame).part(kFirstDropOffset + MSG_GEMTEN_DROP_DATA::kSize * drop, MSG_GEMTEN_DROP_DATA::kSize));
}

void RecruiteTenUI::setRecruiteItemInfo(const char* frame)
{
    // Holds the slots not yet dealt. Ten drops take one each, so no slot is used twice and the
    // list is never empty when the remainder is taken below.
    std::vector<int> freeSlots(SC_ITEM_COUNT);
    std::iota(freeSlots.begin(), freeSlots.end(), 0);
    for (int drop = 0; drop < SC_ITEM_COUNT; ++drop)
    {
        // If the first pick is index 3, slot 3 is taken; the same index in the next round means
        // slot 4, because the list has closed up.
        const auto taken = freeSlots.begin() + lrand48() % static_cast<long>(freeSlots.size());
        // Read before the erase, which makes the iterator invalid.
        const int slot = *taken;
        freeSlots.erase(taken);
        // Empty drops leave their slots empty.
        _fillSlot(slot, _dropOf(frame, drop));
    }
    // Plays the reveal from the start again, now with all the slots dressed.
    playUIAnimation(kRevealTimeline, this);
}

void RecruiteTenUI::prefetchPictures(const char* frame)
{
    // Needs only the reply and no layout, so it can run before the dialog is opened. The slots do
    // not matter here, as they are dealt later.
    std::vector<std::string> pictures;
    for (int drop = 0; drop < SC_ITEM_COUNT; ++drop)
        recruit::addPicturesOf(_dropOf(frame, drop), pictures);
    engine::TextureCache::shared().prefetch(pictures);
}

void RecruiteTenUI::_fillSlot(int slot, const MSG_GEMTEN_DROP_DATA& drop)
{
    // Stored even when nothing can be shown for it, since the callbacks and tips go through all
    // the slots.
    m_slots[slot] = drop;
    const Widget figure = _slotMember("m_pBtnHero_%d", slot);
    const Widget item = _slotMember("m_pNodeItem_%d", slot);
    const Widget convert = _slotMember("m_pNodeConvert_%d", slot);
    // A slot begins with all three nodes hidden, and the branches below show only what its drop
    // needs.
    convert.hide();
    figure.hide();
    item.hide();

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(drop.heroID);
    const recruit::HeroLook look{_slotMember("m_pImgHeroBody_%d_1", slot), _slotMember("m_pImgHeroBody_%d_2", slot),
                                 _slotMember("m_pImgHeroQuality_%d_light_1", slot),
                                 _slotMember("m_pImgHeroQuality_%d_light_2", slot),
                                 _slotMember("m_pPatricleNode_%d", slot)};
    // A drawn hero that is not in the hero data still shows its figure, only undressed.
    if (drop.dropType == Hero)
    {
        figure.show();
        if (hero)
            recruit::dressHero(*hero, look);
    }
    else if (drop.dropType == Item && (drop.heroID <= 0 || hero))
    {
        // A known hero on an item drop means a conversion: the hero is seen first, and onCallback2
        // brings the item. An item drop whose positive heroID is unknown does not get here and its
        // slot stays empty.
        if (hero)
        {
            recruit::dressHero(*hero, look);
            convert.show();
            figure.show();
        }
        const recruit::ItemLook itemLook{_slotMember("m_pTextItemName_%d", slot), _slotMember("m_pTextNum_%d", slot),
                                         _slotMember("m_pImgItemIcon_%d", slot),
                                         _slotMember("m_pImgQualityIcon_%d", slot)};
        // A converted hero's item appears as the reveal turns the hero into it.
        if (recruit::dressItem(drop, itemLook) && drop.heroID <= 0)
            item.show();
    }
}

engine::TimelineCallbackResolver::Callback RecruiteTenUI::resolveTimelineCallback(const std::string& name)
{
    return recruit::revealStep(this, name);
}

void RecruiteTenUI::onBegin()
{
    recruit::playSound(kBeginSound);
}

void RecruiteTenUI::onCallback1()
{
    bool announced = false;
    for (int slot = 0; slot < SC_ITEM_COUNT; ++slot)
    {
        // Takes away the converted heroes; drawn heroes stay on their slots.
        if (m_slots[slot].dropType == Item)
            _slotMember("m_pBtnHero_%d", slot).hide();
        // The |= calls announceDrop for every slot even after one has returned true, where ||
        // could skip the rest. The sound still plays once at most.
        announced |= recruit::announceDrop(m_slots[slot]);
    }
    if (announced)
        recruit::playSound(kAnnounceSound);
}

void RecruiteTenUI::onCallback2()
{
    for (int slot = 0; slot < SC_ITEM_COUNT; ++slot)
    {
        // For plain items, which are already visible, this changes nothing; converted ones appear
        // now.
        if (m_slots[slot].dropType == Item)
            _slotMember("m_pNodeItem_%d", slot).show();
    }
}

void RecruiteTenUI::onCallback3()
{
    recruit::playSound(kRevealSound);
}

void RecruiteTenUI::onCallback4()
{
    recruit::playSound(kRevealSound);
}

void RecruiteTenUI::onTimelineCompleted(const char* name)
{
    // Compares the text, not the pointer, and lets a missing name or another timeline pass without
    // unlocking.
    if (name && std::string_view(name) == kRevealTimeline)
        _enableButtons(true, true);
}

void RecruiteTenUI::onDrawRefused()
{
    // A refusal also comes for ten draws asked for in the recruit dialog, while this one may not
    // be open.
    if (isVisible())
        _enableButtons(true, true);
}

void RecruiteTenUI::_enableButtons(bool enabled, bool grayWhenDisabled)
{
    member("m_pBtnAgain").setEnabled(enabled, grayWhenDisabled);
    member("m_pBtnCheck").setEnabled(enabled, grayWhenDisabled);
}

void RecruiteTenUI::onAgainButtonClicked()
{
    if (!recruit::canPayGems(RecruitDataManager::singleton()->getRecruitInfo()->priceOfTen, [this] { closeUI(false); }))
        return;
    recruit::sendDraw(MsgId::TenRecruit);
    // Both stay locked until the reply: a success rebuilds the dialog, and a refusal comes back
    // through onDrawRefused.
    _enableButtons(false, false);
}

void RecruiteTenUI::onCheckButtonClicked()
{
    RecruitUI::singleton()->showUI(false);
    closeUI(false);
}

void RecruiteTenUI::onSetFateInfo(int fateNumber, int fateValue)
{
    // RecruitUI passes on fate states whether or not this dialog is open, and without a layout
    // there is no bar to fill.
    if (isVisible())
        recruit::showFate(*this, fateNumber, fateValue);
}

SSString RecruiteTenUI::getHoveringString(int index) const
{
    // The registered sources pass only 0 to 9, but the method is public and the array itself does
    // not check its index.
    if (index < 0 || index >= SC_ITEM_COUNT)
        return {};
    return recruit::describeDrop(m_slots[index]);
}
