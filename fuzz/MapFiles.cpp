#include "CityGame.h"
#include "Engine/base/Director.h"
#include "Engine/nodes/Scene.h"
#include "Entries.h"
#include "core/app/GameLogic.h"
#include "net/MessageWriter.h"
#include "scene/SceneManager.h"
#include "scene/map/CMapInfoManager.h"
#include "scene/map/NormalMap.h"
#include "session/BattleType.h"
#include "session/arena/CArenaManager.h"

#include <string>

namespace
{
enum class Map
{
    // The own city's map, made as the city makes it and shown over it.
    Home,
    // A battle's, shown as for a visit.
    Battle,
    // The arena's, which the server's grant of an arena battle brings up, with the arena's mask over it.
    Arena,
    // The settings of the world map's picture, read as the world map opens.
    WorldMap,
};
constexpr int kMapCount = 4;

constexpr int kHomeMap = 7;
constexpr int kBattleMap = 8;
constexpr const char* kFiles[] = {"resource/xml/map/home.xml", "resource/xml/map/battle.xml",
                                  "resource/xml/map/arena.xml", "resource/xml/map/map_bossdom.xml"};
// Long enough for the world map's delayed opening and a few frames of each scene's effects.
constexpr int kShownFrames = 20;

void showHome()
{
    const engine::Ref<NormalMap> map = CMapInfoManager::GetInstance()->GetMap(kHomeMap, MapKind::Modifyable, true);
    engine::Director::shared().getRunningScene()->addChild(map);
    fuzz::CityGame::run(kShownFrames);
    map->removeFromParent();
}

void visitBattleMap()
{
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    GameLogic::singleton()->SetGameState(E_Game_State::Visit);
    fuzz::CityGame::run(kShownFrames);
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    SceneManager::GetInstance()->DeleteBattleScene();
}

void enterArena()
{
    fuzz::CityGame::shared().receive(
        MessageWriter(MsgId::BattleReply, 28).i32(4, static_cast<int>(BATTLE_TYPE::Arena)).i64(16, 1).frame());
    fuzz::CityGame::run(kShownFrames);
    CArenaManager::singleton()->backHome();
}

void openWorldMap()
{
    GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
    fuzz::CityGame::run(kShownFrames);
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
}
} // namespace

// The first byte chooses the map whose file the rest is; the map is read where the game reads it, and shown a while.
void fuzz::mapFile(std::string_view bytes)
{
    CityGame& game = CityGame::shared();
    if (bytes.empty())
        return;
    const auto map = static_cast<Map>(takeChoice(bytes, kMapCount));
    const std::string file = kFiles[static_cast<int>(map)];
    game.writeContent(file, bytes);
    switch (map)
    {
    case Map::Home:
        showHome();
        break;
    case Map::Battle:
        visitBattleMap();
        break;
    case Map::Arena:
        enterArena();
        break;
    case Map::WorldMap:
        openWorldMap();
        break;
    }
    CityGame::run(2);
    game.forgetContent(file);
}
