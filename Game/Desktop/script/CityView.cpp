/*
 * Picks the city that the current game state shows and turns one of its buildings into a point
 * that a tap can use. The scene type of that city selects the map, so the building passed in has
 * to belong to the city on show.
 */
#include "Desktop/script/CityView.h"

#include "city/CCityBuildManager.h"
#include "city/CSelfCityManager.h"
#include "city/CVisitCityManager.h"
#include "city/controllers/CCityController.h"
#include "core/app/GameLogic.h"
#include "player/Player.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"

namespace desktop
{
CCityBuildManager& shownCity()
{
    const bool isVisiting = GameLogic::singleton()->GetState() == E_Game_State::Visit;
    return *(isVisiting ? CVisitCityManager::singleton()->getBuildManager()
                        : GetMainPlayer()->GetCityManager()->getBuildManager());
}

Spot buildingSpot(const CCityController& building)
{
    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(shownCity().getSceneType());
    if (!map)
        return {{}, "the city has no map"};
    const engine::Point cell = building.getCentre() - engine::Point{0.5f, 0.5f};
    const engine::Point point = map->GetMapPositionByCell(0, cell.x, cell.y, false);
    // The test comes before the conversion, since the visible rectangle and the point are both in
    // the map's own coordinates.
    if (!map->GetVisibleRect().contains(point))
        return {{}, "the building is off the screen"};
    return {map->GetContentNode()->convertToWorldSpace(point)};
}
} // namespace desktop
