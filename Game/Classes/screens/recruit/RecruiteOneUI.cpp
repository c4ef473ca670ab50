/*
 * Shows the result of a single draw. Opening it prepares the layout with its buttons locked;
 * setRecruiteItemInfo then keeps the drop, dresses the nodes and starts the reveal. The timeline
 * calls back into onBegin and the numbered callbacks, which play sounds and swap a converted hero
 * for its item according to the stored drop. The end of the reveal, or a refusal, unlocks the
 * buttons, and whether the draw was free decides what "again" sends.
 */
#include "screens/recruit/RecruiteOneUI.h"

#include "core/TextSources.h"
#include "player/heroes/HeroDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "screens/recruit/RecruitShared.h"
#include "screens/recruit/RecruitUI.h"

namespace
{
constexpr int kBeginSound = 170;
constexpr int kAnnounceSound = 172;
constexpr int kRevealSound = 169;
} // namespace

RecruiteOneUI::RecruiteOneUI()
{
    // Registered once for the object. The text is made from m_drop when it is asked for, so the
    // tip follows each new drop.
    RegisterStringSourceID(kTipSource, [this](const SSString& name) { return getTipString(name); });
}

void RecruiteOneUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnAgain", [this] { onAgainButtonClicked(); });
    members.onTap("m_pBtnCheck", [this] { onCheckButtonClicked(); });
    members.localise({"m_pTextAgain", "m_pTextCheck"});
    recruit::bindHoverTip(members, "m_pLayerHovering", "m_pNodeHoveringRecruitItem");
    // Half full until the first fate state.
    members["m_pImgDrawPre"].setProgress(0.5f);
}

void RecruiteOneUI::initData()
{
    // The owner is set before the timeline plays, so that its first callback already finds this
    // object.
    if (engine::TimelinePlayer* player = getTimelinePlayer())
        player->setOwner(this);
    // Locked without greying until the reveal ends, so that the drop cannot be skipped or a new
    // draw begun halfway.
    member("m_pBtnAgain").setEnabled(false, false);
    member("m_pBtnCheck").setEnabled(false, false);
    recruit::coverWindow(member("m_pLayerBGRoot"));
    member("m_pTextLotteryCostGem").format(RecruitDataManager::singleton()->getRecruitInfo()->priceOfOne);
    playUIAnimation(kRevealTimeline, this);
}

void RecruiteOneUI::setRecruiteItemInfo(const MSG_GEMTEN_DROP_DATA* drop, int, bool freeDraw)
{
    if (!drop)
        return;
    // A copy is needed because the timeline's callbacks and the hover tip read the drop long after
    // the caller's own is gone.
    m_drop = *drop;
    // Everything starts hidden, so a drop that fits neither branch below shows nothing.
    members().hide({"m_pNodeConvert", "m_pBtnHero", "m_pNodeItem"});

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_drop.heroID);
    const recruit::HeroLook heroLook{member("m_pImgHeroIcon_1"), member("m_pImgHeroIcon_2"),
                                     member("m_pImgHeroQuality_light_1"), member("m_pImgHeroQuality_light_2"),
                                     member("m_pParticleNode")};
    if (m_drop.dropType == MSG_GEMTEN_DROP_DATA::Hero)
    {
        member("m_pBtnHero").show();
        if (hero)
            recruit::dressHero(*hero, heroLook);
    }
    else if (m_drop.dropType == MSG_GEMTEN_DROP_DATA::Item && (m_drop.heroID <= 0 || hero))
    {
        // An item with heroID 0 appears at once. With heroID 12 and a known hero, the hero is
        // shown first and the item waits for onCallback2; if hero 12 is unknown, this branch is
        // not entered at all.
        if (hero)
        {
            recruit::dressHero(*hero, heroLook);
            members().show({"m_pNodeConvert", "m_pBtnHero"});
        }
        const recruit::ItemLook itemLook{member("m_pTextItemName"), member("m_pTextNum"), member("m_pImgItemIcon"),
                                         member("m_pImgQualityIcon")};
        // A converted hero's item appears as the reveal turns the hero into it.
        if (recruit::dressItem(m_drop, itemLook) && m_drop.heroID <= 0)
            member("m_pNodeItem").show();
    }

    m_freeDraw = freeDraw;
    // A free draw has no price.
    if (freeDraw)
        members().hide({"m_pImgtLotteryCostIcon_2", "m_pTextLotteryCostGem"});
    // Starts the reveal that initData began over again, now that the nodes are dressed.
    playUIAnimation(kRevealTimeline, this);
}

engine::TimelineCallbackResolver::Callback RecruiteOneUI::resolveTimelineCallback(const std::string& name)
{
    return recruit::revealStep(this, name);
}

void RecruiteOneUI::onBegin()
{
    recruit::playSound(kBeginSound);
}

void RecruiteOneUI::onCallback1()
{
    // This is where a converted hero disappears; onCallback2 then shows the item in its place. A
    // drawn hero stays.
    if (m_drop.dropType == MSG_GEMTEN_DROP_DATA::Item)
        member("m_pBtnHero").hide();
    if (recruit::announceDrop(m_drop))
        recruit::playSound(kAnnounceSound);
}

void RecruiteOneUI::onCallback2()
{
    if (m_drop.dropType == MSG_GEMTEN_DROP_DATA::Item)
        member("m_pNodeItem").show();
}

void RecruiteOneUI::onCallback3()
{
    recruit::playSound(kRevealSound);
}

void RecruiteOneUI::onCallback4()
{
    recruit::playSound(kRevealSound);
}

void RecruiteOneUI::onTimelineCompleted(const char* name)
{
    // Another timeline's end, or one without a name, must not unlock the buttons.
    if (name && std::string_view(name) == kRevealTimeline)
        _enableButtons();
}

void RecruiteOneUI::onDrawRefused()
{
    // Refusals of draws made from the recruit dialog arrive here too, when this dialog may not be
    // open.
    if (isVisible())
        _enableButtons();
}

void RecruiteOneUI::_enableButtons()
{
    // Again after a free draw needs another free draw.
    const bool canDrawAgain = !m_freeDraw || RecruitDataManager::singleton()->getRecruitInfo()->freeLeft != 0;
    // After a gem draw the button is enabled whatever the player holds, since the price is checked
    // at the tap.
    member("m_pBtnAgain").setEnabled(canDrawAgain, true);
    member("m_pBtnCheck").setEnabled(true, true);
}

void RecruiteOneUI::onAgainButtonClicked()
{
    // Free draws skip the gem check. The reply goes to RecruitUI, which fills this dialog again.
    if (m_freeDraw)
    {
        recruit::sendDraw(MsgId::FreeRecruit);
        member("m_pBtnAgain").setEnabled(false, false);
        return;
    }
    if (!recruit::canPayGems(RecruitDataManager::singleton()->getRecruitInfo()->priceOfOne, [this] { closeUI(false); }))
        return;
    recruit::sendDraw(MsgId::GemRecruit);
    member("m_pBtnAgain").setEnabled(false, false);
    member("m_pBtnCheck").setEnabled(false, false);
}

void RecruiteOneUI::onCheckButtonClicked()
{
    RecruitUI::singleton()->showUI(false);
    closeUI(false);
}

void RecruiteOneUI::onSetFateInfo(int fateNumber, int fateValue)
{
    if (isVisible())
        recruit::showFate(*this, fateNumber, fateValue);
}

SSString RecruiteOneUI::getTipString(const SSString&) const
{
    return recruit::describeDrop(m_drop);
}
