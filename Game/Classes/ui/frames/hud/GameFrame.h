// The older main HUD of the city, on layout "main.xml": the player panel with shop, settings, rank, mail and
// achievement buttons, an attack panel, the shield and builder counters, and a row of tip buttons for the picked
// building that slides up from the bottom. Nothing in the game makes one, so g_pGameFrame stays null there; the
// player, the shop, the building frames and the older tutorial act on it only when it exists.
#pragma once

#include "ui/frames/hud/PlayerInfoFrame.h"

#include <cstdint>
#include <map>
#include <vector>

class Building;

// The tip buttons, by what they do; each button's tag is its value.
enum E_BtnFuncType : int
{
    E_BtnFunc_Info = 1,
    E_BtnFunc_Upgrade = 2,
    E_BtnFunc_Speed = 3,
    E_BtnFunc_Del = 4,
    E_BtnFunc_Cancle = 5,
    E_BtnFunc_Function = 6,
    E_BtnFunc_Evolution = 7,
    E_BtnFunc_SelectRow = 8,
    E_BtnFunc_RotateRow = 9,
    E_BtnFunc_Defense = 10,
    E_BtnFunc_Collect = 11,
    E_BtnFunc_HeroRevive = 12,
    E_BtnFunc_HeroIn = 13,
    E_BtnFunc_Consortia = 14,
    E_BtnFunc_BuyBuff = 15,
    E_BtnFunc_ConsortiaBoss = 16,
};

// Whose count ReflashTip shows; the others change nothing.
enum E_GameFrame_TipType : int
{
    E_GameFrame_Tip_Email = 1,
    E_GameFrame_Tip_Achievement = 2,
    E_GameFrame_Tip_CashReward = 3,
};

class GameFrame : public PlayerInfoFrame
{
public:
    static constexpr unsigned kBattlePowerThatAsksForAName = 500;
    static constexpr int kMaxBuilders = 5;

    GameFrame();
    ~GameFrame() override;

    void Show() override;
    void Close() override;
    void UpdatePlayerInfoData(E_UpdatePlayerType type, bool animate) override;
    // Shows the shield's time when its whole seconds changed.
    void Update(float seconds);

    void SetPlayerName(const char* name);
    void SetShopNum(int count);
    void HideAll();
    void ShowControl(const char* name);
    void ShowAll();
    void ResetControl();
    // A count of -1 is none for mail, and the unclaimed rewards for cash rewards.
    void ReflashTip(E_GameFrame_TipType type, int count);

    // Shows the tip buttons of the player's picked building, or slides them away.
    void RefreshTipBtn(bool animate);

    // Plays at once while the frame is shown and no achievement plays; otherwise waits its turn.
    void AchievementTaskCompleted(unsigned char id);
    void ShowCompleted();

    // In display order.
    const std::vector<E_BtnFuncType>& GetShownTipButtons() const { return m_shownTipButtons; }
    D_Canvas* GetTipButton(E_BtnFuncType type) const;
    const std::vector<std::uint8_t>& GetPendingAchievements() const { return m_pendingAchievements; }

    void _tipBtnDown(D_Control*) {}
    void _tipBtnUp(D_Control* control);
    void _tipBtnAnimEnd(D_Control* control);
    void _tipBtnShowCallback(engine::Node* node);
    void _tipBtnHideCallback(engine::Node* node);
    void _playAchievementTaskCallback(engine::Node* node);

protected:
    void _initUI() override;
    void _setText() override;

private:
    void _showBuildingTipBtn(Building* building, bool animate);
    void _hideTipBtn(bool animate);
    void _setBtnFunc(const char* name, E_BtnFuncType type);
    void _showTipButton(E_BtnFuncType type) { m_shownTipButtons.push_back(type); }
    void _showUpgrade(Building* building, bool wholeRow);
    void _showFunction(const char* icon, unsigned nameText);
    void _showCollect(const char* icon);
    void _placeTipButtons(bool animate);
    void _stopSpeedEffect();
    void _playAchievementTaskCompleted(unsigned char id);
    void _showCount(D_Canvas* canvas, int count);

    void _shopBtnClick(D_Control*);
    void _emailBtnClick(D_Control*);
    void _settingsBtnClick(D_Control*);
    void _cashRewardBtnClick(D_Control*) {}
    void _attackBtnClick(D_Control* control);
    void _rankBtnClick(D_Control*);
    void _achievementsBtnClick(D_Control*);
    void _farmerAdd(D_Control*) {}
    void _cashBtnClick(D_Control*);
    void _protectClick(D_Control*);
    void _honorBtnClick(D_Control*) {}
    void _battlePowerBtnClick(D_Control*) {}

    std::map<E_BtnFuncType, D_Canvas*> m_tipButtons;
    D_Canvas* m_pCashRewardCanvas = nullptr;
    D_Canvas* m_pEmailCanvas = nullptr;
    D_Canvas* m_pAchievementsCanvas = nullptr;
    D_Canvas* m_pBottomCanvas = nullptr;
    D_Label* m_pBottomTitle = nullptr;
    D_Image* m_pUpgradeIcon = nullptr;
    D_Label* m_pUpgradePrice = nullptr;
    D_Label* m_pDelPrice = nullptr;
    D_Label* m_pSpeedPrice = nullptr;
    D_Image* m_pDelIcon = nullptr;
    D_Label* m_pDelName = nullptr;
    D_Image* m_pFunctionIcon = nullptr;
    D_Control* m_pFunctionBtn = nullptr;
    D_Label* m_pFunctionName = nullptr;
    D_Label* m_pHeroRevivePrice = nullptr;
    D_Label* m_pPlayerName = nullptr;
    D_Image* m_pCollectIcon = nullptr;
    D_Control* m_pCollectBtn = nullptr;
    D_Label* m_pCollectName = nullptr;
    D_Control* m_pFarmerBtn = nullptr;
    D_Label* m_pProtectLabel = nullptr;
    D_Image* m_pAchievementImage = nullptr;
    D_Canvas* m_pShopBadge = nullptr;
    D_Canvas* m_pAttackCanvas = nullptr;
    D_Control* m_pAttackImg = nullptr;
    D_Canvas* m_pAttackCanvas1 = nullptr;
    D_Canvas* m_pAttackCanvas2 = nullptr;

    std::vector<E_BtnFuncType> m_shownTipButtons;
    std::vector<std::uint8_t> m_pendingAchievements;
    int m_lastShield = 0;
    int m_speedEffect = -1;
    int m_achievementEffect = -1;
};

// Null unless a GameFrame has been made.
inline GameFrame* g_pGameFrame = nullptr;
