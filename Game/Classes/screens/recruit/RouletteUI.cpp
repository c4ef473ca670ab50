/*
 * Turns the server's roulette state into the dialog's controls and drives the wheel. A state
 * message stores the spins made, the total and the reward item, and setUIInfo redraws from them;
 * it also works out m_drawFlags, which the next tap on the spin button reads. A spin sends a
 * request, starts the wheel and locks both buttons. The server's cell then goes to the wheel and
 * holds back redrawing, so that the outcome shows when onRunEffectEnd is called. Claiming sends
 * its message and goes back to the recruiting screen.
 */
#include "screens/recruit/RouletteUI.h"

#include "data/items/CFateConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/recruit/RouletteEffect.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"

std::string RouletteUI::m_strDrawNumTxt;
std::string RouletteUI::m_strTotalNumTxt;

namespace
{
constexpr const char* kFullTip = "h_hero_recruit_itemfull";
constexpr const char* kNoticeTitle = "message_9";
constexpr const char* kShortOfGemsText = "message_7";
constexpr const char* kClaimQuestion = "o_fate_draw_note_text";
constexpr const char* kClaimedTip = "h_itemuse_cue6";

// The codes of a refused spin.
enum eTurnFateFail : int
{
    ShortOfGems = 1,
    Full = 2,
};

const CFateConfigManager& fate()
{
    return *CFateConfigManager::singleton();
}

int costRowCount()
{
    // The table has one row per spin, so its size is also the number of spins allowed. Signed, to
    // compare with m_drawCount.
    return static_cast<int>(fate().getFateCostConfig().size());
}
} // namespace

RouletteUI::RouletteUI()
{
    NetMessage::Instance()->RegisterListener(MsgId::RouletteState, this, &RouletteUI::onRespFateInfo);
    NetMessage::Instance()->RegisterListener(MsgId::RouletteCell, this, &RouletteUI::onRespRandgetIndex);
}

RouletteUI::~RouletteUI()
{
    NetMessage::Instance()->UnregisterListener(this);
}

void RouletteUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnClose", [this] { _backToRecruiting(); });
    members.onTap("m_pGetBtn", [this] { onGetRewardButtonClicked(); });
    members.onTap("m_pFreeBtn", [this] { onFreeBtnClicked(); });
    members.localise({"m_pDrawTitleTxt", "m_pDrawGetTxt", "m_pDrawInfoTxt", "m_pDrawTotalTxt"});
    if (const Widget label = members["m_pDrawNumTxt"])
        m_strDrawNumTxt = label.ownKey();
    if (const Widget label = members["m_pTotalNumTxt"])
        m_strTotalNumTxt = label.ownKey();

    // Cleared first, so that a layout without the holder or an unreadable wheel leaves it null;
    // the code that uses the wheel tests for that.
    m_effect = nullptr;
    engine::Node* holder = members.find("m_pNodeEffect");
    if (!holder)
        return;
    m_effect = RouletteEffect::createEffect();
    if (!m_effect)
        return;
    holder->addChild(m_effect);
    m_effect->setEffectEndCallback([this] { onRunEffectEnd(); });
}

void RouletteUI::initData()
{
    // A spin in an earlier showing may have left this set, and the first state would then be
    // stored without being shown.
    m_deferRefresh = false;
    setUIInfo();
}

void RouletteUI::setUIInfo()
{
    m_drawFlags = 0;
    const int rows = costRowCount();
    const FateCostConfig* price = fate().getFateCostConfigByCostTimes(m_drawCount);
    if (m_drawCount >= rows)
    {
        m_drawFlags |= kFull;
        // With every spin used there is no row for the count, so the last price stays on show: of
        // 5 rows, counts 0 to 4 have their own and 5 uses row 4.
        price = fate().getFateCostConfigByCostTimes(rows - 1);
    }
    if (price)
    {
        TextInfo text = formatted(o_fate_draw_btn_free, price->cost);
        if (price->cost > 0)
        {
            text = formatted(o_fate_draw_btn_stone, price->cost);
            const bool shortOfGems = GetMainPlayer()->getPlayerResourceByType(E_Pay_Gems) < price->cost;
            if (shortOfGems)
            {
                m_drawFlags |= kShortOfGems;
                m_gemsNeeded = price->cost;
            }
            const engine::Color3 colour =
                shortOfGems ? *ClientGlobalManager::singleton()->getUIStyle() : engine::Color3{255, 255, 255};
            text.m_color = {colour.r, colour.g, colour.b, text.m_color.a};
            text.m_bHasColor = true;
        }
        member("m_pImgCurrrencyIcon").setVisible(price->cost > 0);
        member("m_pFreeTxt").setText(text);
    }

    member("m_pTotalNumTxt").setTextKey(m_strTotalNumTxt, m_fateTotal);
    member("m_pDrawNumTxt").setTextKey(m_strDrawNumTxt, m_drawCount);

    if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(m_rewardItemId))
    {
        for (const char* frame : {"m_pImgRewardFrame", "m_pImgHeroRewardFrame"})
            ItemCellUI::setItemQuality(member(frame).node(), m_rewardItemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        for (const char* icon : {"m_pImgRewardIcon", "m_pImgHeroRewardIcon"})
            member(icon).setPicture(item->iconFile);
    }

    // Reaching the largest total also blocks spins, but it does not hide the button, and a tap on
    // it then explains why.
    if (m_fateTotal >= fate().getFateBasicConfig().numberMax)
        m_drawFlags |= kFull;
    // The unsigned comparison also rejects a negative count: with 5 rows, 0 to 4 show the button,
    // while 5 and -1, which becomes a huge number, hide it.
    member("m_pFreeBtn").setVisible(static_cast<unsigned>(m_drawCount) < static_cast<unsigned>(rows));
    member("m_pGetBtn").setEnabled(m_drawCount > 0, true);
}

void RouletteUI::onFreeBtnClicked()
{
    if (m_drawFlags & kFull)
        return TipUIMgr::singleton()->showSystemTip(kFullTip);
    if (m_drawFlags & kShortOfGems)
    {
        // Buying gems does not resume the spin: the callback does no more than close the roulette
        // on a ShortOfGems result.
        return ShopUI::showBuyGemUI(m_gemsNeeded, localised(kNoticeTitle), localised(kShortOfGemsText),
                                    [this](ShopUI::eBuyResourceResult result) {
                                        if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                            closeUI(false);
                                    });
    }
    MessageWriter(MsgId::SpinRoulette).send();
    if (m_effect)
        m_effect->onBeginRoulette();
    member("m_pGetBtn").setEnabled(false, m_fateTotal <= 0);
    member("m_pFreeBtn").setEnabled(false, false);
}

void RouletteUI::onGetRewardButtonClicked()
{
    // Nothing more can be won here, so no question is asked. The limits are tested afresh because
    // m_drawFlags is as old as the last setUIInfo.
    if (m_drawCount >= costRowCount() || m_fateTotal >= fate().getFateBasicConfig().numberMax)
        return _claim();
    CMessageBoxMgr::singleton()->askToConfirm({.title = localised(kNoticeTitle), .info = localised(kClaimQuestion)},
                                              [this] { _claim(); });
}

void RouletteUI::_claim()
{
    if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(m_rewardItemId))
        TipUIMgr::singleton()->showSystemTip(formatted(kClaimedTip, textOf(item->nameId), m_fateTotal));
    MessageWriter(MsgId::ClaimRoulette).send();
    _backToRecruiting();
}

void RouletteUI::_backToRecruiting()
{
    RecruitUI::singleton()->showUI(false);
    closeUI(false);
}

void RouletteUI::onRespFateInfo(const char* frame)
{
    if (!frame || !isVisible())
        return;
    const MessageReader message(frame);
    // Stored even while the wheel turns, because onRunEffectEnd redraws from these fields.
    m_drawCount = message.i32(4);
    m_fateTotal = message.i32(8);
    m_rewardItemId = message.i32(12);
    if (!m_deferRefresh)
        setUIInfo();
}

void RouletteUI::onRespRandgetIndex(const char* frame)
{
    if (!frame || !isVisible())
        return;
    if (m_effect)
        m_effect->onResultGet(MessageReader(frame).i32(4));
    // From here a state is stored without being drawn, since it would give the outcome away while
    // the wheel still turns.
    m_deferRefresh = true;
}

void RouletteUI::onRespTurnFateFail(const char* frame)
{
    if (!frame || !isVisible())
        return;
    switch (MessageReader(frame).i32(4))
    {
    case ShortOfGems:
        return TipUIMgr::singleton()->showSystemTip(kShortOfGemsText);
    case Full:
        return TipUIMgr::singleton()->showSystemTip(kFullTip);
    default:
        return;
    }
}

void RouletteUI::onRunEffectEnd()
{
    // Comes first because it enables the claim button by the number of spins; the last line then
    // decides by the total. After 3 spins with a total of 0 the button ends up disabled.
    setUIInfo();
    member("m_pFreeBtn").setEnabled(true, true);
    member("m_pGetBtn").setEnabled(m_fateTotal > 0, true);
}
