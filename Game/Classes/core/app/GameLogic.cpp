#include "core/app/GameLogic.h"

#include "Engine/base/Director.h"
#include "core/CSystemEnvironment.h"
#include "core/GameReloadManager.h"
#include "core/app/Language.h"
#include "core/app/LocalFiles.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "core/audio/AudioManager.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "net/NetMessage.h"
#include "platform/PlatformImpl.h"
#include "platform/account/AuthManager.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "scene/ArenaScene.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/nodes/GameAIManager.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/login/LoginUI.h"
#include "session/legacy/GameBattlePlayer.h"
#include "ui/D_UI.h"
#include "ui/frames/FrameManager.h"

namespace
{
void putOnStage(const BaseScene* scene)
{
    Stage* stage = Stage::singleton();
    stage->removeAllChildren();
    if (scene && scene->GetMapLayer())
        stage->addChild(scene->GetMapLayer());
}

// What happens before the screens hear of the state.
void prepareFor(E_Game_State state)
{
    switch (state)
    {
    case E_Game_State::Login:
        NetMessage::Instance()->NetClientFree();
        break;
    case E_Game_State::Loading:
        Stage::singleton()->LoadGame();
        break;
    case E_Game_State::Visit:
    case E_Game_State::Raid:
    case E_Game_State::RaidReplay:
    case E_Game_State::Pve:
    case E_Game_State::PveReplay:
    case E_Game_State::WatchDefence:
        putOnStage(SceneManager::GetInstance()->GetBattleScene());
        break;
    case E_Game_State::Arena:
    case E_Game_State::ArenaWatch:
    case E_Game_State::ArenaReplay:
        putOnStage(SceneManager::GetInstance()->GetArenaScene());
        break;
    case E_Game_State::WorldMap:
        putOnStage(nullptr);
        break;
    default:
        break;
    }
}

void resetOpponents()
{
    GetChoosePlayer()->ResetAll();
    GetDungePlayer()->ResetAll();
}
} // namespace

ILogicRunner::~ILogicRunner()
{
    if (GameLogic* logic = GameLogic::existing())
        logic->RemoveRunner(this);
}

void GameLogic::delayCallInit()
{
    AudioManager::singleton()->Init();
    Init();
    UrlConfig::singleton(); // Loading it hands the version and the addresses out.
    _openLacolFile();
    SetGameState(E_Game_State::Login);
    _initLoad();
    LoginUI::singleton()->updateVerson();
}

void GameLogic::Init()
{
    NetMessage::Instance()->Init();
    GetMainPlayer()->Init();
}

void GameLogic::ReloadGame()
{
    GameReloadManager::sharedManager()->doReloaded();
    CSystemEnvironment::singleton()->onReload();
    GameAIManager::Instance()->terminateAI();
    SceneManager::GetInstance()->GetSelfScene()->ResetAll();
    SceneManager::GetInstance()->DeleteBattleScene();
    GetMainPlayer()->Init();
    resetOpponents();
    _initLoad();
    AuthManager::singleton()->SetAccountOp(E_AccountOp::None);
    SetGameState(E_Game_State::Login);
}

void GameLogic::Exit()
{
    SaveLocalFile();
    engine::Director::shared().end();
    PlatformImpl::getInstance()->ExitGame();
}

bool GameLogic::SetGameState(E_Game_State state)
{
    if (state == E_Game_State::None || state == m_state)
        return false;
    if (state == E_Game_State::OwnCity && VersionManager::singleton()->isOlderThanRequired())
    {
        Exit();
        return true;
    }

    prepareFor(state);
    m_previousState = std::exchange(m_state, state);
    FrameManager::singleton()->SetGameState(state);
    SceneManager::GetInstance()->InitCurScene();
    if (state == E_Game_State::OwnCity)
        _showOwnCity();

    if (ServiceConfig::singleton()->reportsGameState(g_GameID))
        PlatformImpl::getInstance()->SetGameState(static_cast<int>(state));
    return true;
}

void GameLogic::_showOwnCity()
{
    SceneManager* scenes = SceneManager::GetInstance();
    resetOpponents();
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GameBattlePlayer::Instance()->Reset();
    scenes->DeleteBattleScene();
    putOnStage(scenes->GetSelfScene());
    LinkExtensionUI::singleton()->onRespViewLink(nullptr);
}

void GameLogic::LangChange(char language)
{
    const T_LangInfo* info = StaticDB::singleton()->GetLangInfo(static_cast<unsigned char>(language));
    if (language == g_Lang || !info)
        return;
    D_UI::Instance()->setLanguageFontFolder(info->font);
    g_Lang = language;
    g_FontFixed = static_cast<char>(info->fontFixed);
    StaticDB::singleton()->LoadTextInfo();
    FrameManager::singleton()->LangChange();
}

void GameLogic::Update()
{
    for (ILogicRunner* runner : m_runners)
        runner->Run();
}
