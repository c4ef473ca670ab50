/*
 * Runs the recruit dialog. A tap sends a draw request, after a price check where gems are due, and
 * locks the draw buttons; the reply either opens a result dialog with the drop and closes this
 * one, or unlocks the buttons. Prices, free draws and the cool-down come from the recruit state,
 * whose listener redraws the panel while the dialog is open. The fate state goes its own way:
 * showing the dialog asks for it, the reply updates the result dialogs and this one, and a
 * one-shot timer asks again when the countdown is over.
 */
#include "screens/recruit/RecruitUI.h"

#include "data/items/CFateConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/recruit/RecruitDataManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/recruit/RecruitDrop.h"
#include "screens/recruit/RecruitShared.h"
#include "screens/recruit/RecruiteOneUI.h"
#include "screens/recruit/RecruiteTenUI.h"
#include "screens/recruit/RouletteUI.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/boxes/CMessageBoxMgr.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace
{
// Locked together once a draw is sent, so that no second draw can start from another of them
// before the reply.
constexpr std::initializer_list<const char*> kDrawButtons = {"m_pBtnLotteryFree", "m_pBtnLotteryGem_Redo",
                                                             "m_pBtnLotteryGem"};
// The offset of the drop in the free draw's reply, after the free draws held and the cool-down.
constexpr size_t kFreeDropOffset = 12;
// Eight bytes earlier than in the free draw's reply, which puts the free draws held and the
// cool-down before its drop.
constexpr size_t kGemDropOffset = 4;
constexpr unsigned kFateCountdownUnits = 2;

// What the fate panel shows until the server's state arrives: no fate, the reset locked, item 89 offered.
std::string placeholderFate()
{
    // Built as a whole frame so that onRespFateInterface can read it like a real one; the offsets
    // here and the reads there must change together. The refresh time must stay at 1 or more, or
    // that handler would send a new request at once.
    return MessageWriter(MsgId::FateState, 24)
        .i32(4, /*fate value*/ 0)
        .i32(8, /*refresh seconds*/ 15806095)
        .i32(12, /*item*/ 89)
        .i32(16, /*fate number*/ 0)
        .u8(20, /*reset locked*/ 1)
        .frame();
}

std::string twoDigits(int number)
{
    // Two digits are a minimum, not a limit: 5 gives "05" and 100 gives "100". Sixteen characters
    // hold any 32-bit int with its sign.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// Seconds as a timer's milliseconds: at the longest the timer can wait, rather than a product that overflows.
int delayMs(int seconds)
{
    // The product is taken in 64 bits and then capped: 30 seconds give 30000, while the
    // placeholder's 15806095 would give 15806095000 and becomes 2147483647.
    return static_cast<int>(std::min<int64_t>(int64_t{seconds} * 1000, INT_MAX));
}

const RecruitInfo& recruitInfo()
{
    return *RecruitDataManager::singleton()->getRecruitInfo();
}
} // namespace

RecruitUI::RecruitUI()
{
    _registerServerMessage();
}

// Each kind of draw has a pair of messages, refused and done, and either one ends the wait that
// its tap began. onClose removes none of them, which draws repeated from the result dialogs depend
// on.
void RecruitUI::_registerServerMessage()
{
    NetMessage& net = *NetMessage::Instance();
    net.RegisterListener(MsgId::FreeRecruitRefused, this, &RecruitUI::onRespFreeSlotFail);
    net.RegisterListener(MsgId::FreeRecruitDone, this, &RecruitUI::onRespFreeSlotSuccess);
    net.RegisterListener(MsgId::GemRecruitRefused, this, &RecruitUI::onRespGemSlotFail);
    net.RegisterListener(MsgId::GemRecruitDone, this, &RecruitUI::onRespGemSlotSuccess);
    net.RegisterListener(MsgId::TenRecruitRefused, this, &RecruitUI::onRespGemTenSlotFail);
    net.RegisterListener(MsgId::TenRecruitDone, this, &RecruitUI::onRespGemTenSlotSuccess);
    net.RegisterListener(MsgId::FateState, this, &RecruitUI::onRespFateInterface);
}

void RecruitUI::showUI(bool immediately)
{
    CUIDialogManager::showUI(immediately);
    // The answer replaces the placeholder that initData put in.
    onRequestFateInfo(0);
}

void RecruitUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnLotteryFree", [this] { onFreeRecurit(); });
    members.onTap("m_pBtnLotteryGem_Redo", [this] { onRecruitTen(); });
    members.onTap("m_pBtnLotteryGem", [this] { onRecruitOne(); });
    members.onTap("m_pBtnCheck", [this] { onCheckButtonClicked(); });
    members.onTap("m_pCloseButton", [this] { closeUI(false); });
    // The panels keep the touches that none of their controls takes.
    for (int panel = 1; panel <= 3; ++panel)
        members.onTouchDown(numbered("m_pRootNode_", panel), [] {});

    members.localise({"m_pTextLotteryFreeTitle", "m_pTextLotteryFreeInfo", "m_pTextLotteryFreeCDtime",
                      "m_pTextLotteryFree", "m_pTextLotteryGemTitle", "m_pTextLotteryGemInfo_Redo",
                      "m_pTextLotteryGem_Redo", "m_pTextLotteryGem", "m_pTextLotteryGemInfo", "m_pTextCheck",
                      "m_pTextRecruitTitle", "m_pTextCanGetQuality_1", "m_pTextCanGetQuality_2",
                      "m_pTextCanGetQuality_3"});
    members.localise({"m_pDrawTitleTxt", "m_pDrawRewardTxt", "m_pDrawTimeTxt", "m_pImgBtn", "m_pImgReset"});
    // The fate bar stands half full until the first fate state.
    members["m_pImgDrawPre"].setProgress(0.5f);

    members.onTap("m_pDrawBtn", [this] { onDrawButtonClicked(); });
    members.onTap("m_pDrawReset", [this] { onDrawRestButtonClicked(); });
}

void RecruitUI::initData()
{
    // Registered under this object at each opening and removed under the same key in onClose, so
    // the two must stay paired.
    RecruitDataManager::singleton()->registerListener(this,
                                                      [this](const RecruitInfo* info) { onRecruitInfoChanged(info); });
    _showDrawPanels(recruitInfo());
    // Takes the same path as a real reply, so that one piece of code fills the fate widgets. It
    // also sets the stored fate value and number back to 0, whatever an earlier showing left
    // there.
    onRespFateInterface(placeholderFate().data());
    recruit::coverWindow(member("m_pLayerBGRoot"));
}

void RecruitUI::onClose()
{
    RecruitDataManager::singleton()->unregisterListener(this);
    // Letting go of the timer cancels the pending request. A fate state that arrives after closing
    // starts no new one, because its handler returns early when the dialog is not visible.
    m_fateRefresh = nullptr;
}

void RecruitUI::onRecruitInfoChanged(const RecruitInfo* info)
{
    // A change that comes while the dialog is closed can be dropped, since initData reads the
    // whole state again at the next opening.
    if (getRootLayer() && isVisible() && info)
        _showDrawPanels(*info);
}

void RecruitUI::_showDrawPanels(const RecruitInfo& info)
{
    const int seconds = static_cast<int>(info.coolDownLeft);
    // With the free draws at their maximum no cool-down is shown, even if seconds are left over in
    // the state.
    const bool coolingDown = seconds > 0 && info.freeLeft < info.freeMax;
    // 3725 seconds give "01", "02" and "05". Hours are not split into days, so 90000 seconds start
    // with "25".
    member("m_pTextFreeCDtimeValue")
        .format(twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60))
        .setVisible(coolingDown);
    member("m_pTextLotteryFreeCDtime").setVisible(coolingDown);
    member("m_pBtnLotteryFree").setEnabled(info.freeLeft > 0, true);

    member("m_pTextLotteryCostGem").format(info.priceOfOne);
    member("m_pTextLotteryCostGem_Redo").format(info.priceOfTen);
    member("m_pTextFreeTime").format(info.freeLeft, info.freeMax);
}

void RecruitUI::_setButtonTouchEnable(bool on)
{
    for (const char* button : kDrawButtons)
        member(button).setEnabled(on, false);
}

void RecruitUI::onFreeRecurit()
{
    // Nothing is checked here: _showDrawPanels keeps the button disabled while no free draw is
    // held, and the server can still refuse.
    recruit::sendDraw(MsgId::FreeRecruit);
    _setButtonTouchEnable(false);
}

void RecruitUI::onRecruitOne()
{
    _recruitWithGems(recruitInfo().priceOfOne, MsgId::GemRecruit);
}

void RecruitUI::onRecruitTen()
{
    _recruitWithGems(recruitInfo().priceOfTen, MsgId::TenRecruit);
}

void RecruitUI::_recruitWithGems(int price, MsgId draw)
{
    // Without enough gems nothing is sent and the buttons stay usable. Locking comes only with a
    // sent draw, because only a reply to it unlocks them again.
    if (!recruit::canPayGems(price, [this] { closeUI(false); }))
        return;
    recruit::sendDraw(draw);
    _setButtonTouchEnable(false);
}

void RecruitUI::onCheckButtonClicked()
{
    member("m_pRootNode_2").hide();
    member("m_pRootNode_3").show();
}

void RecruitUI::onDrawButtonClicked()
{
    MessageWriter(MsgId::OpenRoulette, MsgHead::kClientSize).send();
    closeUI(false);
    RouletteUI::singleton()->showUI(false);
}

void RecruitUI::onDrawRestButtonClicked()
{
    const FateBasicConfig& rules = CFateConfigManager::singleton()->getFateBasicConfig();
    const std::string cost = recruit::percentText(recruit::fateShare(rules.playerCost));
    // Having exactly the cost is enough: if it were 300, a value of 299 would get the tip and 300
    // the question.
    if (m_fateValue < rules.playerCost)
    {
        TipUIMgr::singleton()->showSystemTip(localised("h_hero_recruit_noluck", cost));
        return;
    }
    CMessageBoxMgr::singleton()->askToConfirm(
        {.title = localised("message_9"), .info = localised("h_hero_recruit_luck", cost)}, [this] {
            MessageWriter(MsgId::ResetFate, MsgHead::kClientSize).send();
            // Stops a second reset while the first is on its way. The next fate state sets the
            // button anew from its lock byte.
            member("m_pDrawReset").setEnabled(false, false);
        });
}

void RecruitUI::onRequestFateInfo(int)
{
    MessageWriter(MsgId::GetFateState, MsgHead::kClientSize).send();
    // At most one refresh is pending at a time; the reply to this request starts the next one.
    m_fateRefresh = nullptr;
}

void RecruitUI::onRespFreeSlotSuccess(const char* frame)
{
    MSG_GEMTEN_DROP_DATA drop = MSG_GEMTEN_DROP_DATA::read(MessageReader(frame).part(kFreeDropOffset));
    RecruiteOneUI* result = RecruiteOneUI::singleton();
    // The layout has to exist before the drop is filled in, so showUI comes first. The drop may be
    // a local, as the result dialog keeps its own copy.
    result->showUI(true);
    // The recruit state has already taken the free draws left from this reply: its handler came first.
    result->setRecruiteItemInfo(&drop, recruitInfo().freeLeft, true);
    closeUI(false);
}

void RecruitUI::onRespGemSlotSuccess(const char* frame)
{
    MSG_GEMTEN_DROP_DATA drop = MSG_GEMTEN_DROP_DATA::read(MessageReader(frame).part(kGemDropOffset));
    RecruiteOneUI* result = RecruiteOneUI::singleton();
    result->showUI(true);
    // The 0 only fills the place of the free draws left, which the result ignores. The false makes
    // its "again" button draw for gems.
    result->setRecruiteItemInfo(&drop, 0, false);
    closeUI(false);
}

void RecruitUI::onRespGemTenSlotSuccess(const char* frame)
{
    // The drops' pictures are read on another thread while the result's layout is built.
    RecruiteTenUI::prefetchPictures(frame);
    RecruiteTenUI* result = RecruiteTenUI::singleton();
    result->showUI(true);
    result->setRecruiteItemInfo(frame);
    closeUI(false);
}

void RecruitUI::onRespFreeSlotFail(const char*)
{
    _unlockAfterRefusal();
    // The refusal does not tell which dialog asked, so both are informed, and the one that is not
    // visible ignores it.
    RecruiteOneUI::singleton()->onDrawRefused();
}

void RecruitUI::onRespGemSlotFail(const char*)
{
    _unlockAfterRefusal();
    RecruiteOneUI::singleton()->onDrawRefused();
}

void RecruitUI::onRespGemTenSlotFail(const char*)
{
    _unlockAfterRefusal();
    RecruiteTenUI::singleton()->onDrawRefused();
}

// A refused draw gives back the buttons that its tap locked, which would otherwise stay dead while the dialog is open.
void RecruitUI::_unlockAfterRefusal()
{
    // A draw repeated from a result dialog can be refused while this one is closed, and then there
    // are no buttons to unlock here.
    if (!isVisible() || !getRootLayer())
        return;
    _setButtonTouchEnable(true);
    // Unlocking alone would leave a grey free button that draws: it is only usable with a free draw held.
    member("m_pBtnLotteryFree").setEnabled(recruitInfo().freeLeft > 0, true);
}

void RecruitUI::onRespFateInterface(const char* frame)
{
    const MessageReader msg(frame);
    m_fateValue = msg.i32(4);
    const int refreshSeconds = msg.i32(8);
    const int itemId = msg.i32(12);
    m_fateNumber = msg.i32(16);
    const bool resetLocked = msg.u8(20) == 1;

    const FateBasicConfig& rules = CFateConfigManager::singleton()->getFateBasicConfig();
    // The tip needs both a full bar and the full number of spins. It stands before the visibility
    // check, so it also appears while a result dialog is open.
    if (m_fateValue >= rules.spinBar && m_fateNumber >= rules.spinsCount)
        TipUIMgr::singleton()->showSystemTip("o_draw_fate_full");
    // Must stay above the return below: the result dialogs get their fate state only from here,
    // mostly while this dialog is closed.
    RecruiteOneUI::singleton()->onSetFateInfo(m_fateNumber, m_fateValue);
    RecruiteTenUI::singleton()->onSetFateInfo(m_fateNumber, m_fateValue);
    if (!isVisible())
        return;

    recruit::showFate(*this, m_fateNumber, m_fateValue);
    // The roulette can be reached with a full bar or with a spin held, even if the bar has started
    // again from empty.
    member("m_pDrawBtn").setVisible(recruit::fateShare(m_fateValue) >= 1.0f || m_fateNumber > 0);

    const Widget countdown = member("m_pTimeNumTxt");
    // The countdown of the previous state may still be running on this label, and two at once
    // would both write to it.
    countdown.stopActions().localise();
    countdown.runAction(CTimeCounterAction::create(textOf(countdown.ownKey()), refreshSeconds, 0, kFateCountdownUnits));
    // Zero or negative seconds mean that the state is already out of date, so a new one is
    // requested without a timer.
    if (refreshSeconds >= 1)
        m_fateRefresh =
            DelayCaller::callOnce([this](int argument) { onRequestFateInfo(argument); }, delayMs(refreshSeconds), 0);
    else
        onRequestFateInfo(0);

    // An item that is not in the configuration leaves the frame and icon as they were.
    if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId))
    {
        ItemCellUI::setItemQuality(member("m_pImgHeroFrame").node(), itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        member("m_pImgHeroIcon").setPicture(item->iconFile);
    }
    member("m_pDrawReset").setEnabled(!resetLocked, true);
}
