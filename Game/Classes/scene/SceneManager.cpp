/*
 * Makes scenes on demand, finds the one that fits the game state and takes them down again. Home
 * and arena scenes appear when asked for, but a battle scene exists only from InitBattleScene
 * until DeleteBattleScene or Clear, so lookups can give null. A scene is no node, so its map is
 * taken off the stage separately before the scene is let go.
 */
#include "scene/SceneManager.h"

#include "core/app/GameLogic.h"
#include "legacy/TestScene.h"
#include "scene/ArenaScene.h"
#include "scene/BattleScene.h"
#include "scene/SceneBattleFeedback.h"
#include "scene/SelfScene.h"

namespace
{

constexpr int kArenaMapId = 6;
// Visits, raids, their replays and the PvE battles.
constexpr int kFirstBattleState = 5;
// GetCurScene compares the state's number with this range, both ends included, so it depends on
// the numbering of E_Game_State.
constexpr int kLastBattleState = 9;

void takeOffStage(const BaseScene* scene)
{
    // A scene has no map before its Init, so both are checked.
    if (scene && scene->GetMapLayer())
        scene->GetMapLayer()->removeFromParent();
}

} // namespace

SceneManager::SceneManager()
{
    SceneBattleFeedback::install();
}

SceneManager::~SceneManager() = default;

SceneManager* SceneManager::GetInstance()
{
    static auto* const instance = new SceneManager();
    return instance;
}

SelfScene* SceneManager::GetSelfScene()
{
    // Only the object is made here; its map stays null until Init is called from elsewhere.
    if (!m_selfScene)
        m_selfScene = engine::makeRef<SelfScene>();
    return m_selfScene;
}

BattleScene* SceneManager::InitBattleScene(int mapId)
{
    // To change the map, call DeleteBattleScene first; otherwise the id is ignored.
    if (!m_battleScene)
    {
        m_battleScene = engine::makeRef<BattleScene>();
        m_battleScene->Init(mapId);
    }
    return m_battleScene;
}

void SceneManager::DeleteBattleScene()
{
    if (!m_battleScene)
        return;
    m_battleScene->ResetAll();
    takeOffStage(m_battleScene);
    m_battleScene.reset();
}

ArenaScene* SceneManager::GetArenaScene()
{
    if (!m_arenaScene)
    {
        m_arenaScene = engine::makeRef<ArenaScene>();
        m_arenaScene->Init(kArenaMapId);
    }
    return m_arenaScene;
}

void SceneManager::DeleteArenaScene()
{
    if (!m_arenaScene)
        return;
    takeOffStage(m_arenaScene);
    m_arenaScene->ResetAll();
    m_arenaScene.reset();
}

BaseScene* SceneManager::GetCurScene()
{
    const E_Game_State state = GameLogic::singleton()->GetState();
    if (static_cast<int>(state) >= kFirstBattleState && static_cast<int>(state) <= kLastBattleState)
        return GetBattleScene();
    if (state == E_Game_State::Arena || state == E_Game_State::ArenaReplay)
        return GetArenaScene();
    return GetSelfScene();
}

// Not a mere lookup: asking for the home or arena scene creates it if need be, and for the arena
// that includes loading its map.
BaseScene* SceneManager::GetSpecifyScene(eSceneType type)
{
    switch (type)
    {
    case eSceneType::Current:
        return GetCurScene();
    case eSceneType::Home:
        return GetSelfScene();
    case eSceneType::Battle:
        return GetBattleScene();
    case eSceneType::Arena:
        return GetArenaScene();
    }
    return nullptr;
}

NormalMap* SceneManager::GetSpecifyMap(eSceneType type)
{
    const BaseScene* scene = GetSpecifyScene(type);
    return scene ? scene->GetMapLayer() : nullptr;
}

void SceneManager::Clear()
{
    // Skips the scenes' ResetAll, unlike the Delete methods, and leaves the test scene alone. A
    // home scene asked for afterwards is a new one that needs its Init again.
    takeOffStage(m_selfScene);
    takeOffStage(m_battleScene);
    takeOffStage(m_arenaScene);
    m_selfScene.reset();
    m_battleScene.reset();
    m_arenaScene.reset();
}

TestScene* SceneManager::GetTestScene()
{
    if (!m_testScene)
        m_testScene = std::make_unique<TestScene>();
    return m_testScene.get();
}
