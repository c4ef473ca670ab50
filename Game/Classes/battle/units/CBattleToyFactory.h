// Makes battle units: picks the class, wires it to the world and the map, and assembles its AI from the AI table.
// Units, AIs, behaviours and models all come from their SSAutoProduct registries.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/IModel.h"
#include "core/ChaSingleton.h"

#include <memory>

class CMapManager;
class CToyManager;

// The keys of SSAutoProduct<int, CToy>.
enum ToyClassId
{
    kBuildingClassId = 10,
    kTowerClassId = 11,
    kWallClassId = 12,
    kTrapClassId = 13,
    kSoldierClassId = 20,
    kHeroClassId = 21,
    kMirrorClassId = 22,
};

class CBattleToyFactory : public ChaSingleton<CBattleToyFactory>
{
public:
    static ToyClassId changeToBuildingClass(unsigned char typeId);

    // A model of that kind standing idle, or null when none is registered. Without a file it is left uninitialised.
    static ModelPtr createModel(E_TOY_TYPE kind, const char* modelFile, eSceneType scene, eModelFlag flags);

    void init(CToyManager* world, CMapManager* map);

    // Null only for an unknown kind. The caller goes on with the unit's init(), which tells whether the id is known.
    std::unique_ptr<CToy> createToy(E_TOY_TYPE kind, int configId, int level, CAMP_TYPE camp, bool underConstruction,
                                    bool arena, int skillLevel);
    void bindModel(CToy* toy, E_TOY_TYPE kind, eModelFlag flags = eModelFlag::None) const;

private:
    CToyManager* m_world = nullptr;
    CMapManager* m_map = nullptr;
};
