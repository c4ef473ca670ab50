// The HUD's life, its buttons and its hover tips. The values and the badges have files of their own.
#include "screens/hud/MainUI.h"

#include "city/CCityBuildManager.h"
#include "core/CEventCenter.h"
#include "core/app/GameLogic.h"
#include "data/settings/CGlobalConfig.h"
#include "player/Player.h"
#include "player/gifts/GiftManager.h"
#include "screens/activity/AchievementUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/bag/BagUI.h"
#include "screens/chat/ChatUI.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/login/CreateRoleUI.h"
#include "screens/mail/EmailUI.h"
#include "screens/rank/RankUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/rewards/BanneretUI.h"
#include "screens/rewards/GiftUI.h"
#include "screens/settings/SystemSettingUI.h"
#include "screens/shop/ShopUI.h"
#include "session/raid/CBattleManager.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/widgets/CUILayer.h"

namespace
{

constexpr int64_t kAnyOpponent = -1;

// A plain function, so that onRaidButtonClicked can call it at once or hand it to the confirm box.
void applyForRaid()
{
    CBattleManager::singleton()->applyForBattle(BATTLE_TYPE::Raid, kAnyOpponent, 0);
}

void openResourcePage()
{
    ShopUI::showSubShop(ShopConfig::ResourcePageShortcut, false);
}

} // namespace

// Null before the first singleton() call and again after destory().
MainUI* MainUI::ms_this = nullptr;

// Creates the HUD on demand, so a call after destory() builds a new one. The reference from new
// belongs to ms_this until destory() releases it.
MainUI* MainUI::singleton()
{
    if (!ms_this)
        ms_this = new MainUI();
    return ms_this;
}

// The callbacks hold a bare pointer to the HUD, so all three registrations are removed, with the
// same pointer as key, before the object is released. A new registration elsewhere in the class
// needs its counterpart here.
void MainUI::destory()
{
    if (!ms_this)
        return;
    if (CCityBuildManager* buildings = GetMainPlayer()->GetBuildManager())
        buildings->UnRegisterBuildUpgradeDoneCallback(ms_this);
    CEventCenter::UnRegister(ms_this);
    GetMainPlayer()->unregisterPlayerDataChangedListener(ms_this);

    ms_this->closeUI(true);
    ms_this->doRemoveRootNode();
    // ms_this is cleared before the release, so it never points to a deleted HUD.
    std::exchange(ms_this, nullptr)->release();
}

MainUI::MainUI()
{
    setTouchTransparent(true);
}

// Defined here because the header only declares C9ScaleSpritePorgress, and destroying the two bar
// references needs the full type.
MainUI::~MainUI() = default;

void MainUI::bindController(UIMembers& members)
{
    _bindButtons(members);
    _bindValues(members);
    _bindBadges(members);
    _bindHoverTips(members);
}

void MainUI::initControls()
{
    // The callback ignores its argument: any finished upgrade can change what the shop offers, so
    // the whole count is taken again.
    if (CCityBuildManager* buildings = GetMainPlayer()->GetBuildManager())
        buildings->RegisterBuildUpgradeDoneCallback(this, [this](int) { updateShopTip(); });
    // Both gift events lead to the same refresh, which reads the present state from GiftManager
    // and needs nothing from the event.
    for (const char* event : {GiftManager::kGiftEvent, GiftManager::kFirstGiftEvent})
        CEventCenter::Register(event, this, [this] { _updateGiftIcon(); });
}

void MainUI::initData()
{
    // From here on single changes arrive through onPlayerAttributeChanged; the two calls below set
    // the starting state.
    GetMainPlayer()->registerPlayerDataChangedListener(this, std::bind_front(&MainUI::onPlayerAttributeChanged, this));
    _fillValues();
    _fillBadges();
}

void MainUI::_bindButtons(UIMembers& members)
{
    // Pairs each button's name in the layout with its handler. A new button that calls a method of
    // this class needs just a row here.
    static constexpr std::pair<const char*, void (MainUI::*)()> kButtons[] = {
        {"m_pBtnAddGem", &MainUI::onAddGemButtonClicked},
        {"m_pBtnAddShield", &MainUI::onAddShieldButtonClicked},
        {"m_pAddWorker", &MainUI::onAddWorkerButtonClicked},
        {"m_pAddPvePoint", &MainUI::onAddPvePointButtonClicked},
        {"m_pBtnAchievementButton", &MainUI::onAchieveButtonClicked},
        {"m_pBtnMailBoxButton", &MainUI::onMailButtonClicked},
        {"m_pBtnRankButton", &MainUI::onRankButtonClicked},
        {"m_pBtnSettingButton", &MainUI::onSettingButtonClicked},
        {"m_pBtnShopButton", &MainUI::onShopButtonClicked},
        {"m_pBtnHeroButton", &MainUI::onHeroInfoButtonClicked},
        {"m_pBtnItemButton", &MainUI::onBagButtonClicked},
        {"m_pBtnFriend", &MainUI::onFriendButtonClicked},
        {"m_pBtnActivitiesButton", &MainUI::onActivitiesClicked},
        {"m_pBtnMerit", &MainUI::onBanneretClicked},
        {"m_pBtnGiftButton", &MainUI::onGiftButtonClicked},
        {"m_pBtnChat", &MainUI::onChatButtonClicked},
        {"m_pBtnRaidButton", &MainUI::onRaidButtonClicked},
        {"m_pBtnBossdom", &MainUI::onBossdomButtonClicked},
    };
    for (const auto& [name, handler] : kButtons)
        members.onTap(name, std::bind_front(handler, this));
    // Gold and elixir share one shop page, so both buttons take the same free function instead of
    // a row in the table.
    members.onTap("m_pBtnAddGold", openResourcePage);
    members.onTap("m_pBtnAddElixir", openResourcePage);

    members.localise({"m_pTextMailBoxButton", "m_pTextAttackButton", "m_pTextAchieveButton", "m_pTextShopButton",
                      "m_pTextSettingButton"});
}

void MainUI::_bindHoverTips(UIMembers& members)
{
    // Each anchor names the text of its tip, and lies on the side where the bubble is to be.
    for (const std::string value : {"Worker", "Gold", "Elixir", "Gem", "Shield", "Merit", "Honer"})
    {
        const std::string areaName = "m_pBtnHovering" + value;
        const Widget area = members[areaName];
        const Widget anchor = members["m_pNodeHovering" + value];
        // Captured by copy, since area and anchor end with each pass of the loop while the handler
        // is called later.
        members.onTouchDown(areaName, [=] { CFloatTipLayer::onShowHint(area.node(), anchor.as<CUILayer>()); });
    }
    // Kept out of the loop because the text of this tip depends on the player's state at the
    // moment of the touch.
    members.onTouchDown("m_pBtnHoveringPvpPoint", [this] { _showForceTip(); });
}

void MainUI::_showForceTip()
{
    // A time above 0 chooses the refill text, and 0 the other one.
    const bool isRefilling = GetMainPlayer()->getReplaceAllForceTime() > 0;
    CFloatTipLayer::showHint(isRefilling ? "o_hovering_pvepoint" : "o_force_note_empty",
                             members().find("m_pBtnHoveringPvpPoint"),
                             members().find<CUILayer>("m_pNodeHoveringPvpPoint"), /*live*/ true);
}

// The caller must stop on true, as the rank and chat buttons do. The interrupted action is not
// remembered, so the player taps again after choosing a name.
bool MainUI::isUserNameEmpty()
{
    const bool isEmpty = std::string_view(GetMainPlayer()->GetName()).empty();
    if (isEmpty)
        CreateRoleUI::singleton()->showUI(false);
    return isEmpty;
}

void MainUI::onAddGemButtonClicked()
{
    ShopUI::showSubShop(ShopConfig::GemPage, false);
}

void MainUI::onAddShieldButtonClicked()
{
    ShopUI::showSubShop(ShopConfig::ShieldPage, false);
}

void MainUI::onAddWorkerButtonClicked()
{
    ShopUI::doBuyQueue();
}

// A tap only opens the purchase box with the configured gem price; the request for points sits in
// the callback for the confirmation.
void MainUI::onAddPvePointButtonClicked()
{
    ShopUI::showBuyGemUI(CGlobalConfig::singleton()->getReplyForceGem(), localised("o_force_buy_title"),
                         localised("o_force_buy_text"),
                         ShopUI::whenConfirmed([] { CBattleManager::singleton()->requestGemFightForce(); }));
}

void MainUI::onAchieveButtonClicked()
{
    AchievementUI::singleton()->showUI(false);
}

void MainUI::onMailButtonClicked()
{
    EmailUI::singleton()->showUI(false);
}

void MainUI::onRankButtonClicked()
{
    if (!isUserNameEmpty())
        RankUI::singleton()->showUI(false);
}

void MainUI::onSettingButtonClicked()
{
    SystemSettingUI::singleton()->showUI(false);
}

void MainUI::onShopButtonClicked()
{
    ShopUI::singleton()->showUI(false);
}

void MainUI::onHeroInfoButtonClicked()
{
    HeroStorageUI::singleton()->showUI(false);
}

void MainUI::onBagButtonClicked()
{
    BagUI::singleton()->showUI(false);
}

// Despite its name, this is the button that recruits heroes.
void MainUI::onFriendButtonClicked()
{
    RecruitUI::singleton()->showUI(false);
}

void MainUI::onActivitiesClicked()
{
    ActivityUI::singleton()->showUI(false);
}

void MainUI::onBanneretClicked()
{
    BanneretUI::singleton()->showUI(false);
}

void MainUI::onGiftButtonClicked()
{
    GiftUI::singleton()->showUI(false);
}

void MainUI::onChatButtonClicked()
{
    // Checked before the button is hidden, as otherwise a player without a name would lose the
    // chat button with no chat open.
    if (isUserNameEmpty())
        return;
    // Stays hidden until showChatButton() is called.
    member("m_pBtnChat").hide();
    ChatUI::singleton()->showChat(true);
}

// The node is not used; it lets the method fit a callback that passes one, while the default
// allows a plain call.
void MainUI::closeChat(engine::Node*)
{
    showChatButton();
    ChatUI::singleton()->closeUI(true);
}

void MainUI::showChatButton()
{
    member("m_pBtnChat").show();
}

void MainUI::onRaidButtonClicked()
{
    // An end time of 0 means no protection, so the raid is applied for at once. With any other
    // value the player is asked first, and the same function runs on the confirmation.
    if (GetMainPlayer()->GetProtectEndTime() == 0)
    {
        applyForRaid();
        return;
    }
    CMessageBoxMgr::singleton()->askToConfirm(
        {.title = localised("f_protect_atk_title"), .info = localised("f_protect_atk_text")}, applyForRaid);
}

void MainUI::onBossdomButtonClicked()
{
    // The button opens no dialog: it changes the game state, which leaves the city for the world
    // map.
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
}
