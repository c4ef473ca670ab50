// The HUD of the player's own city: the player's values, the badges of what is waiting, and the buttons into every
// feature. Entering the city builds it anew and the other game states only hide it, so it keeps no values of its own.
#pragma once

#include "player/PlayerTypes.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/text/LabelBMFontPair.h"

class C9ScaleSpritePorgress;

class MainUI : public CUIDialogManager
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/main.ccbi";
    static constexpr const char* SC_SHIELD_VALUE_NONE_TID = "o_main_shield_none";

    static MainUI* singleton();
    // Deletes the HUD, if there is one, with all its registrations.
    static void destory();

    const char* getCCBIPath() override { return SC_CCB_FILE_PATH; }
    // The HUD stays through a reload.
    void OnGameReloaded() override {}

    // Guards what needs a named player: true, with the name dialog opened, while there is no name.
    bool isUserNameEmpty();

    // The buttons. Other screens share some of them.
    void onAddGemButtonClicked();
    void onAddShieldButtonClicked();
    void onAddWorkerButtonClicked();
    void onAddPvePointButtonClicked();
    void onAchieveButtonClicked();
    void onMailButtonClicked();
    void onRankButtonClicked();
    void onSettingButtonClicked();
    void onShopButtonClicked();
    void onHeroInfoButtonClicked();
    void onBagButtonClicked();
    void onFriendButtonClicked();
    void onActivitiesClicked();
    void onBanneretClicked();
    void onGiftButtonClicked();
    void onChatButtonClicked();
    void onRaidButtonClicked();
    void onBossdomButtonClicked();
    // For the chat, when its panel has slid out.
    void closeChat(engine::Node* = nullptr);
    // For the chat, whenever it closes.
    void showChatButton();

    // Refreshes the one label that shows that value.
    void onPlayerAttributeChanged(E_UpdatePlayerType type, int oldValue, int newValue);

    // The badges; a count of 0 or less hides one. Every showing fills them all again, but for the chat's.
    void setMailTipNum(int count);
    void setChatTipNum(int count);
    void setOrbitTipNum(int count);
    void setActivityTipNum(int count);
    void setAchievementTipNum(int count);
    void setBanneretTipNum();
    void setBanneretIcon();
    void updateShopTip();

private:
    MainUI();
    ~MainUI() override;

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    void _bindButtons(UIMembers& members);
    void _bindValues(UIMembers& members);
    void _bindBadges(UIMembers& members);
    void _bindHoverTips(UIMembers& members);
    void _showForceTip();

    void _fillValues();
    void _showBuilders(const Widget& label);

    void _fillBadges();
    void _showCount(std::string_view bubble, std::string_view label, int count);
    void _updateGiftIcon();

    static MainUI* ms_this;

    engine::Ref<C9ScaleSpritePorgress> m_goldBar;
    engine::Ref<C9ScaleSpritePorgress> m_elixirBar;
    // The mail count's pattern, which the chat and world-map counts share.
    std::string m_sTipNumTid;
    LabelBMFontPair m_shopCount;
    LabelBMFontPair m_giftCount;
};
