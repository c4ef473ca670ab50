// Loading: a list of steps, worked off a piece a frame, which ends in the own city once the role has arrived.
#include "city/CSelfCityManager.h"
#include "core/app/CServeTip.h"
#include "core/app/FeatureManagers.h"
#include "core/app/GameLogic.h"
#include "core/audio/AudioManager.h"
#include "data/battle/CBuffConfig.h"
#include "data/battle/CPassivityConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/arena/CArenaDataManager.h"
#include "player/bag/BagManager.h"
#include "player/friends/FriendManager.h"
#include "player/gifts/BanneretManager.h"
#include "player/gifts/GiftManager.h"
#include "player/guild/GuildDataManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/mail/EmailDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "player/tasks/ActivityManager.h"
#include "player/tokens/TokenShopManager.h"
#include "player/traps/TrapScienceManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/SharkManager.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/nodes/GameAIManager.h"
#include "screens/activity/ActivityUI.h"
#include "screens/chat/ChatUI.h"
#include "screens/login/LoginUI.h"
#include "screens/settings/GoogleAccountUI.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "screens/tutorial/CTutorialManager.h"
#include "session/raid/CBattleManager.h"
#include "session/result/BattleReusltData.h"
#include "session/screens/CRecordResultUI.h"
#include "ui/frames/CPopWindowManager.h"
#include "ui/notices/MarqueeUI.h"

#include <algorithm>

namespace
{
constexpr float kFullPercent = 100;
// The five steps with work and the wait for the role have equal shares.
constexpr float kPercentPerStep = kFullPercent / 6;
// LoadGameUI itself decides when the UI step is over. Should it need more calls than this, the bar
// would stand at the step's full share until it is done.
constexpr int kUILoadPieces = 6;
constexpr std::uint16_t kCityMusic = 145;

// The values of the PreLoad counter, one piece a frame in this order: 0 is the free frame and 3
// the server list. PreLoadPieceCount must stay last, as it then equals the number of pieces, 4.
enum PreLoadPiece
{
    FirstFrame, // Left free, so that the loading display is drawn before any work.
    PromotionFile,
    Listeners,
    ServerListCache,
    PreLoadPieceCount
};

// Does everything in one call and leaves the counter alone; _runLoadStep credits the whole share
// as soon as true comes back.
bool loadConfig(int& /*counter*/)
{
    CBuffConfig::singleton();
    CPassivityConfig::singleton();
    return true;
}

bool loadLogic(int& /*counter*/)
{
    CBattleManager::singleton();
    CArenaDataManager::singleton();
    BattleReusltData::singleton();
    return true;
}

// A total of 0 counts as nothing done, so such a step adds its whole share when it finishes. The
// clamp keeps a counter that runs past its total from pushing the bar beyond the step's share.
float shareDone(int counter, int total)
{
    return total > 0 ? std::clamp(static_cast<float>(counter) / static_cast<float>(total), 0.f, 1.f) : 0;
}

void askForFeatureData()
{
    MessageWriter(MsgId::LoadFinished).send();
    MessageWriter(MsgId::GetGiftState).send();
    CArenaDataManager::singleton()->reqArenaLastRank();
}

// The marquee is left out until the tutorial is done.
void showNotices()
{
    CPopWindowManager::singleton()->onEnterGame();
    if (CTutorialManager::singleton()->isTutorialDone(ClientGlobalManager::singleton()->getTutorialFlag()))
        MarqueeUI::singleton()->login();
}
} // namespace

void createFeatureManagers()
{
    HeroDataManager::singleton();
    BagManager::singleton();
    RecruitDataManager::singleton();
    EmailDataManager::singleton();
    BanneretManager::singleton();
    ActivityManager::singleton();
    TrapScienceManager::singleton();
    StrategicHousMgr::singleton();
    SquadMgr::singleton();
    FriendManager::singleton();
    ChatUI::singleton();
    GuildDataManager::singleton();
    OrbitMapManager::singleton();
    TokenShopManager::singleton();
    ActivityUI::singleton();
    SharkManager::singleton();
    MarqueeUI::singleton();
    GoogleAccountUI::singleton();
}

// Has to run before End is registered, since clearing the queue would drop it and the load would
// then wait without end. Resetting m_loadStarted gives each load its own idle first call.
void GameLogic::_initLoad()
{
    m_loadSteps.clear();
    m_loadStarted = false;
    m_loadPercent = 0;
    LoginUI::singleton()->onSetLoadPercent(0);
    createFeatureManagers();

    const auto preLoad = [this](int& counter) { return _load_PreLoad(counter); };
    const auto loadUI = [](int& counter) { return FrameManager::singleton()->LoadGameUI(counter); };
    // The map step keeps this bare pointer, so the scene must live until that step is over.
    SelfScene* home = SceneManager::GetInstance()->GetSelfScene();
    const auto loadMap = [home](int& counter) { return home->LoadMap(&counter); };

    // Steps run in the order of these calls, not by their enum numbers: Config is 5 and yet runs
    // before UI, which is 3.
    RegisterLoad(E_LoadSetup::PreLoad, preLoad, PreLoadPieceCount);
    RegisterLoad(E_LoadSetup::Config, loadConfig, 1);
    RegisterLoad(E_LoadSetup::Logic, loadLogic, 1);
    RegisterLoad(E_LoadSetup::UI, loadUI, kUILoadPieces);
    // Init runs here, during registration and ahead of the first LoadMap, because its result is
    // the step's total.
    RegisterLoad(E_LoadSetup::CityMap, loadMap, home->Init());
}

void GameLogic::RegisterLoad(E_LoadSetup step, LoadFunction function, int total)
{
    if (step <= E_LoadSetup::End)
        m_loadSteps.push_back({step, std::move(function), total});
}

bool GameLogic::LoadGame()
{
    if (!std::exchange(m_loadStarted, true))
        return false;

    // End counts only at the front, so if it is registered early it still waits for the steps
    // queued before it.
    if (!m_loadSteps.empty() && m_loadSteps.front().step == E_LoadSetup::End)
    {
        ShopCurrencySubUI::singleton()->updateShopData();
        // The full bar shows for a frame before the city does.
        if (m_loadPercent >= kFullPercent)
        {
            _load_Completed();
            return true;
        }
        // Set outright instead of added up, so that rounding in the earlier sums cannot keep the
        // test above from passing on the next frame.
        m_loadPercent = kFullPercent;
    }
    else if (!m_loadSteps.empty())
    {
        _runLoadStep();
    }
    LoginUI::singleton()->onSetLoadPercent(m_loadPercent);
    return false;
}

// Adds only what this frame gained, so a step's gains sum to one share, about 16.7, however many
// frames it takes. PreLoad with its total of 4 gains about 4.2 a frame. A step that finishes
// before its counter reaches the total gets the rest at once.
void GameLogic::_runLoadStep()
{
    // The reference stays valid if the function registers further steps, as push_back on a deque
    // moves no element. Clearing the queue from inside a step would break it.
    LoadStep& step = m_loadSteps.front();
    const float shareBefore = shareDone(step.counter, step.total);
    const bool finished = !step.function || step.function(step.counter);
    const float shareAfter = finished ? 1 : shareDone(step.counter, step.total);
    m_loadPercent += (shareAfter - shareBefore) * kPercentPerStep;
    if (finished)
        m_loadSteps.pop_front();
}

bool GameLogic::_load_PreLoad(int& counter)
{
    // The switch sees the old count and the return below the new one: calls with 0, 1 and 2 ask
    // for another frame, while the call with 3 does the last piece and returns true.
    switch (counter++)
    {
    case PromotionFile:
        openDataLocalFile();
        break;
    case Listeners:
        CServeTip::singleton();
        GiftManager::singleton()->init();
        CRecordResultUI::singleton()->init();
        break;
    case ServerListCache:
        saveLocalConfigXml();
        break;
    default:
        break;
    }
    return counter >= PreLoadPieceCount;
}

// End is still in the queue at this point; the next _initLoad removes it.
void GameLogic::_load_Completed()
{
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GameAIManager::Instance()->initNPC();
    askForFeatureData();
    SetGameState(E_Game_State::OwnCity);

    // A tutorial that starts here may bring its own music.
    CTutorialManager::singleton()->CheckAndLaunch();
    // Read after the tutorial check, so that a stopBGM call made there still counts. The exchange
    // resets the flag, so one request silences one entry into the city.
    if (!std::exchange(m_musicSuppressed, false))
        AudioManager::singleton()->PlayBackground(kCityMusic, /*loop*/ true);
    showNotices();
    FrameManager::singleton()->RegListener(GetMainPlayer()->GetCityManager());
}
