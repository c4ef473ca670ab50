/*
 * Drives the home screen's main frame: player figures, shield time, count badges, the attack
 * choices, the row of tip buttons for the picked building, and the achievement picture. _initUI
 * binds the controls and fills m_tipButtons, on which the tip code rests. A pick leads through
 * RefreshTipBtn to a chosen set of buttons, which is laid out, then hidden or replaced; a press
 * finds its action by the button's tag. m_shownTipButtons holds the current set, and the two
 * effect handles tell whether an effect is held, so they are reset whenever one is stopped.
 */
#include "ui/frames/hud/GameFrame.h"

#include "Engine/actions/Actions.h"
#include "core/Helpers.h"
#include "core/NumberPattern.h"
#include "core/app/Language.h"
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/mail/EmailDataManager.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/UIEffectPlayer.h"
#include "screens/activity/AchievementUI.h"
#include "screens/bag/BagUI.h"
#include "screens/shop/ShopUI.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/DungenMainFrame.h"
#include "ui/frames/FrameBinding.h"
#include "ui/frames/SettingFrame.h"
#include "ui/frames/ShopFrame.h"
#include "ui/frames/buildings/BuildEvolutionFrame.h"

#include <cmath>

namespace act = engine::act;

namespace
{

// The tip buttons in the order in which they are bound.
constexpr std::pair<const char*, E_BtnFuncType> kTipButtons[] = {
    {"InfoBtn", E_BtnFunc_Info},           {"UpgradeBtn", E_BtnFunc_Upgrade},
    {"SpeedBtn", E_BtnFunc_Speed},         {"DelBtn", E_BtnFunc_Del},
    {"CancleBtn", E_BtnFunc_Cancle},       {"FunctionBtn", E_BtnFunc_Function},
    {"CollectBtn", E_BtnFunc_Collect},     {"SelectRowBtn", E_BtnFunc_SelectRow},
    {"EvolutionBtn", E_BtnFunc_Evolution}, {"RotateRowBtn", E_BtnFunc_RotateRow},
    {"DefenseBtn", E_BtnFunc_Defense},     {"HeroReviveBtn", E_BtnFunc_HeroRevive},
    {"HeroInBtn", E_BtnFunc_HeroIn},       {"ConsortiaBtn", E_BtnFunc_Consortia},
    {"BuyBuffBtn", E_BtnFunc_BuyBuff},     {"ConsortiaBossBtn", E_BtnFunc_ConsortiaBoss},
};

// The names under the tip buttons, by numbered text.
constexpr std::pair<const char*, unsigned> kTipButtonNames[] = {
    {"InfoBtn", 51},          {"SelectRowBtn", 62},
    {"RotateRowBtn", 72},     {"UpgradeBtn", 52},
    {"SpeedBtn", 63},         {"DelBtn", 56},
    {"CancleBtn", 2},         {"EvolutionBtn", 1302},
    {"HeroReviveBtn", 19465}, {"HeroInBtn", 34130},
    {"DefenseBtn", 60301},    {"ConsortiaBtn", 36000},
    {"BuyBuffBtn", 36130},    {"ConsortiaBossBtn", 36146},
};

namespace Text
{
constexpr unsigned kNoShield = 24;
constexpr unsigned kBattle = 16;
constexpr unsigned kShop = 1607;
constexpr unsigned kNameAndLevel = 61;
constexpr unsigned kArena = 59;
constexpr unsigned kTraining = 55;
constexpr unsigned kCollect = 54;
constexpr unsigned kRemove = 56;
constexpr unsigned kBlast = 15;
} // namespace Text

// Categories and functions of the building records.
constexpr uint8_t kCategoryProduction = 0;
constexpr uint8_t kCategoryHeroBound = 1;
constexpr uint8_t kCategoryBlastable = 2;
constexpr uint8_t kCategoryRemovable = 3;
// Function numbers mean something only together with the category: 4 is a wall under
// kCategoryHeroBound, while under kCategoryProduction it brings the defence and arena buttons.
constexpr uint8_t kFunctionArena = 2;
constexpr uint8_t kFunctionTraining = 3;
constexpr uint8_t kFunctionWall = 4;
constexpr uint8_t kFunctionGuild = 5;

constexpr int kSpeedEffect = 1;
constexpr int kAchievementEffect = 13;

constexpr const char* kGoldIcon = "ui/res/money.png";
constexpr const char* kElixirIcon = "ui/res/crystal.png";
constexpr const char* kArenaIcon = "ui/res/main/arena.png.pvr.ccz";
constexpr const char* kBlastIcon = "ui/res/main/blast.png.pvr.ccz";

// The tip buttons stand this share of a button's width apart, and this share of the bottom canvas above its foot.
constexpr float kTipButtonPitch = 1.05f;
// On a bottom canvas 200 high this puts the buttons at y 10.
constexpr float kTipButtonFoot = 0.05f;
constexpr float kTipRiseSeconds = 0.12f;
constexpr float kTipRiseStagger = 0.02f;
constexpr float kTipBounceSeconds = 0.007f;
// A rising button goes this far past its place, drops twice as far, and comes back up by the same
// amount, so the three moves end exactly on the place.
constexpr float kTipOvershoot = 10;
constexpr float kTipSinkSeconds = 0.05f;
constexpr float kTipSinkStagger = 0.03f;

constexpr float kAchievementStartScale = 2.0f;
constexpr float kAchievementFadeIn = 0.5f;
constexpr float kAchievementHold = 0.5f;
constexpr float kAchievementFlight = 1.0f;
constexpr float kAchievementShrink = 0.5f;

constexpr int kBiggerNameFont = 4;
constexpr char kLanguageWithBitmapNames = 2;

std::string numberOf(int value)
{
    return std::to_string(value);
}

const char* payIcon(int payType)
{
    // Two pictures serve all pay types: whatever is not gold, gems included, gets the crystal one.
    return payType == E_Pay_Gold ? kGoldIcon : kElixirIcon;
}

SelfScene* homeScene()
{
    return SceneManager::GetInstance()->GetSelfScene();
}

Building* pickedBuilding()
{
    // The type is tested before the cast, because a picked object need not be a building. Callers
    // get null both for no pick and for a pick of another kind.
    GameObject* picked = GetMainPlayer()->GetPickedObject();
    return picked && picked->GetType() == E_GameObject_Building ? static_cast<Building*>(picked) : nullptr;
}

// What upgrading every wall of the row that can be upgraded costs, and the walls.
struct RowUpgrade
{
    int payType = E_Pay_Gold;
    int price = 0;
    int goldOrElixir = 0; // what the confirmation names: gold, else elixir, of each wall
    std::vector<int> walls;
};

// Adds up the next level of the walls in the row that pass the upgrade check. Three walls whose
// next levels cost 1000, 1000 and 2000 gold give price 4000, goldOrElixir 4000 and three ids. It
// is worked out afresh both for the button and for the press, so the two can differ if the
// player's state changed between them.
RowUpgrade rowUpgrade()
{
    RowUpgrade row;
    Player* player = GetMainPlayer();
    for (Building* wall : homeScene()->GetWallArray())
    {
        if (!player->CheckUpgradeBuilding(wall))
            continue;
        const T_BuildLvlInfo* next = StaticDB::singleton()->GetBuildLvlInfo(wall->GetBaseID(), wall->GetLvl() + 1);
        // A wall with no record for a next level is left out of the sum and the list alike.
        if (!next)
            continue;
        // The last kind found names the price.
        const auto [payType, cost] = next->goldCost > 0     ? std::pair(E_Pay_Gold, next->goldCost)
                                     : next->elixirCost > 0 ? std::pair(E_Pay_Elixir, next->elixirCost)
                                                            : std::pair(E_Pay_Gems, next->gemCost);
        row.payType = payType;
        row.price += cost;
        // A wall priced in gems adds its gems to price but not here, since this sum looks at gold
        // and elixir only.
        row.goldOrElixir += next->goldCost > 0 ? next->goldCost : next->elixirCost;
        row.walls.push_back(wall->GetID());
    }
    return row;
}

} // namespace

GameFrame::GameFrame() : PlayerInfoFrame("main.xml") {}

GameFrame::~GameFrame()
{
    // Cleared only when it points to this frame, so destroying an older frame does not drop a
    // newer one.
    if (g_pGameFrame == this)
        g_pGameFrame = nullptr;
}

D_Canvas* GameFrame::GetTipButton(E_BtnFuncType type) const
{
    // A button that the layout lacks was never entered in the map, and comes back as null; callers
    // have to test for it.
    const auto found = m_tipButtons.find(type);
    return found == m_tipButtons.end() ? nullptr : found->second;
}

void GameFrame::_initUI()
{
    PlayerInfoFrame::_initUI();
    FrameBinding binding(m_pFrame.get());
    if (!binding.complete())
        return;
    m_pCashRewardCanvas = binding.find<D_Canvas>("CashRewardCanvas");
    m_pEmailCanvas = binding.find<D_Canvas>("AttackCanvas.EmailCanvas");
    m_pAchievementsCanvas = binding.find<D_Canvas>("AttackCanvas.AchievementsCanvas");
    m_pBottomCanvas = binding.find<D_Canvas>("ButtomCanvas");
    m_pBottomTitle = binding.find<D_Label>("ButtomTitleLabel", m_pBottomCanvas);
    D_Canvas* upgrade = binding.find<D_Canvas>("UpgradeBtn", m_pBottomCanvas);
    D_Canvas* upgradePrice = binding.find<D_Canvas>("UpgradeCanvas", upgrade);
    m_pUpgradeIcon = binding.find<D_Image>("ProduceImage", upgradePrice);
    m_pUpgradePrice = binding.find<D_Label>("NumLabel", upgradePrice);
    D_Canvas* del = binding.find<D_Canvas>("DelBtn", m_pBottomCanvas);
    m_pDelPrice = binding.find<D_Label>("NumLabel", del);
    m_pSpeedPrice = binding.find<D_Label>("SpeedBtn.NumLabel", m_pBottomCanvas);
    m_pDelIcon = binding.find<D_Image>("BtnImage", del);
    m_pDelName = binding.find<D_Label>("NameLabel", del);
    m_pFunctionBtn = binding.find("FunctionBtn", m_pBottomCanvas);
    m_pFunctionIcon = binding.find<D_Image>("BtnImage", m_pFunctionBtn);
    m_pFunctionName = binding.find<D_Label>("NameLabel", m_pFunctionBtn);
    m_pHeroRevivePrice = binding.find<D_Label>("HeroReviveBtn.ProduceCanvas.NumLabel", m_pBottomCanvas);
    m_pPlayerName = binding.find<D_Label>("ForceCanvs.NameLabel");
    m_pCollectBtn = binding.find("CollectBtn", m_pBottomCanvas);
    m_pCollectIcon = binding.find<D_Image>("BtnImage", m_pCollectBtn);
    m_pCollectName = binding.find<D_Label>("NameLabel", m_pCollectBtn);
    m_pFarmerBtn = binding.find("FarmerCanvs.BtnImg");
    m_pProtectLabel = binding.find<D_Label>("ProtectCanvas.Label");
    m_pAchievementImage = binding.find<D_Image>("ImageAchievementPlay");
    m_pShopBadge = binding.find<D_Canvas>("NumCanvas", binding.find("CanvasShop.ShopCanvs"));
    m_pAttackCanvas = binding.find<D_Canvas>("AttackCanvas");
    m_pAttackImg = binding.find("AttackImg", m_pAttackCanvas);
    m_pAttackCanvas1 = binding.find<D_Canvas>("AttackCanvas_1", m_pAttackCanvas);
    m_pAttackCanvas2 = binding.find<D_Canvas>("AttackCanvas_2", m_pAttackCanvas);
    // An incomplete binding leaves the frame without handlers, name font and tip buttons. The code
    // below relies on this check, as it uses m_pPlayerName without a null test.
    if (!binding.complete())
        return;

    struct Handler
    {
        D_Control* control;
        void (GameFrame::*handler)(D_Control*);
    };
    D_Control* honour = binding.probe("PlayerBaseInfo.HonorCanvs.Image");
    // This picture needs touch switched on before its release handler below can be of use.
    if (honour)
        honour->SetTouchEnable(true);
    // The three attack controls share one handler, which tells them apart by comparing pointers
    // with the members bound above.
    for (const Handler& entry : {
             Handler{binding.probe("CanvasShop.ShopCanvs"), &GameFrame::_shopBtnClick},
             Handler{m_pEmailCanvas, &GameFrame::_emailBtnClick},
             Handler{binding.probe("CanvasShop.SettingsCanvas"), &GameFrame::_settingsBtnClick},
             Handler{m_pCashRewardCanvas, &GameFrame::_cashRewardBtnClick},
             Handler{m_pAttackImg, &GameFrame::_attackBtnClick},
             Handler{m_pAttackCanvas1, &GameFrame::_attackBtnClick},
             Handler{m_pAttackCanvas2, &GameFrame::_attackBtnClick},
             Handler{binding.probe("CanvasShop.RankCanvas"), &GameFrame::_rankBtnClick},
             Handler{m_pAchievementsCanvas, &GameFrame::_achievementsBtnClick},
             Handler{m_pFarmerBtn, &GameFrame::_farmerAdd},
             Handler{m_pCashBtn, &GameFrame::_cashBtnClick},
             Handler{binding.probe("ProtectCanvas.BtnImg"), &GameFrame::_protectClick},
             Handler{honour, &GameFrame::_honorBtnClick},
             Handler{binding.probe("ForceCanvs.Image"), &GameFrame::_battlePowerBtnClick},
         })
        frame::onRelease(entry.control, this, entry.handler);

    // The larger font size is the fallback for both other cases: another language, or a name label
    // that already has a bitmap font.
    if (g_Lang == kLanguageWithBitmapNames && m_pPlayerName->GetBmpFont().empty())
        m_pPlayerName->SetBmpFont("font_1.fnt");
    else
        m_pPlayerName->SetFontSize(m_pPlayerName->GetFontSize() + kBiggerNameFont);
    // These words stand only until _setText writes the numbered texts to the same two labels.
    frame::setText(m_pFrame->Get<D_Label>("AttackCanvas.TxtLabel"), "Battle");
    frame::setText(m_pFrame->Get<D_Label>("CanvasShop.ShopCanvs.TxtLabel"), "Shop");
    for (const auto& [name, type] : kTipButtons)
        _setBtnFunc(name, type);
}

void GameFrame::_setBtnFunc(const char* name, E_BtnFuncType type)
{
    // Missing buttons are skipped without a word, so the map may hold fewer entries than the
    // table.
    auto* button = frame::find<D_Canvas>(m_pBottomCanvas, name);
    if (!button)
        return;
    button->AppendEvent(D_UI_EvtType::Press, this, &GameFrame::_tipBtnDown);
    button->AppendEvent(D_UI_EvtType::Release, this, &GameFrame::_tipBtnUp);
    m_tipButtons[type] = button;
    // The tag is the button's function. _tipBtnAnimEnd chooses the action by it and
    // _tipBtnShowCallback recognises the last button by it, so it must not be used for anything
    // else.
    button->setTag(type);
}

void GameFrame::_setText()
{
    BaseFrame::_setText();
    // Builds paths such as "InfoBtn.NameLabel". The function and collect buttons are not in the
    // table, because _showFunction and _showCollect name them when they appear.
    for (const auto& [name, text] : kTipButtonNames)
        frame::setText(frame::find<D_Label>(m_pBottomCanvas, std::string(name) + ".NameLabel"), GetTextInfo(text));
    if (!m_pFrame)
        return;
    frame::setText(m_pFrame->Get<D_Label>("AttackCanvas.TxtLabel"), GetTextInfo(Text::kBattle));
    frame::setText(m_pFrame->Get<D_Label>("CanvasShop.ShopCanvs.TxtLabel"), GetTextInfo(Text::kShop));
}

void GameFrame::Show()
{
    BaseFrame::Show();
    ShopFrame::singleton()->RefreshBuildNum(true);
    Player* player = GetMainPlayer();
    frame::setText(m_pPlayerName, player->GetName());
    if (m_pFrame)
        setNumber(m_pFrame->Get<D_Label>("ForceCanvs.ForceLabel"), static_cast<int>(player->GetBattlePower()));
    // Pushes the current figures into a frame that has just opened, with animation off so they
    // appear at once.
    for (const E_UpdatePlayerType type :
         {E_UpdatePlayerType::MaxGold, E_UpdatePlayerType::MaxElixir, E_UpdatePlayerType::Gold,
          E_UpdatePlayerType::Elixir, E_UpdatePlayerType::Gems, E_UpdatePlayerType::BuildingQueue,
          E_UpdatePlayerType::Honour})
        UpdatePlayerInfoData(type, false);
    _hideTipBtn(false);
    ResetControl();
    frame::setVisible(frame::find(m_pEmailCanvas, "NumCanvas"), false);
    frame::setVisible(frame::find(m_pAchievementsCanvas, "NumCanvas"), false);
    // The remembered shield and the label are reset together. Update writes only on a change, so
    // with no shield it leaves this text alone, and with one it replaces it straight away.
    m_lastShield = 0;
    frame::setText(m_pProtectLabel, GetTextInfo(Text::kNoShield));
    Update(0);
}

void GameFrame::Close()
{
    // Effects are stopped while the frame is still up; the helper also resets the handle, so a
    // second Close finds nothing to stop.
    _stopSpeedEffect();
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_achievementEffect, UIEffectPlayer::kNoEffect));
    // Stopping the actions also drops the callback at the end of the flight, which would otherwise
    // go on to the next waiting achievement in a closed frame.
    if (IsShow() && m_pAchievementImage)
        m_pAchievementImage->stopAllActions();
    BaseFrame::Close();
}

void GameFrame::UpdatePlayerInfoData(E_UpdatePlayerType type, bool animate)
{
    // The base frame handles the type first; the cases below add only what this frame shows beyond
    // it.
    PlayerInfoFrame::UpdatePlayerInfoData(type, animate);
    Player* player = GetMainPlayer();
    switch (type)
    {
    case E_UpdatePlayerType::MaxGold:
        _setBar(m_money, player->GetMoney(), player->GetMaxMoney());
        break;
    case E_UpdatePlayerType::MaxElixir:
        _setBar(m_crystal, player->GetCrystal(), player->GetMaxCrystal());
        break;
    case E_UpdatePlayerType::BattlePower:
        if (m_pFrame)
            setNumber(m_pFrame->Get<D_Label>("ForceCanvs.ForceLabel"), static_cast<int>(player->GetBattlePower()));
        // The name check waits until the frame is shown, so a change of battle power behind
        // another screen does not set it off.
        if (player->GetBattlePower() >= kBattlePowerThatAsksForAName && IsShow())
            player->CheckName();
        break;
    case E_UpdatePlayerType::BuildingQueue:
    {
        const int builders = player->GetBuildingQueueMax();
        if (m_pFrame)
        {
            // Shows free builders over all builders: with 5 builders and 3 at work the label reads
            // "2/5".
            const int free = builders - player->GetBuildingQueueNum();
            frame::setText(m_pFrame->Get<D_Label>("FarmerCanvs.Label"), numberOf(free) + "/" + numberOf(builders));
        }
        // The button for adding a builder goes away once the limit is reached.
        frame::setVisible(m_pFarmerBtn, builders < kMaxBuilders);
        break;
    }
    default:
        break;
    }
}

void GameFrame::Update(float)
{
    const int shield = static_cast<int>(GetMainPlayer()->GetProtectEndTime());
    // Called over and over with mostly the same value, so the text is rebuilt only when the value
    // differs from the one last written. Code that changes the label elsewhere must reset
    // m_lastShield too, as Show does.
    if (shield == m_lastShield)
        return;
    m_lastShield = shield;
    frame::setText(m_pProtectLabel, shield == 0 ? GetTextInfo(Text::kNoShield)
                                                : FormateTime(static_cast<unsigned>(shield), E_FormateTime_Minute));
}

void GameFrame::SetPlayerName(const char* name)
{
    frame::setText(m_pPlayerName, name ? name : "");
}

void GameFrame::SetShopNum(int count)
{
    _showCount(m_pShopBadge, count);
}

void GameFrame::_showCount(D_Canvas* canvas, int count)
{
    if (!canvas)
        return;
    // Counts below 1 hide the badge and leave its old text in place; it is rewritten before a
    // later count is seen.
    canvas->setVisible(count >= 1);
    // The shop badge's number sits in a label with another name than in the other badges.
    if (count >= 1)
        setNumber(frame::find<D_Label>(canvas, canvas == m_pShopBadge ? "Label" : "NameLabel"), count);
}

void GameFrame::HideAll()
{
    if (!m_pFrame)
        return;
    // This reaches the controls that the frame itself lists and says nothing about those nested in
    // them, so ShowControl can bring single ones back by name.
    for (auto control = m_pFrame->ControlBegin(); control != m_pFrame->ControlEnd(); ++control)
        (*control)->setVisible(false);
}

void GameFrame::ShowControl(const char* name)
{
    if (m_pFrame && name)
        frame::setVisible(m_pFrame->GetControl(name), true);
}

void GameFrame::ShowAll()
{
    if (!m_pFrame)
        return;
    for (auto control = m_pFrame->ControlBegin(); control != m_pFrame->ControlEnd(); ++control)
        (*control)->setVisible(true);
    // The loop has also revealed the attack choices and the bottom canvas. The refresh hides the
    // choices again and makes the bottom canvas agree with the current pick; it does nothing while
    // the frame is not shown.
    RefreshTipBtn(false);
}

void GameFrame::ResetControl()
{
    // Closes both the attack choices and the tip buttons at once, without touching the picked
    // object.
    frame::setVisible(m_pAttackCanvas1, false);
    frame::setVisible(m_pAttackCanvas2, false);
    _hideTipBtn(false);
}

void GameFrame::ReflashTip(E_GameFrame_TipType type, int count)
{
    // An email count below 0 is taken as 0 and hides the badge. For cash rewards -1 means that the
    // count is to be asked from the player. Other types change nothing here.
    if (type == E_GameFrame_Tip_Email)
        _showCount(frame::find<D_Canvas>(m_pEmailCanvas, "NumCanvas"), std::max(count, 0));
    else if (type == E_GameFrame_Tip_CashReward)
        _showCount(frame::find<D_Canvas>(m_pCashRewardCanvas, "NumCanvas"),
                   count == -1 ? GetMainPlayer()->GetRewardUncClaimedNum() : count);
}

// Handlers

void GameFrame::_shopBtnClick(D_Control*)
{
    ShopUI::singleton()->showUI(false);
}

void GameFrame::_emailBtnClick(D_Control*)
{
    // The control bound as the email canvas opens the bag screen.
    BagUI::singleton()->showUI(false);
}

void GameFrame::_settingsBtnClick(D_Control*)
{
    // The setting frame may not exist, so the press is then ignored.
    if (g_pSettingFrame)
        g_pSettingFrame->Show();
}

void GameFrame::_rankBtnClick(D_Control*)
{
    GetMainPlayer()->CheckName();
}

void GameFrame::_achievementsBtnClick(D_Control*)
{
    AchievementUI::singleton()->showUI(false);
}

void GameFrame::_cashBtnClick(D_Control*)
{
    ShopFrame::singleton()->Show(E_SHOPTYPE_Treasure);
}

void GameFrame::_protectClick(D_Control*)
{
    ShopFrame::singleton()->Show(E_SHOPTYPE_Protect);
}

void GameFrame::_attackBtnClick(D_Control* control)
{
    // Read before the selection is cleared: RefreshTipBtn hides both attack choices, so if one of
    // the calls below led to it, the old state would be lost and the toggle would never close.
    const bool wasOpen = m_pAttackCanvas1 && m_pAttackCanvas1->isVisible();
    SelfScene* home = homeScene();
    // A map move in progress is ended first, but only when there is a map layer to move.
    if (home->GetMapLayer())
        home->NodeMoveEnd();
    // The scene's selection and the player's pick are two separate states, and both must be
    // cleared for the tip buttons to stay away.
    home->SetSelectedStatus(nullptr, false);
    GetMainPlayer()->PickUpGameObject(nullptr, false);
    _hideTipBtn(false);
    if (control == m_pAttackImg)
    {
        frame::setVisible(m_pAttackCanvas1, !wasOpen);
        frame::setVisible(m_pAttackCanvas2, !wasOpen);
        // The price of finding a battle is fetched only when the choices have just opened, so it
        // is current each time they appear.
        if (m_pAttackCanvas2 && m_pAttackCanvas2->isVisible())
        {
            auto* price = frame::find<D_Label>(m_pAttackCanvas1, "MoneyCanvas.Label");
            const int cost = GetMainPlayer()->GetFindBattleMoney();
            setNumber(price, cost);
            setPriceColour(price, GetMainPlayer()->GetMoney() >= cost);
        }
    }
    else if (control == m_pAttackCanvas2)
    {
        DungenMainFrame::singleton()->Show();
    }
}

// Tip buttons

void GameFrame::RefreshTipBtn(bool animate)
{
    if (!IsShow())
        return;
    // A new pick and the attack choices do not share the screen.
    frame::setVisible(m_pAttackCanvas1, false);
    frame::setVisible(m_pAttackCanvas2, false);
    if (Building* building = pickedBuilding())
        _showBuildingTipBtn(building, animate);
    else
        _hideTipBtn(true);
}

// Chooses the buttons for a building from its category, function, level and state, then lays them
// out. A finished building gets upgrade and perhaps evolution, one at work gets cancel and speed,
// and an obstacle gets a remove or blast button. The order of the _showTipButton calls matters,
// because the buttons stand in the order of m_shownTipButtons.
void GameFrame::_showBuildingTipBtn(Building* building, bool animate)
{
    _stopSpeedEffect();
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    // Without a record the previous buttons stay as they are, though their speed effect has
    // already been stopped.
    if (!info)
        return;
    // Hiding without animation empties m_shownTipButtons at once, so the new set does not pile up
    // on the old one.
    _hideTipBtn(false);
    Player* player = GetMainPlayer();
    const bool wholeRow = player->IsPicked();
    const uint8_t category = info->kind;
    const uint8_t function = info->subType;
    const bool isBuilding = category == kCategoryProduction || category == kCategoryHeroBound;

    // Information concerns one building, so it is not offered while a whole row is picked.
    if (!wholeRow && isBuilding)
        _showTipButton(E_BtnFunc_Info);
    // A single wall offers to select its row; once the row is picked, the same place offers to
    // turn it.
    if (category == kCategoryHeroBound && function == kFunctionWall)
        _showTipButton(wholeRow ? E_BtnFunc_RotateRow : E_BtnFunc_SelectRow);

    const std::string name = GetTextInfo(info->nameText);
    if (isBuilding)
    {
        // The level is named only where there is more than one to reach.
        frame::setText(m_pBottomTitle, info->maxLevel >= 2 ? fillTextPattern(GetTextInfo(Text::kNameAndLevel),
                                                                             {name, numberOf(building->GetLvl())})
                                                           : name);
        // Both conditions are needed: a building that is not usable but has no time left has
        // nothing to cancel or speed up.
        if (!building->IsUsable() && building->GetTimeLeft() > 0)
        {
            _showTipButton(E_BtnFunc_Cancle);
            _showTipButton(E_BtnFunc_Speed);
            // The speed price is worked out from the time left at this moment and is not updated
            // as time runs on; a new refresh is needed for that.
            setNumber(m_pSpeedPrice, Player::TimeExchange(static_cast<int>(building->GetTimeLeft())));
        }
        if (building->IsUsable())
        {
            _showUpgrade(building, wholeRow);
            if (player->CheckChangeBuilding(building))
                _showTipButton(E_BtnFunc_Evolution);
        }
    }

    // A building at level 0, still on its first construction, gets none of these. One at level 1
    // or above that is being upgraded has time left of 0 or more and passes, so it keeps them
    // beside cancel and speed.
    if (building->GetTimeLeft() >= 0 && building->GetLvl() > 0)
    {
        if (category == kCategoryHeroBound && (function == 2 || function == 3 || function == 5))
            _showTipButton(E_BtnFunc_HeroIn);
        // The function number is read as a production one only inside this branch, as the same
        // numbers have other uses in other categories.
        if (category == kCategoryProduction)
        {
            switch (function)
            {
            case kFunctionArena:
                _showFunction(kArenaIcon, Text::kArena);
                break;
            case kFunctionTraining:
                _showFunction(kArenaIcon, Text::kTraining);
                break;
            case kFunctionWall:
                // This function shows two buttons, defence first and then the arena.
                _showTipButton(E_BtnFunc_Defense);
                _showFunction(kArenaIcon, Text::kArena);
                break;
            case kFunctionGuild:
                _showTipButton(E_BtnFunc_Consortia);
                break;
            case E_Building_GoldMine:
                _showCollect(kGoldIcon);
                break;
            case E_Building_ElixirPump:
                _showCollect(kElixirIcon);
                break;
            default:
                break;
            }
        }
    }

    // Obstacles carry no level in their title, and get their button only when they are usable.
    if (category == kCategoryBlastable || category == kCategoryRemovable)
    {
        frame::setText(m_pBottomTitle, name);
        if (building->IsUsable())
        {
            _showTipButton(E_BtnFunc_Del);
            if (category == kCategoryRemovable)
            {
                const T_PayInfo pay = player->GetPayInfoBuilding(building->GetBaseID(), building->GetLvl());
                setNumber(m_pDelPrice, pay.cost);
                // The price label is shared with the blast case below, which hides it, so it must
                // be shown again here.
                frame::setVisible(m_pDelPrice, true);
                // A balance below 0 counts as too little. Gems have a further test against the
                // player's credit.
                setPriceColour(m_pDelPrice,
                               pay.balance >= 0 && (pay.payType != E_Pay_Gems || player->GetCredit() >= pay.cost));
                frame::setImage(m_pDelIcon, payIcon(pay.payType));
                frame::setText(m_pDelName, GetTextInfo(Text::kRemove));
            }
            else
            {
                // Blasting shows no price, so the label left by an earlier removable obstacle is
                // hidden.
                frame::setText(m_pDelName, GetTextInfo(Text::kBlast));
                frame::setImage(m_pDelIcon, kBlastIcon);
                frame::setVisible(m_pDelPrice, false);
            }
        }
    }

    // Buttons are put in place before the canvas that holds them is revealed, so they are not seen
    // in their old places.
    _placeTipButtons(animate);
    frame::setVisible(m_pBottomCanvas, true);
}

// Adds the upgrade button with its price, or nothing when no upgrade is possible. A whole row is
// priced as one sum over its walls, a single building by its own next level.
void GameFrame::_showUpgrade(Building* building, bool wholeRow)
{
    Player* player = GetMainPlayer();
    int payType = E_Pay_Gold;
    int price = 0;
    bool affordable = true;
    if (wholeRow)
    {
        const RowUpgrade row = rowUpgrade();
        // No wall of the row can be upgraded, so the button is left out rather than shown with a
        // price of 0.
        if (row.walls.empty())
            return;
        payType = row.payType;
        price = row.price;
        // The whole sum is compared with what the player has, not wall by wall.
        affordable = player->getPlayerResourceByType(payType) >= price;
    }
    else
    {
        if (!player->CheckUpgradeBuilding(building))
            return;
        // The price belongs to the level being bought, hence the current level plus one.
        const T_PayInfo pay = player->GetPayInfoBuilding(building->GetBaseID(), building->GetLvl() + 1);
        payType = pay.payType;
        price = pay.cost;
        // Gems are compared with the player's credit; for the other kinds the balance in the pay
        // record decides, and exactly 0 is still enough.
        affordable = pay.payType == E_Pay_Gems ? player->GetCredit() >= pay.cost : pay.balance >= 0;
    }
    _showTipButton(E_BtnFunc_Upgrade);
    setNumber(m_pUpgradePrice, price);
    setPriceColour(m_pUpgradePrice, affordable);
    frame::setImage(m_pUpgradeIcon, payIcon(payType));
}

void GameFrame::_showFunction(const char* icon, unsigned nameText)
{
    _showTipButton(E_BtnFunc_Function);
    frame::setImage(m_pFunctionIcon, icon);
    frame::setText(m_pFunctionName, GetTextInfo(nameText));
    // Touch is switched on again each time the button is offered.
    if (m_pFunctionBtn)
        m_pFunctionBtn->SetTouchEnable(true);
}

void GameFrame::_showCollect(const char* icon)
{
    _showTipButton(E_BtnFunc_Collect);
    frame::setImage(m_pCollectIcon, icon);
    frame::setText(m_pCollectName, GetTextInfo(Text::kCollect));
}

// Centres the chosen buttons in the frame, left to right in the order of the list. With a frame
// 960 wide, buttons 100 wide and three of them, the pitch is 105 and the first x is (960 - 315) /
// 2 = 322.5, cut to 322; the next stand at 427 and 532.
void GameFrame::_placeTipButtons(bool animate)
{
    const D_Canvas* info = GetTipButton(E_BtnFunc_Info);
    if (!info || !m_pFrame || !m_pBottomCanvas)
        return;
    // The information button gives the width for all of them, even when it is not among those
    // shown, so nothing can be placed without it.
    const float width = info->getContentSize().width;
    const float pitch = width * kTipButtonPitch;
    float x = std::trunc(
        (static_cast<float>(m_pFrame->GetWidth()) - static_cast<float>(m_shownTipButtons.size()) * pitch) / 2);
    const float y = std::trunc(m_pBottomCanvas->getContentSize().height * kTipButtonFoot);
    int index = 0;
    for (const E_BtnFuncType type : m_shownTipButtons)
    {
        D_Canvas* button = GetTipButton(type);
        if (!button)
            continue;
        // A button may still be sinking from an earlier hide or rising from an earlier show; those
        // moves would carry it away from its new place.
        button->stopAllActions();
        button->setVisible(true);
        const float height = button->getContentSize().height;
        if (!animate)
        {
            button->setPosition(x, y);
            // With no rise to wait for, the speed effect starts here. In the animated case
            // _tipBtnShowCallback starts it after the buttons have landed.
            if (type == E_BtnFunc_Speed)
                m_speedEffect = UIEffectPlayer::GetInstance()->PlayEffect(kSpeedEffect, button, nullptr, 0);
        }
        else
        {
            // Starts one button height below the foot. The moves add up to height + y, which ends
            // at y. Each button takes 0.02 seconds longer to rise than the one before, so the
            // third takes 0.12 + 0.04 = 0.16 seconds and the row comes up as a wave.
            button->setPosition(x, -height);
            button->runAction(act::sequence({
                act::moveBy(kTipRiseSeconds + static_cast<float>(index) * kTipRiseStagger,
                            {0, height + y + kTipOvershoot}),
                act::moveBy(kTipBounceSeconds, {0, -2 * kTipOvershoot}),
                act::moveBy(kTipBounceSeconds, {0, kTipOvershoot}),
                act::callWithNode([this](engine::Node* node) { _tipBtnShowCallback(node); }),
            }));
        }
        x += pitch;
        ++index;
    }
}

void GameFrame::_tipBtnShowCallback(engine::Node* node)
{
    // Each button calls this on landing, but only the last in the list, which rises longest, goes
    // on. The test for an empty list comes first because the set may have been hidden meanwhile,
    // and back() needs an entry.
    if (m_shownTipButtons.empty() || node->getTag() != m_shownTipButtons.back())
        return;
    for (const E_BtnFuncType type : m_shownTipButtons)
    {
        if (type != E_BtnFunc_Speed)
            continue;
        // An effect from an earlier layout is stopped first, or its handle would be overwritten
        // and it could no longer be stopped.
        _stopSpeedEffect();
        m_speedEffect = UIEffectPlayer::GetInstance()->PlayEffect(kSpeedEffect, GetTipButton(type), nullptr, 0);
    }
}

// Takes the tip buttons away, at once or by letting them sink. Either way the speed effect stops
// and the list is empty on return, even though an animated sink is still running on screen.
void GameFrame::_hideTipBtn(bool animate)
{
    if (!animate)
    {
        frame::setVisible(m_pBottomCanvas, false);
        // Goes through all bound buttons, not just the listed ones, so that buttons left over from
        // a sink are hidden too.
        for (const auto& [type, button] : m_tipButtons)
            button->setVisible(false);
    }
    else if (m_shownTipButtons.empty())
    {
        frame::setVisible(m_pBottomCanvas, false);
    }
    else
    {
        const float sink = m_pBottomCanvas ? m_pBottomCanvas->getContentSize().height * 0.5f : 0;
        for (std::size_t index = 0; index < m_shownTipButtons.size(); ++index)
        {
            D_Canvas* button = GetTipButton(m_shownTipButtons[index]);
            if (!button)
                continue;
            button->stopAllActions();
            const float seconds = kTipSinkSeconds + static_cast<float>(index) * kTipSinkStagger;
            // Half the canvas plus the button's own height: on a canvas 200 high a button 90 high
            // sinks by 190, which from its place near the foot takes it out of view.
            const float distance = std::trunc(sink + button->getContentSize().height);
            // Only the last button carries the callback. Its sink is the longest, 0.05 seconds
            // plus 0.03 for each one before it, so the others are done by then.
            if (index + 1 < m_shownTipButtons.size())
                button->runAction(act::moveBy(seconds, {0, -distance}));
            else
                button->runAction(
                    act::sequence({act::moveBy(seconds, {0, -distance}),
                                   act::callWithNode([this](engine::Node* node) { _tipBtnHideCallback(node); })}));
        }
    }
    _stopSpeedEffect();
    // Must come after the loop, which reads the list, and marks the row as gone for
    // _tipBtnHideCallback.
    m_shownTipButtons.clear();
}

void GameFrame::_tipBtnHideCallback(engine::Node*)
{
    // A new set may have been chosen while the old one sank. The list is then no longer empty, and
    // hiding the canvas would take the new buttons with it.
    if (m_shownTipButtons.empty())
        frame::setVisible(m_pBottomCanvas, false);
}

void GameFrame::_stopSpeedEffect()
{
    // The handle is replaced in the same step as the stop, so calling this with no effect running
    // is an ordinary case that passes kNoEffect.
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_speedEffect, UIEffectPlayer::kNoEffect));
}

void GameFrame::_tipBtnUp(D_Control* control)
{
    // Hands on the picture inside the button; _tipBtnAnimEnd goes back from it to its canvas,
    // which bears the tag.
    if (D_Control* face = frame::find(control, "FrameImg"))
        _tipBtnAnimEnd(face);
}

void GameFrame::_tipBtnAnimEnd(D_Control* control)
{
    // The building is looked up again at the press instead of being kept from the layout, so a
    // pick that has since been dropped ends here.
    Building* building = pickedBuilding();
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    if (!info || !control->GetCanvas())
        return;
    Player* player = GetMainPlayer();
    // The tag is the function set by _setBtnFunc.
    switch (control->GetCanvas()->getTag())
    {
    case E_BtnFunc_Upgrade:
        if (player->IsPicked())
        {
            RowUpgrade row = rowUpgrade();
            // The walls may have stopped being upgradable since the button was drawn; there is
            // then nothing to confirm.
            if (row.walls.empty())
                break;
            // The alert gets one flat list: the amount first, then the wall ids. For a row costing
            // 4000 with walls 11, 12 and 13 that is 4000, 11, 12, 13.
            std::vector<int> values{row.goldOrElixir};
            values.insert(values.end(), row.walls.begin(), row.walls.end());
            AlertFrame::singleton()->Show(E_AlertType::UpgradeWallRow, values, nullptr);
        }
        break;
    case E_BtnFunc_Del:
        if (info->kind == kCategoryBlastable)
            player->DelBuilding(static_cast<unsigned>(building->GetID()), 0);
        break;
    case E_BtnFunc_Cancle:
        AlertFrame::singleton()->Show(E_AlertType::CancelBuild, {building->GetID()}, nullptr);
        break;
    case E_BtnFunc_Function:
        if (info->kind == kCategoryProduction && info->subType == kFunctionWall)
            player->CheckName();
        break;
    case E_BtnFunc_Defense:
        player->CheckName();
        break;
    case E_BtnFunc_Evolution:
        // The frame pointer is null unless such a frame has been made, and the press then has no
        // effect.
        if (g_pBuildEvolutionFrame)
            g_pBuildEvolutionFrame->Show(building);
        break;
    case E_BtnFunc_RotateRow:
        homeScene()->RotateSelected();
        break;
    case E_BtnFunc_Collect:
        if (info->kind == kCategoryProduction &&
            (info->subType == E_Building_ElixirPump || info->subType == E_Building_GoldMine))
        {
            player->GainresBuilding(building, false);
            // Collecting may change what the building offers, so the buttons are chosen again, in
            // place and without a rise.
            RefreshTipBtn(false);
        }
        break;
    default:
        break;
    }
}

// Achievements

void GameFrame::AchievementTaskCompleted(unsigned char id)
{
    // One achievement plays at a time. A held effect handle means that one is playing; further
    // ones, and those arriving while the frame is not shown, wait in the queue.
    if (IsShow() && m_achievementEffect == UIEffectPlayer::kNoEffect)
        _playAchievementTaskCompleted(id);
    else
        m_pendingAchievements.push_back(id);
}

void GameFrame::_playAchievementTaskCompleted(unsigned char id)
{
    if (!m_pAchievementImage || !m_pFrame)
        return;
    // Stops an earlier flight before the picture is given a new image, place and scale.
    m_pAchievementImage->stopAllActions();
    const T_TaskInfo* task = StaticDB::singleton()->GetTaskInfo(id);
    if (!task)
        return;
    D_Image* picture = m_pAchievementImage;
    picture->SetImage(D_CtrlImgType::File, task->picture.c_str());
    picture->setVisible(true);
    const engine::Size size = picture->getContentSize();
    // Centres by the unscaled size: in a frame of 960 by 640 a picture of 120 by 120 is put at
    // 420, 260. The size is read after the image is set, since it depends on it.
    picture->setPosition((static_cast<float>(m_pFrame->GetWidth()) - size.width) / 2,
                         (static_cast<float>(m_pFrame->GetHeight()) - size.height) / 2);
    picture->setScale(kAchievementStartScale);
    const engine::Point target =
        m_pAchievementsCanvas ? m_pAchievementsCanvas->getPosition() - engine::Point(size.width / 3, size.height / 3)
                              : picture->getPosition();
    // Half a second of fading in, half a second of rest, then one second in which it flies, fades
    // and shrinks together, about two seconds in all. The shrink lasts only the first half of the
    // flight and takes the scale from 2 to about 0.67.
    picture->runAction(act::sequence({
        act::fadeIn(kAchievementFadeIn),
        act::delay(kAchievementHold),
        act::spawn({act::fadeOut(kAchievementFlight), act::moveTo(kAchievementFlight, target),
                    act::scaleBy(kAchievementShrink, 1.0f / 3)}),
        act::callWithNode([this](engine::Node* node) { _playAchievementTaskCallback(node); }),
    }));
    // The old effect is stopped before its handle is replaced, as nothing else could stop it
    // afterwards.
    UIEffectPlayer::GetInstance()->StopEffect(m_achievementEffect);
    m_achievementEffect = UIEffectPlayer::GetInstance()->PlayEffect(kAchievementEffect, picture, nullptr, 0);
}

void GameFrame::_playAchievementTaskCallback(engine::Node*)
{
    // Marks the frame as free to play again. A waiting achievement started below sets the handle
    // anew.
    m_achievementEffect = UIEffectPlayer::kNoEffect;
    frame::setVisible(m_pAchievementImage, false);
    ReflashTip(E_GameFrame_Tip_Achievement, -1);
    if (m_pendingAchievements.empty())
        return;
    // The id is copied out before the entry is erased. Taking from the front while new ones are
    // added at the back keeps the order in which they were completed.
    const std::uint8_t next = m_pendingAchievements.front();
    m_pendingAchievements.erase(m_pendingAchievements.begin());
    _playAchievementTaskCompleted(next);
}

// Ends any achievement display at once and brings the badges up to date, then runs the name check
// for a strong enough player. Waiting achievements stay in the queue.
void GameFrame::ShowCompleted()
{
    if (m_pAchievementImage)
    {
        m_pAchievementImage->setVisible(false);
        // With the actions stopped, the callback at the end of the flight does not run, so the
        // picture is hidden and the handle reset here instead.
        m_pAchievementImage->stopAllActions();
    }
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_achievementEffect, UIEffectPlayer::kNoEffect));
    EmailDataManager::singleton()->setReflashTip();
    // Passing -1 makes ReflashTip ask the player for the number of unclaimed rewards.
    ReflashTip(E_GameFrame_Tip_CashReward, -1);
    if (GetMainPlayer()->GetBattlePower() >= kBattlePowerThatAsksForAName && IsShow())
        GetMainPlayer()->CheckName();
}
