/*
 * Places the player by battle power in the table of ranks and shows the result on three tabs.
 * onShowTypeChanged is the hub: it makes one page visible and then fills it. The first page stores
 * the rank's id in m_nCurBanneretId, on which the reward panel, the next rank and the claim
 * message depend, so setPlayerBanneretData has to run before those. The second page is a table
 * view that asks this dialog for its rows; a recycled row is filled again from its index, without
 * reference to m_nCurBanneretId.
 */
#include "screens/rewards/BanneretUI.h"

#include "data/social/CPeeragesConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/gifts/BanneretManager.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

namespace
{
const engine::Color3 kOwnRankColour{220, 82, 32};

const CPeeragesConfig& ranks()
{
    return *CPeeragesConfig::singleton();
}

const PeeragesData* ownRank()
{
    return ranks().getPeeragesDataByPower(static_cast<int>(GetMainPlayer()->GetBattlePower()));
}

bool isClaimable()
{
    return BanneretManager::singleton()->getRewardFalg();
}
} // namespace

// The dialog's labels are bitmap-font ones: a node of another kind under a label's name counts as missing.
Widget BanneretUI::label(std::string_view name) const
{
    return member(name).bitmapFontLabel();
}

void BanneretUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pBtnClose"), [this] { onCloseBtnClicked(); });
    for (int tab = 1; tab <= kTabCount; ++tab)
    {
        // The layout counts tabs from 1 and the code from 0, so m_pBtn_tab_1 opens type 0. The
        // number is captured by value, as the loop variable is gone by the time of a tap.
        members.onTap(numbered("m_pBtn_tab_", tab), [this, tab] { onShowTypeChanged(tab - 1); });
        members[numbered("m_pText_tab_0", tab)].localise();
    }
    for (const char* zooming : {"m_pBtnGetReward", "m_pBtnMeritNow", "m_pBtnMeritNext"})
    {
        if (auto* button = members.find<CUIButton>(zooming))
            button->setZoomOnTouchDown(true);
    }
    members.onTap("m_pBtnGetReward", [this] { onGetReward(); });
    members.onTap("m_pBtnMeritNow", [this] { onClickCurBanneret(); });
    members.onTap("m_pBtnMeritNext", [this] { onClickNextBanneret(); });
    members.localise({"m_pTextTitle", "m_pTextMeritNowValue", "m_pTextFightingNow", "m_pTextMeritNextValue",
                      "m_pTextFightingNext", "m_pTextGetReward", "m_pTextDailyReward"});
}

void BanneretUI::initControls()
{
    // Stays null when the layout has no m_pLayer2; the second tab then opens without a list.
    m_pTableView = nullptr;
    if (engine::Node* page = members().find("m_pLayer2"))
    {
        m_pTableView = CUITableView::create(this, page->getContentSize());
        page->addChild(m_pTableView);
        m_pTableView->setDirection(CUIScrollView::Direction::Vertical);
        m_pTableView->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    }
    // Mended: the measuring row comes back autoreleased, so it is left to the pool and not released again.
    if (m_cellSize.width == 0 && m_cellSize.height == 0)
    {
        // One row is built just to be measured, and its size serves for all rows. If its layout
        // cannot be read the size stays 0 by 0 and the next call tries again.
        if (const BanneretCellUI* probe = BanneretCellUI::createBanneretlCell(nullptr))
            m_cellSize = probe->getContentSize();
    }
}

void BanneretUI::initData()
{
    onShowTypeChanged(0);
}

void BanneretUI::closeUI(bool)
{
    if (m_pTableView)
        m_pTableView->removeFromParent();
    m_pTableView = nullptr;
    CUIDialogManager::closeUI(false);
}

void BanneretUI::onShowTypeChanged(int type)
{
    m_nShowType = type;
    for (int tab = 0; tab < kTabCount; ++tab)
    {
        if (!members().probe(numbered("m_pLayer", tab + 1)))
            continue;
        // One page at most matches: type 1 shows m_pLayer2 and hides the other two. A type outside
        // 0 to 2 hides all three and fills none.
        const bool isShown = tab == type;
        // A tab's looks are sprites: a node of another kind under their names is left as its layout draws it.
        member(numbered("m_pImgTabHightLight_", tab + 1)).plainSprite().setVisible(isShown);
        member(numbered("m_pLayer", tab + 1)).setVisible(isShown);
        member(numbered("m_pImgTabNormal_", tab + 1)).plainSprite().setVisible(!isShown);
    }
    switch (type)
    {
    case 0:
        setPlayerBanneretData();
        break;
    case 1:
        if (m_pTableView)
            m_pTableView->reloadData();
        break;
    case 2:
        setBattlePowerInfo();
        break;
    default:
        break;
    }
}

void BanneretUI::setPlayerBanneretData()
{
    if (!isVisible())
        return;
    const PeeragesData* current = ownRank();
    if (!current)
        return;
    // Set before setRewardInfo below, which shows the claim button by comparing ids with it.
    m_nCurBanneretId = current->id;
    label("m_pTextMeritNow").setText(textOf(current->nameId));
    label("m_pTextFightingValueNow").format(current->battlePower);
    member("m_pImgMeritNow").plainSprite().setPicture(current->icon);
    member("m_sprite_frame_1").plainSprite().setPicture(current->frameIcon);

    // This relies on ids without gaps: a player of rank 4 is shown 5 as the next. At the top rank
    // the lookup gives null and the button for the next one is hidden.
    const PeeragesData* next = ranks().getPeeragesDataByID(m_nCurBanneretId + 1);
    member("m_pBtnMeritNext").setVisible(next != nullptr);
    if (next)
    {
        label("m_pTextMeritNext").setText(textOf(next->nameId));
        label("m_pTextFightingValueNext").format(next->battlePower);
        member("m_pImgMeritNext").plainSprite().setPicture(next->icon);
        member("m_sprite_frame_2").plainSprite().setPicture(next->frameIcon);
    }
    // Each fill puts the selection back on the current rank, even if the next one was selected.
    setButtonGray(false);
    setRewardInfo(m_nCurBanneretId);
    setBanneretTipNum();
}

void BanneretUI::setButtonGray(bool nextSelected)
{
    member("m_pImgMeritNormal_1").setVisible(nextSelected);
    member("m_pImgMeritHightLight_1").setVisible(!nextSelected);
    member("m_pImgMeritNormal_2").setVisible(!nextSelected);
    member("m_pImgMeritHightLight_2").setVisible(nextSelected);
}

void BanneretUI::onClickCurBanneret()
{
    setButtonGray(false);
    setRewardInfo(m_nCurBanneretId);
}

void BanneretUI::onClickNextBanneret()
{
    setButtonGray(true);
    setRewardInfo(m_nCurBanneretId + 1);
}

void BanneretUI::setRewardInfo(int id)
{
    const PeeragesData* rank = ranks().getPeeragesDataByID(id);
    if (!rank)
        return;
    if (const Widget claim = member("m_pBtnGetReward"))
    {
        // The next rank's reward can be looked at but not claimed: for a player of rank 3, id 3
        // shows the button and id 4 hides it.
        claim.setVisible(id == m_nCurBanneretId);
        if (id > 1)
        {
            claim.setEnabled(isClaimable(), true);
            member("m_pImgRewadeIcon").plainSprite().show();
            const Widget bonus = label("m_pTextMeritRewardInfo").show();
            // Without an entry for the label's key there is no pattern to put the bonus into, so
            // the text is left alone.
            if (TextConfigManager::singleton()->tryGetConfig(bonus.ownKey()))
                bonus.format(rank->addition);
            label("m_pTextMeritUp").hide();
        }
        else
        {
            member("m_pImgRewadeIcon").plainSprite().hide();
            label("m_pTextMeritRewardInfo").hide();
            label("m_pTextMeritUp").show().localise();
        }
    }
    label("m_pTextReward_1").format(rank->gemstone);
    label("m_pTextReward_2").format(rank->honor);
}

// The flag is not changed here: the server's answer turns the button back on.
void BanneretUI::onGetReward()
{
    MessageWriter(MsgId::ClaimPeerageReward, 12).i32(8, m_nCurBanneretId).send();
    // Off at once, so that a second tap cannot send another claim before the answer.
    member("m_pBtnGetReward").setEnabled(false, true);
}

void BanneretUI::refreshRewardBtnState()
{
    if (!isVisible())
        return;
    // Touches the enabled state alone; whether the button is seen stays with setRewardInfo, so a
    // flag that changes while the next rank is selected does not bring it up.
    member("m_pBtnGetReward").setEnabled(isClaimable(), true);
    setBanneretTipNum();
}

void BanneretUI::setBanneretTipNum()
{
    if (!isVisible())
        return;
    member("m_pImgMeritBubble").setVisible(isClaimable());
    label("m_pTextMeritTipNum").setVisible(isClaimable()).format(1);
}

void BanneretUI::setBattlePowerInfo()
{
    member("m_pTextFightingInfo").localise();
}

unsigned BanneretUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(ranks().getAllPeerages().size());
}

CUITableViewCell* BanneretUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* cell = table->dequeueCell();
    // The row is a tagged child of the cell, so a recycled cell brings its row along. A cell whose
    // row could not be made stays empty when it is reused, since rows are made for new cells
    // alone.
    BanneretCellUI* row = cell ? dynamic_cast<BanneretCellUI*>(cell->getChildByTag(BanneretCellUI::kTag)) : nullptr;
    if (!cell)
    {
        cell = CUITableViewCell::create();
        row = BanneretCellUI::createBanneretlCell(nullptr);
        if (row)
            cell->addChild(row, static_cast<int>(index), BanneretCellUI::kTag);
    }
    if (row)
        row->setBanneretCellByIdx(static_cast<int>(index));
    return cell;
}

BanneretCellUI* BanneretCellUI::createBanneretlCell(engine::Node* parent)
{
    BanneretCellUI* row = engine::make<BanneretCellUI>();
    return row->initialize(parent) ? row : nullptr;
}

bool BanneretCellUI::initialize(engine::Node* parent)
{
    if (!loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return false;
    setTouchEnabled(true);
    if (parent)
        parent->addChild(this);
    return true;
}

void BanneretCellUI::bindController(UIMembers& members)
{
    members.localise({"m_pTextMeritTitleNew"});
}

void BanneretCellUI::setBanneretCellByIdx(int index)
{
    const Widget odd = member("m_pImgBg_01");
    const Widget even = member("m_pImgBg_02");
    if (odd && even)
    {
        // Rows alternate from index 0, which gets m_pImgBg_02. If either picture is missing, both
        // are left alone.
        odd.setVisible(index % 2 == 1);
        even.setVisible(index % 2 == 0);
    }
    const PeeragesData* rank = ranks().getPeeragesDataByID(index + 1);
    if (!rank)
        return;
    // Mended: a recycled row kept the orange title of the player's own rank; the title's own key, which has a
    // colour, restyles it at every fill.
    if (const Widget title = member("m_pTextMeritTitle"))
    {
        title.setText(textOf(rank->nameId));
        const PeeragesData* own = ownRank();
        const bool isOwn = own && own->id == index + 1;
        // After setText, whose style would otherwise replace this colour.
        if (isOwn)
            title.setColor(kOwnRankColour);
        member("m_pTextMeritTitleNew").setVisible(isOwn);
    }
    member("m_pTextFightingValue").format(rank->battlePower);
    member("m_pImgMeritIcon").plainSprite().setPicture(rank->icon);
    member("m_sprite_frame").plainSprite().setPicture(rank->frameIcon);
    // The numbers mean other things than in the dialog: here 1 is the bonus, 2 the gems and 3 the
    // honor, while setRewardInfo puts gems in 1 and honor in 2.
    member("m_pTextReward_1").format(rank->addition);
    member("m_pTextReward_2").format(rank->gemstone);
    member("m_pTextReward_3").format(rank->honor);
    member("m_pTextReward_4").hide();
}
