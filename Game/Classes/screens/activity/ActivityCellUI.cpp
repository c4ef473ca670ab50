/*
 * Fills one row of the task list and carries out what its buttons ask for. An index leads to a
 * quest id, and the id to the player's progress and the quest tables, from which the row takes its
 * texts, up to two rewards and one of three endings: done, collect or go. The go button first
 * performs the quest's action, then opens its web page if it has one, and the two results together
 * decide whether the activity dialog closes. Both buttons work on the quest id stored by the last
 * fill, so a reused row acts for the task it shows.
 */
#include "screens/activity/ActivityCellUI.h"

#include "city/CCityBuildManager.h"
#include "core/UrlFormat.h"
#include "core/app/GameLogic.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/ShopConfigManager.h"
#include "data/items/UICommonIconConfig.h"
#include "data/settings/UrlConfig.h"
#include "data/social/CQuestConfig.h"
#include "data/text/TextConfigManager.h"
#include "net/MessageWriter.h"
#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "player/tasks/ActivityManager.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/arena/CArenaMainUI.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hud/MainUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/rewards/BanneretUI.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/notices/WebUI.h"
#include "ui/widgets/CUIButton.h"

namespace
{
// The quest's "operatetype": where its go button leads.
enum GoAction : int
{
    kRaid = 1,
    kWorldMap = 3,
    kArena = 4,
    kRecruit = 5,
    kHeroes = 6,
    kShop = 7,
    kGemShop = 8,
    kPeerage = 9,
    kOfferWall = 10,
    kPartnerOffer = 11,
    kReportToServer = 12,
};

// How a quest's page is opened. A quest with another number opens no page, and that does not keep
// the dialog open.
enum UrlType : int
{
    kDeviceBrowser = 1,
    kWebDialog = 2,
};

constexpr int kArenaBuilding = 4;
// Tasks of this quest type show no progress line.
constexpr int kNoProgressType = 46;
// Both ends belong to the range: reward kinds 2, 3, 4 and 5 are drawn as items.
constexpr int kFirstItemKind = 2;
constexpr int kLastItemKind = 5;

enum class GoOutcome
{
    Close,    // the activity dialog makes way
    StayOpen, // after a refusal, which the dialog stays open to show
    End,      // nothing more happens
};

// A format of the text table with its placeholders filled, in that entry's style.
template <class... Arguments>
TextInfo filled(const TextInfo& format, const Arguments&... arguments)
{
    // Works on a copy, as the format belongs to the text table and the next row needs its
    // placeholders intact.
    TextInfo text = format;
    text.m_sText = format.m_sText.format(arguments...);
    return text;
}

// A format key that the text table lacks leaves the amount as it stood.
void showAmount(const Widget& label, const std::string& formatKey, int amount)
{
    label.show();
    if (const TextInfo* format = TextConfigManager::singleton()->tryGetConfig(formatKey))
        label.setText(filled(*format, static_cast<unsigned>(amount)));
}

// Runs the action and tells the caller what becomes of the dialog. An action number without a
// case, 0 included, does nothing and still gives Close, so a quest that has only a web page passes
// through here and goes on to it.
GoOutcome performGoAction(const QuestCfg& quest)
{
    switch (quest.operateType)
    {
    case kRaid:
        MainUI::singleton()->onRaidButtonClicked();
        break;
    case kWorldMap:
        GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
        break;
    case kArena:
    {
        // The player may not exist yet, or may have no build manager. End then stops the whole
        // tap: no page opens and the dialog stays.
        CCityBuildManager* city = GetMainPlayer() ? GetMainPlayer()->GetBuildManager() : nullptr;
        if (!city)
            return GoOutcome::End;
        // With no such building the player gets a tip instead of the arena. The dialog is kept
        // open, but a web page of the quest would still be opened by the caller.
        if (city->getBuildNumByID(kArenaBuilding) <= 0)
        {
            TipUIMgr::singleton()->showSystemTip("error_39");
            return GoOutcome::StayOpen;
        }
        CArenaMainUI::singleton()->showUI(false);
        break;
    }
    case kRecruit:
        RecruitUI::singleton()->showUI(false);
        break;
    case kHeroes:
        HeroStorageUI::singleton()->showUI(false);
        break;
    case kShop:
        ShopUI::singleton()->showUI(false);
        break;
    case kGemShop:
        ShopUI::showSubShop(ShopConfig::GemPage, false);
        break;
    case kPeerage:
        BanneretUI::singleton()->showUI(false);
        break;
    case kOfferWall:
        OpenUrl::open_TapjoyOffice();
        break;
    case kPartnerOffer:
        LinkExtensionUI::singleton()->showUI(false);
        break;
    case kReportToServer:
        // The quest's type is written as four bytes at offset 8, which reach exactly to the 12
        // given to the writer.
        MessageWriter(MsgId::QuestActionDone, 12).i32(8, quest.type).send();
        break;
    default:
        break;
    }
    return GoOutcome::Close;
}

// False when nothing opened and the activity dialog stays. The task page's address ends in the access key, so it is
// never logged.
bool openQuestPage(const QuestCfg& quest)
{
    const UrlConfig* urls = UrlConfig::singleton();
    // goUrl holds the name of an address, not the address itself. An unknown name gives null and
    // nothing opens, but the result is still true, so the dialog may close.
    if (quest.urlType == kDeviceBrowser)
    {
        const char* address = quest.goUrl == "QuestGoogleUrl"   ? urls->getQuestGoogleUrl()
                              : quest.goUrl == "QuestRaiderUrl" ? urls->getQuestRaiderUrl()
                                                                : nullptr;
        if (address)
            OpenUrl::open_url(address);
        return true;
    }
    if (quest.urlType != kWebDialog)
        return true;
    if (quest.goUrl == "QuestActivityUrl")
    {
        const char* address = urls->getQuestActivityUrl();
        // Tested before the key is appended, because building a string from a null pointer is
        // undefined. This is the one case that returns false.
        if (!address)
            return false;
        // The key is encoded so that it cannot add parameters to the address; letters and digits stand as they are.
        const std::string page = address + percentEncode(AuthManager::singleton()->GetAccessKey());
        // The pointer from c_str is good only until this block ends, where the page string is
        // destroyed.
        WebUI::singleton()->openUrl(page.c_str(), ActivityUI::singleton(), "s_setting_event");
    }
    else if (quest.goUrl == "QuestRaiderUrl")
    {
        if (const char* address = urls->getQuestRaiderUrl())
            WebUI::singleton()->openUrl(address, ActivityUI::singleton(), "operation_guide_main_title");
    }
    return true;
}
} // namespace

ActivityCellUI* ActivityCellUI::createActivityCell(engine::Node* parent)
{
    ActivityCellUI* cell = engine::make<ActivityCellUI>();
    // The layout is loaded before the row joins its parent, so a row that failed to load is never
    // attached.
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    if (parent)
        parent->addChild(cell);
    return cell;
}

// The handlers look up m_nQuestID at the time of the tap, so they are bound once and stay right
// when the row is filled for another task. The hiding at the end lets a new row start blank until
// its first fill.
void ActivityCellUI::bindController(UIMembers& members)
{
    if (auto* reward = members.find<CUIButton>("m_pBtnGetReward"))
    {
        members.onTap(reward, [this] { getActivityReward(); });
        reward->setZoomOnTouchDown(true);
    }
    // Despite its name, this member has to be a button; if it is not found as one, the row gets no
    // go handler.
    if (auto* go = members.find<CUIButton>("m_pLayerGo"))
    {
        members.onTap(go, [this] { onClickGoButton(); });
        go->setZoomOnTouchDown(true);
    }
    members.localise({"m_pTextGetReward", "m_pTextGo", "m_pTextOver"});
    _setControlHidden();
}

// Clears the ending and the rewards of the former task. setActivityCellByIdx relies on it, since
// its later steps only show these controls and never hide those that the new task does not need.
void ActivityCellUI::_setControlHidden()
{
    members().hide({"m_pTextOver", "m_pBtnGetReward", "m_pLayerGo"});
    for (int slot = 1; slot <= kRewardSlots; ++slot)
    {
        member(numbered("m_pImgRewardTypeIcon_", slot)).hide();
        member(numbered("m_pTextRewardValue_", slot)).hide();
        member(numbered("m_pLayerReward_", slot)).hide();
    }
}

// Hides first, then shows what the task at that index needs. The quest id is stored before the
// records are looked up, and the row is filled further only when progress, level and quest are all
// found.
void ActivityCellUI::setActivityCellByIdx(int index)
{
    _setControlHidden();
    const Widget odd = member("m_pImgBg_01");
    const Widget even = member("m_pImgBg_02");
    if (odd && even)
    {
        // Rows are striped: index 0 shows m_pImgBg_02, index 1 shows m_pImgBg_01.
        odd.setVisible(index % 2 != 0);
        even.setVisible(index % 2 == 0);
    }

    const ActivityManager::QuestList& tasks = ActivityManager::singleton()->getTasks();
    // The sign is tested before the cast to an unsigned size, in which a negative index would
    // become a huge one.
    if (index < 0 || static_cast<size_t>(index) >= tasks.size())
        return;
    m_nQuestID = tasks[static_cast<size_t>(index)]->id;
    // The progress is looked up again by id instead of being taken from the list entry, and a null
    // result ends the fill below.
    const ClientQuestData* task = ActivityManager::singleton()->getTaskData(m_nQuestID);
    const QuestLvCfg* level = task ? CQuestConfig::singleton()->getQuestLvCfg(m_nQuestID, task->level) : nullptr;
    const QuestCfg* quest = CQuestConfig::singleton()->getQuestCfg(m_nQuestID);
    if (!task || !level || !quest)
        return;

    member("m_pImgActivitiesType").setPicture(quest->icon);
    member("m_pTextActivitiesName").setText(textOf(level->tid));
    const Widget progress = member("m_pTextActivitiesInfo");
    if (!progress || quest->type == kNoProgressType)
        progress.hide();
    else if (const TextInfo* format = TextConfigManager::singleton()->tryGetConfig(progress.ownKey()))
    {
        const auto target = static_cast<unsigned>(level->progress);
        // A repeating quest shows its raw count, others stop at the target. With a progress of 7
        // and a target of 5, the first reads 7 of 5 and the second 5 of 5.
        const unsigned shown = quest->loop ? task->progress : std::min(task->progress, target);
        progress.show().setText(filled(*format, static_cast<int>(shown), level->progress));
    }

    // Currencies and items fill their own slots from the first one on, whatever place the reward
    // has in the table. If reward 1 is an item and reward 2 a currency, both land in slot 1 of
    // their group.
    int currencySlot = 1;
    int itemSlot = 1;
    const std::array rewards{&level->reward1, &level->reward2};
    for (int number = 1; number <= kRewardSlots; ++number)
    {
        const RewardTriple& reward = *rewards[static_cast<size_t>(number - 1)];
        // A reward whose kind is neither a currency nor an item takes no slot and shows nothing.
        if (reward.kind == RewardTriple::KindCommonIcon && currencySlot <= kRewardSlots)
        {
            const int slot = currencySlot++;
            const Widget icon = member(numbered("m_pImgRewardTypeIcon_", slot)).show();
            if (const AttributeData* currency = UICommonIconConfig::singleton()->getUIIconByID(reward.id))
                icon.setPicture(currency->icon);
            // The label comes from the slot but the format key from the reward's number: a
            // currency that is reward 2 and sits in slot 1 is written with the key of
            // m_pTextRewardValue_2.
            showAmount(member(numbered("m_pTextRewardValue_", slot)),
                       member(numbered("m_pTextRewardValue_", number)).ownKey(), reward.count);
        }
        else if (reward.kind >= kFirstItemKind && reward.kind <= kLastItemKind && itemSlot <= kRewardSlots)
        {
            const int slot = itemSlot++;
            member(numbered("m_pLayerReward_", slot)).show();
            const Widget icon = member(numbered("m_pImgItemIcon_", slot)).show();
            showAmount(member(numbered("m_pTextItemNum_", slot)), member(numbered("m_pTextItemNum_", number)).ownKey(),
                       reward.count);
            // The frame is shown first, then its node goes to ItemCellUI, which sets the quality
            // by the item's id. This happens even when the item has no record, in which case only
            // the icon stays as it was.
            ItemCellUI::setItemQuality(member(numbered("m_pImgActivtyQuality", slot)).show().node(), reward.id,
                                       ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
            if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(reward.id))
                icon.setPicture(item->iconFile);
        }
    }

    // One ending at most is shown, since _setControlHidden has hidden all three. A task that is
    // neither finished nor collectable gets the go button only if it has an action or a page to
    // lead to.
    if (task->state == ClientQuestData::kFinished)
        member("m_pTextOver").show();
    else if (task->state == ClientQuestData::kCollectable)
        member("m_pBtnGetReward").show();
    else if (quest->operateType != 0 || !quest->goUrl.empty())
        member("m_pLayerGo").show();
}

// Only the request goes out; the row itself changes when it is filled again.
void ActivityCellUI::getActivityReward()
{
    ActivityManager::singleton()->onRequestGetReward(m_nQuestID);
}

// An action and a page can both follow from one tap. The dialog closes only if the action gave
// Close and the page, when there is one, did not return false.
void ActivityCellUI::onClickGoButton()
{
    const QuestCfg* quest = CQuestConfig::singleton()->getQuestCfg(m_nQuestID);
    if (!quest)
        return;
    const GoOutcome outcome = performGoAction(*quest);
    if (outcome == GoOutcome::End)
        return;
    bool closes = outcome == GoOutcome::Close;
    // An empty address skips the page and leaves the action's decision as it is. This step can
    // only turn closing off, never on.
    if (!quest->goUrl.empty() && !openQuestPage(*quest))
        closes = false;
    // Comes last, after the new screen or page has been asked for.
    if (closes)
        ActivityUI::singleton()->closeUI(false);
}
