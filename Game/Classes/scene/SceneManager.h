// Owns the three scenes. The home scene is kept until exit; the other two live for one battle.
#pragma once

#include "Engine/base/Ref.h"
#include "battle/SceneType.h"

#include <memory>

class ArenaScene;
class BaseScene;
class BattleScene;
class NormalMap;
class SelfScene;
class TestScene;

class SceneManager
{
public:
    static SceneManager* GetInstance();

    // Made on first use; its Init is a load step.
    SelfScene* GetSelfScene();

    // An existing battle scene is given as it is, whatever its map.
    BattleScene* InitBattleScene(int mapId);
    BattleScene* GetBattleScene() const { return m_battleScene; }
    void DeleteBattleScene();

    // Made, with its map, on first use.
    ArenaScene* GetArenaScene();
    void DeleteArenaScene();

    // The scene of the game state. Both give null for a battle scene that does not exist.
    BaseScene* GetCurScene();
    BaseScene* GetSpecifyScene(eSceneType type);
    // The map of that scene; null without the scene, or before its Init.
    NormalMap* GetSpecifyMap(eSceneType type);
    // Makes sure that the scene of a new game state exists.
    void InitCurScene() { GetCurScene(); }

    void Clear();

    // The test bed of the scene nodes, made on the first call and kept.
    TestScene* GetTestScene();

private:
    SceneManager();
    ~SceneManager();

    engine::Ref<SelfScene> m_selfScene;
    engine::Ref<BattleScene> m_battleScene;
    engine::Ref<ArenaScene> m_arenaScene;
    std::unique_ptr<TestScene> m_testScene;
};
