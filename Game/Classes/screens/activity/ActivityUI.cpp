/*
 * Runs the activity dialog with its task tab and its daily sign-in tab, and a third tab that leads
 * to a separate web window. The dialog is the data source of both tables and tells them apart by
 * pointer. The sign-in tab is drawn from the last state the server sent, together with the day the
 * player selected; each new message replaces that state and redraws the tab if the dialog is open.
 * The listener is registered at construction, so states also arrive while the dialog is closed,
 * and an unsigned day then queues the dialog as a pop-up.
 */
#include "screens/activity/ActivityUI.h"

#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/Layer.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "core/Log.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/SignConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/tasks/ActivityManager.h"
#include "screens/activity/ActivityCellUI.h"
#include "screens/activity/SignCellUI.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/hud/MainUI.h"
#include "screens/notices/WebNotices.h"
#include "ui/UIHelpers.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

#include <vector>

namespace
{
// The tag by which tableCellAtIndex finds the row again inside a reused table cell.
constexpr int kRowTag = 1;
// Names of timelines in the effect's layout: "1" runs when a signing arrives, "2" as soon as the
// effect is placed.
constexpr const char* kSignEffectStart = "1";
constexpr const char* kSignEffectIdle = "2";

// The effect stands where its layout places it in the holder, and idles at once. Null when either is missing.
engine::TimelinePlayer* placeSignEffect(engine::Node* holder)
{
    if (!holder)
        return nullptr;
    engine::TimelinePlayer* player = nullptr;
    // The reader hands back the root node and, through the last argument, the player of its
    // timelines.
    engine::Node* root = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(),
                                                    ActivityUI::SC_SIGN_EFFECT_PATH, nullptr, &player);
    if (!root)
        return nullptr;
    holder->addChild(root);
    if (player)
        player->run(kSignEffectIdle);
    return player;
}

// Takes the effect's nodes out of the holder through the player's root. The reference is emptied
// at the end, so a second call does nothing.
void removeEffect(engine::WeakRef<engine::TimelinePlayer>& player)
{
    if (player)
    {
        if (engine::Node* root = player->getRootNode())
            root->removeFromParentAndCleanup(true);
    }
    player = nullptr;
}

void play(const engine::WeakRef<engine::TimelinePlayer>& player)
{
    if (player)
        player->run(kSignEffectStart);
}

// Gives the lookup for each node type the same signature, so that it can be stored as a plain
// function pointer in KeptMember.
template <class T>
engine::Node* findAs(const UIMembers& members, std::string_view name)
{
    return members.find<T>(name);
}

struct KeptMember
{
    std::string name;
    engine::Node* (*find)(const UIMembers&, std::string_view);
};

// The members that the pages fill, each with the kind of node it must be.
const std::vector<KeptMember>& keptMembers()
{
    // Built on the first call and shared by later bindings.
    static const std::vector<KeptMember> members = [] {
        const auto label = &findAs<engine::LabelBMFont>;
        const auto layer = &findAs<engine::Layer>;
        const auto sprite = &findAs<engine::Sprite>;
        const auto nineSlice = &findAs<engine::Scale9Sprite>;
        const auto greyable = &findAs<CUISprite>;
        std::vector<KeptMember> list = {{"m_pTextTitle", label},
                                        {"m_pLayerActivity", layer},
                                        {"m_pImgActivitySel", sprite},
                                        {"m_pImgActivityUnsel", nineSlice},
                                        {"m_pLayerSign", layer},
                                        {"m_pImgSignSel", sprite},
                                        {"m_pImgSignUnsel", nineSlice},
                                        {"m_pTableSign", layer},
                                        {"m_pImgSignCircleNum", sprite},
                                        {"m_pBtnReceive", &findAs<CUIButton>},
                                        {"m_pTextReceivable", label},
                                        {"m_pImgAward", sprite},
                                        {"m_pTextSignNum", label},
                                        {"m_pImgSignQuality", sprite},
                                        {"m_pImgAwardIcon1", sprite},
                                        {"m_pTextAwardCount1", label},
                                        {"m_pImgAwardIcon2", sprite},
                                        {"m_pTextAwardCount2", label},
                                        {"m_pTextOperationActivities", label},
                                        {"m_pLayerEffect", layer}};
        // Each prefix stands for one control per streak slot, numbered from 1.
        for (const auto& [prefix, find] : {std::pair{"m_pImgContinuousAward", greyable},
                                           {"m_pImgSignGem", greyable},
                                           {"m_pSignDayNum", label},
                                           {"m_pImgRewardFrame", greyable},
                                           {"m_pImgGetRewardGray", greyable},
                                           {"m_pLayerEffect_", layer}})
        {
            for (int slot = 1; slot <= MSG_RESP_SIGN::kStreakSlots; ++slot)
                list.push_back({numbered(prefix, slot), find});
        }
        return list;
    }();
    return members;
}

// The holder must not be null, which the callers check. The table takes the holder's size, and the
// top-down order puts row 0 at the top.
CUITableView* createTable(CUITableViewDataSource* source, engine::Node* holder)
{
    CUITableView* table = CUITableView::create(source, holder->getContentSize());
    holder->addChild(table);
    table->setDirection(CUIScrollView::Direction::Vertical);
    table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    table->setPosition({0, 0});
    return table;
}
} // namespace

// The fields sit at fixed byte offsets: the flag is the single byte at 4, and four 32-bit numbers
// follow from 8 to 23. Bytes 5 to 7 are not read.
MSG_RESP_SIGN MSG_RESP_SIGN::read(const MessageReader& frame)
{
    return {.signedToday = frame.u8(4) != 0,
            .continueDay = frame.i32(8),
            .continueNum = frame.i32(12),
            .signDay = frame.i32(16),
            .signNum = frame.i32(20)};
}

ActivityUI::ActivityUI()
{
    _registerNetworkMsg();
}

// The constructor ignores the result. Without a network object no sign-in state arrives, and
// m_respSign keeps its initial values.
bool ActivityUI::_registerNetworkMsg()
{
    NetMessage* net = NetMessage::Instance();
    if (!net)
    {
        LOG_WARNING("net work manager does not exist, OrbitMapManager create failed");
        return false;
    }
    net->RegisterListener(MsgId::SignInState, this, &ActivityUI::_onRespSign);
    return true;
}

void ActivityUI::bindController(UIMembers& members)
{
    if (auto* close = closeButtonOrSay(members, "m_pCloseButton"))
        members.onTap(close, [this] { closeUI(false); });
    members.onTap("m_pTabActity", [this] { _clkTab(kTabActivities); });
    members.onTap("m_pTabSign", [this] { _clkTab(kTabSign); });
    members.onTap("m_pTabOperationActivities", [this] { onWebActivityClick(); });
    // Entries from an earlier layout are dropped, so a member that is absent this time cannot be
    // reached through an old node.
    m_kept.clear();
    for (const KeptMember& member : keptMembers())
    {
        // Only members of the expected type are stored; for the others kept() returns an empty
        // Widget.
        if (engine::Node* node = member.find(members, member.name))
            m_kept[member.name] = node;
    }
    // From here on the controls come from m_kept, so the loop above has to run first.
    if (auto* receive = kept("m_pBtnReceive").as<CUIButton>())
        members.onTap(receive, [this] { _clkReceive(); });

    members.localise(
        {"m_pTextTitle", "m_pTextActvity", "m_pTextSign", "m_pTextBtnReceive", "m_pText", "m_pSignLoginReward"});
    for (int slot = 1; slot <= MSG_RESP_SIGN::kStreakSlots; ++slot)
    {
        members[numbered("m_pTextContinuousAward_", slot)].localise();
        // Slots count from 1 and the array from 0, so the player of slot 1 goes to element 0.
        m_pSignEffectAnim[slot - 1] = placeSignEffect(kept(numbered("m_pLayerEffect_", slot)).node());
    }
    m_pSignEffectAnimMain = placeSignEffect(kept("m_pLayerEffect").node());
}

// Gives an empty Widget for an unknown name, so the pages can chain calls on the result without a
// test of their own.
Widget ActivityUI::kept(std::string_view name) const
{
    const auto found = m_kept.find(name);
    return found == m_kept.end() ? Widget() : Widget(found->second.get());
}

void ActivityUI::initControls()
{
    engine::Node* activities = kept("m_pLayerActivity").node();
    // Ends the setup for both tabs: without this layer the sign-in table is not made either.
    if (!activities)
        return;
    m_pActivityTable = createTable(this, activities);
    // Measured only while the size still has its default value. The sample row gets no parent and
    // serves for nothing but its size.
    if (m_activityCellSize == engine::Size())
    {
        if (const ActivityCellUI* probe = ActivityCellUI::createActivityCell(nullptr))
            m_activityCellSize = probe->getContentSize();
    }
    if (engine::Node* signs = kept("m_pTableSign").node())
        m_pSignTable = createTable(this, signs);
    if (const SignCellUI* probe = SignCellUI::createCell(nullptr))
        m_signCellSize = probe->getContentSize();
    // The mark on the sign-in tab shows while today is unsigned. The state may have come before
    // the dialog was opened, so it is applied here as well as in _onRespSign.
    kept("m_pImgSignCircleNum").setVisible(!m_respSign.signedToday);
}

// Goes through the tab switch, so a refresh reloads the tasks and also brings their tab to the
// front.
void ActivityUI::refresh()
{
    if (isVisible() && m_pActivityTable)
        _clkTab(kTabActivities);
}

// Does nothing while the dialog is hidden, and then m_nCurTab keeps its value too. A caller that
// wants a certain tab must show the dialog first, as onPopWindow does.
void ActivityUI::_clkTab(int tab)
{
    if (!isVisible())
        return;
    m_nCurTab = tab;
    kept("m_pImgActivitySel").setVisible(tab == kTabActivities);
    kept("m_pImgActivityUnsel").setVisible(tab != kTabActivities);
    kept("m_pImgSignSel").setVisible(tab == kTabSign);
    kept("m_pImgSignUnsel").setVisible(tab != kTabSign);
    kept("m_pLayerActivity").setVisible(tab == kTabActivities);
    kept("m_pLayerSign").setVisible(tab == kTabSign);
    if (tab == kTabActivities)
    {
        // Comes before the reload, which takes its row count and its rows from the same manager.
        ActivityManager::singleton()->setActivityShow();
        if (m_pActivityTable)
            m_pActivityTable->reloadData();
    }
    else if (tab == kTabSign)
        _refreshSignAward();
}

// The dialog closes before the web window is queued. If the sign-in tab was open, closing has
// already handed the queue on when the new observer is registered.
void ActivityUI::onWebActivityClick()
{
    closeUI(false);
    CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::WebActivity, CWebActivityUI::singleton());
}

// Answers the registration made in _onRespSign. An open dialog is left alone, on whatever tab it
// has.
void ActivityUI::onPopWindow()
{
    if (isVisible())
        return;
    // Must precede the tab switch, which is ignored while the dialog is hidden.
    showUI(false);
    _clkTab(kTabSign);
}

void ActivityUI::closeUI(bool immediately)
{
    // Read before the base class closes the dialog, since afterwards it could no longer tell a
    // first close from a repeated one.
    const bool wasShown = isShown();
    if (m_pActivityTable)
        m_pActivityTable->setVisible(false);
    // The effects leave the layout before the base class closes it; the next bindController places
    // new ones.
    _releaseEffects();
    CUIDialogManager::closeUI(immediately);
    // Mends a second close, which would hand the queue on twice and open a window over another.
    if (wasShown && m_nCurTab == kTabSign)
        CPopWindowManager::singleton()->onCloseWindow();
}

void ActivityUI::_releaseEffects()
{
    for (auto& player : m_pSignEffectAnim)
        removeEffect(player);
    removeEffect(m_pSignEffectAnimMain);
}

// A table other than the task table gets the fixed number of sign-in rows.
unsigned ActivityUI::numberOfCellsInTableView(CUITableView* table)
{
    if (table == m_pActivityTable.get())
        return static_cast<unsigned>(ActivityManager::singleton()->getTasks().size());
    return kSignRows;
}

engine::Size ActivityUI::cellSizeForTable(CUITableView* table)
{
    return table == m_pActivityTable.get() ? m_activityCellSize : m_signCellSize;
}

// A table cell is a wrapper whose single tagged child is the real row. A new wrapper gets the row
// that fits its table, a reused one already has it, and in both cases the row is then filled for
// the index.
CUITableViewCell* ActivityUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* cell = table->dequeueCell();
    const bool isActivity = table == m_pActivityTable.get();
    // A table that is neither of the two gets back what its own queue gave, which may be null.
    if (!isActivity && table != m_pSignTable.get())
        return cell;
    if (!cell)
    {
        cell = CUITableViewCell::create();
        // Both branches are cast to the common base, because the conditional operator needs one
        // type for the two row classes.
        engine::Node* row = isActivity ? static_cast<engine::Node*>(ActivityCellUI::createActivityCell(nullptr))
                                       : static_cast<engine::Node*>(SignCellUI::createCell(nullptr));
        if (row)
            cell->addChild(row, 0, kRowTag);
    }
    // If the row's layout could not be read, the wrapper has no child, both casts give null and
    // the cell stays blank.
    if (auto* activity = dynamic_cast<ActivityCellUI*>(cell->getChildByTag(kRowTag)))
        activity->setActivityCellByIdx(static_cast<int>(index));
    else if (auto* sign = dynamic_cast<SignCellUI*>(cell->getChildByTag(kRowTag)))
        sign->showCell(static_cast<int>(index), m_respSign);
    return cell;
}

// Only sends. The page changes when _onRespSign receives the new state.
void ActivityUI::_reqSign()
{
    MessageWriter(MsgId::SignIn).send();
}

// The whole tab is redrawn, rows included, because the award, its text and the button all depend
// on the selected day.
void ActivityUI::selDay(int day)
{
    m_nSelDay = day;
    _refreshSignAward();
}

// An empty string means that no picture is known, and setIcon then leaves the sprite alone.
// Currencies and items have separate tables, so the type decides where the id is looked up.
std::string ActivityUI::getResImg(int type, int id)
{
    if (type == RewardTriple::KindCommonIcon)
    {
        const char* path = ClientGlobalManager::singleton()->getCurrencyIconPath(id);
        // A null path is replaced first, as a std::string must not be made from a null pointer.
        return path ? path : "";
    }
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(id);
    return item ? item->iconFile : "";
}

namespace
{
// An empty path would load nothing, so the picture keeps what it showed.
void setIcon(const Widget& sprite, int type, int id)
{
    if (const std::string path = ActivityUI::getResImg(type, id); !path.empty())
        sprite.setPicture(path);
}
} // namespace

void ActivityUI::_refreshSignAward()
{
    // Comes before the reward lookup, so the rows are redrawn even when the selected day has no
    // reward and the rest is skipped.
    if (m_pSignTable)
        m_pSignTable->reloadDataInPlace();
    const TotalSignReward* reward = SignConfigMgr::singleton()->getTotalSignReward(m_respSign.signNum, m_nSelDay);
    if (!reward)
        return;

    const int today = m_respSign.signDay;
    // With today at 8, days 1 to 7 get the first text, and so does day 8 once it is signed. An
    // unsigned day 8 gets the second, and day 10 gets the third with its number filled in.
    if (m_nSelDay < today || (m_nSelDay == today && m_respSign.signedToday))
        kept("m_pTextReceivable").setTextKey("m_sign_pop2");
    else if (m_nSelDay == today)
        kept("m_pTextReceivable").setTextKey("m_sign_pop1");
    else
        kept("m_pTextReceivable").setTextKey("m_sign_pop3", m_nSelDay);
    // Follows the signed days and not the date, so a past day that was missed shows no effect.
    kept("m_pLayerEffect").setVisible(m_respSign.isDaySigned(m_nSelDay));

    const RewardTriple& main = reward->mainAward;
    setIcon(kept("m_pImgAward"), main.kind, main.id);
    kept("m_pTextSignNum").setTextKey("m_sign_num", main.count);
    ItemCellUI::setItemQuality(kept("m_pImgSignQuality").node(), main.id, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);

    for (size_t other = 0; other < 2; ++other)
    {
        const Widget icon = kept(numbered("m_pImgAwardIcon", static_cast<int>(other) + 1));
        const Widget count = kept(numbered("m_pTextAwardCount", static_cast<int>(other) + 1));
        // Both are hidden first and shown again only if the day has such an award. With one other
        // award, the second pair stays hidden.
        icon.hide();
        count.hide();
        if (other >= reward->otherAward.size())
            continue;
        const RewardTriple& award = reward->otherAward[other];
        setIcon(icon.show(), award.kind, award.id);
        count.show().setTextKey(numbered("m_sign_num", static_cast<int>(other) + 1), award.count);
    }

    // Only today's award can be received, and only once, so selecting another day disables the
    // button.
    kept("m_pBtnReceive").setEnabled(m_nSelDay == today && !m_respSign.signedToday, true);
    _refreshStreak();
}

// Draws the row of rewards for signing on consecutive days. A slot without a reward in the table
// ends the loop, and the slots after it keep what they showed.
void ActivityUI::_refreshStreak()
{
    for (int slot = 1; slot <= MSG_RESP_SIGN::kStreakSlots; ++slot)
    {
        const ContinueSignReward* reward =
            SignConfigMgr::singleton()->getContinueSignReward(m_respSign.continueNum, slot);
        if (!reward)
            return;
        const RewardTriple& award = reward->mainAward;
        const bool isCurrency = award.kind == RewardTriple::KindCommonIcon;
        // Slots beyond the current streak are greyed: with continueDay at 3, slots 4 and 5 are
        // grey.
        const bool ahead = slot > m_respSign.continueDay;
        // A slot holds an item picture and a currency picture, of which one is shown. The icon
        // below refers to that one, so the other keeps its old picture while hidden.
        const Widget item = kept(numbered("m_pImgContinuousAward", slot)).setVisible(!isCurrency);
        const Widget gem = kept(numbered("m_pImgSignGem", slot)).setVisible(isCurrency);
        const Widget& icon = isCurrency ? gem : item;
        setIcon(icon, award.kind, award.id);
        icon.setGray(ahead);
        const Widget frame = kept(numbered("m_pImgRewardFrame", slot)).setVisible(!isCurrency);
        // Despite its name, the label gets the amount of the award, not the number of the day.
        kept(numbered("m_pSignDayNum", slot)).setTextKey("m_sign_daynum1", award.count);
        ItemCellUI::setItemQuality(frame.node(), award.id, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
        // The cover and the effect are opposites: a taken slot shows its effect, an open one its
        // cover.
        const bool taken = m_respSign.isSlotTaken(slot);
        kept(numbered("m_pImgGetRewardGray", slot)).setVisible(!taken);
        kept(numbered("m_pLayerEffect_", slot)).setVisible(taken);
    }
}

// Compares the new state with the stored one before replacing it, since the effects play only on
// the change from unsigned to signed. The page is drawn after the replacement, from the new state.
void ActivityUI::_onRespSign(const char* frame)
{
    if (!frame)
        return;
    const MSG_RESP_SIGN next = MSG_RESP_SIGN::read(MessageReader(frame));
    // Needs an open dialog, so a signing reported while it is closed plays no effect. Another
    // message for a day that is already signed plays nothing either.
    if (isVisible() && !m_respSign.signedToday && next.signedToday)
    {
        // A streak slot outside the five has no effect to play.
        if (next.continueDay >= 1 && next.continueDay <= MSG_RESP_SIGN::kStreakSlots)
        {
            // Shown before it is played, as the slot's effect layer was hidden while the slot was
            // not taken.
            kept(numbered("m_pLayerEffect_", next.continueDay)).show();
            play(m_pSignEffectAnim[static_cast<size_t>(next.continueDay - 1)]);
        }
        m_bSignEffectPending = true;
        kept("m_pLayerEffect").show();
        play(m_pSignEffectAnimMain);
    }
    m_respSign = next;
    // An open page keeps the day that the player selected. A closed one moves the selection to the
    // current sign-in day, ready for the next opening.
    if (isVisible())
    {
        _refreshSignAward();
        kept("m_pImgSignCircleNum").setVisible(!m_respSign.signedToday);
    }
    else
        m_nSelDay = m_respSign.signDay;

    // An unsigned day counts as one more thing to collect: 3 tasks with a reward waiting give 4,
    // and 3 again after signing.
    MainUI::singleton()->setActivityTipNum(ActivityManager::singleton()->getTasksGainNum() +
                                           (m_respSign.signedToday ? 0 : 1));
    // Queues the dialog while today is unsigned; onPopWindow later opens it on the sign-in tab.
    if (!m_respSign.signedToday)
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::DailySignIn, this);
}
