/*
 * Turns a kind and a config id into a wired battle unit, and later gives that unit a model. init()
 * must have stored the world and map first, because createToy() hands them on to each unit.
 * createToy() maps the kind to a registry id, creates the unit, sets its camp and links, and then
 * builds an AI from the table row if there is one. bindModel() is a separate, later step, as the
 * model file is known only after the unit's own init() has found its config rows.
 */
#include "battle/units/CBattleToyFactory.h"

#include "battle/ai/CAIBase.h"
#include "battle/behaviours/BasicBehaviors.h"
#include "battle/targeting/CArenaChoice.h"
#include "battle/units/CToy.h"
#include "core/SSAutoProduct.h"
#include "data/TableLookup.h"
#include "data/battle/CBattleAIConfig.h"
#include "data/city/BuildingTypeIds.h"

#include <optional>

namespace
{
constexpr int kArenaAiId = 3; // In the arena both sides fight like attacking heroes.

// The registry ids that an AI table row gives one camp.
struct AiColumns
{
    // Replaced by kArenaAiId in the arena.
    int ai;
    // Used in the arena too, unlike the other two columns.
    int behavior;
    // Not consulted in the arena, where CArenaChoice is used.
    int choice;
};

// Wraps the raw pointer from the registry at once, so the caller owns the product. The result is
// null when nothing is registered under the id.
template <class Product>
std::unique_ptr<Product> createRegistered(int id)
{
    return std::unique_ptr<Product>(SSAutoProduct<int, Product>::create(id));
}

// Only buildings need the config id, since their class depends on their type. The other kinds have
// one class each.
std::optional<ToyClassId> classIdOf(E_TOY_TYPE kind, int configId)
{
    switch (kind)
    {
    case E_TOY_TYPE::Building:
        return CBattleToyFactory::changeToBuildingClass(static_cast<unsigned char>(configId));
    case E_TOY_TYPE::Soldier:
        return kSoldierClassId;
    case E_TOY_TYPE::Hero:
        return kHeroClassId;
    case E_TOY_TYPE::Mirror:
        return kMirrorClassId;
    }
    // Reached when the value matches no case. Leaving out a default label lets the compiler warn
    // when a kind is added to the enum but not here.
    return std::nullopt;
}

// Adds the four behaviours that do not depend on the table, the camp or the arena.
void addBasicBehaviors(CAIBase& ai)
{
    ai.setCoolDownBehavior(std::make_unique<CCoolDownBehavior>());
    ai.setIdelBehavior(std::make_unique<CIdleBehavior>());
    ai.setMoveBehavior(std::make_unique<CMoveBehavior>());
    auto think = std::make_unique<CThinkBehavior>();
    // This must be set before the move, which leaves the local pointer empty.
    think->setAsynThink(true);
    ai.setThinkBehavior(std::move(think));
}

// Returns null for a unit without a camp or with an AI id that is not registered. The unit then
// stays without an AI but is still usable by the caller.
std::unique_ptr<CAIBase> createAI(const CBattleAiData& row, CAMP_TYPE camp, bool arena, int skillLevel)
{
    if (camp == CAMP_TYPE::None)
        return nullptr;
    const AiColumns columns = camp == CAMP_TYPE::Attacker
                                  ? AiColumns{row.attackAi, row.attackBehavior, row.attackChoice}
                                  : AiColumns{row.defendAi, row.defendBehavior, row.defendChoice};
    auto ai = createRegistered<CAIBase>(arena ? kArenaAiId : columns.ai);
    if (!ai)
        return nullptr;

    ai->setAttackBehavior(createRegistered<IBehavior>(columns.behavior));
    // Skill level 0 means no skill, so it gets no skill behaviour even if the table holds a record
    // under 0.
    if (const int* skillBehavior = findRecord(row.skillBehaviors, skillLevel); skillBehavior && skillLevel != 0)
        ai->setSkillBehavior(createRegistered<IBehavior>(*skillBehavior));
    addBasicBehaviors(*ai);
    ai->setChoiceStrategy(arena ? std::make_unique<CArenaChoice>() : createRegistered<IChoiceStrategy>(columns.choice));
    return ai;
}
} // namespace

// The ranges include both ends and do not overlap. So 30 is a wall, 31 to 35 are towers, 40 to 44
// are traps, and an id between them such as 36 is an ordinary building.
ToyClassId CBattleToyFactory::changeToBuildingClass(unsigned char typeId)
{
    if (typeId == building_type::kWall)
        return kWallClassId;
    if (typeId >= building_type::kFirstTower && typeId <= building_type::kLastTower)
        return kTowerClassId;
    if (typeId >= building_type::kFirstTrap && typeId <= building_type::kLastTrap)
        return kTrapClassId;
    return kBuildingClassId;
}

ModelPtr CBattleToyFactory::createModel(E_TOY_TYPE kind, const char* modelFile, eSceneType scene, eModelFlag flags)
{
    ModelPtr model(SSAutoProduct<E_TOY_TYPE, IModel>::create(kind));
    if (model && modelFile)
    {
        model->init(modelFile, scene, flags);
        model->setDirection(0.0f);
        // The direction has just been set to 0, and kKeepDirection lets the idle pose start
        // without changing it.
        model->changeFace("idle", IModel::kKeepDirection);
    }
    return model;
}

// Both pointers are borrowed, and units made before this call would be given null ones.
void CBattleToyFactory::init(CToyManager* world, CMapManager* map)
{
    m_world = world;
    m_map = map;
}

std::unique_ptr<CToy> CBattleToyFactory::createToy(E_TOY_TYPE kind, int configId, int /*level*/, CAMP_TYPE camp,
                                                   bool underConstruction, bool arena, int skillLevel)
{
    const std::optional<ToyClassId> classId = classIdOf(kind, configId);
    auto toy = classId ? createRegistered<CToy>(*classId) : nullptr;
    if (!toy)
        return nullptr;
    toy->setCamp(camp);
    toy->setToyManager(m_world);
    toy->setMapManager(m_map);
    toy->setToyFactory(this);
    toy->setDoBuilding(underConstruction);
    toy->setArenaToy(arena);

    const CBattleAiData* row = CBattleAIConfig::singleton()->getConfig(configId, kind);
    // A building under construction, or a unit without a table row, is returned complete but with
    // no AI.
    if (underConstruction || !row)
        return toy;
    if (auto ai = createAI(*row, camp, arena, skillLevel))
    {
        // The buff for an event is set only along with an AI, so a unit without one does not get
        // it either.
        toy->setEventBuffId(static_cast<TOY_EVENT>(row->eventAddBuff), row->buffId);
        toy->bindMyAI(std::move(ai));
    }
    return toy;
}

// Call this after the unit's init(), since getModelFile() reads the rows found there. Without a
// unit or a registered model it does nothing.
void CBattleToyFactory::bindModel(CToy* toy, E_TOY_TYPE kind, eModelFlag flags) const
{
    if (!toy)
        return;
    const eSceneType scene = toy->isArenaToy() ? eSceneType::Arena : eSceneType::Battle;
    ModelPtr model = createModel(kind, toy->getModelFile(), scene, flags);
    if (!model)
        return;
    if (toy->isDoBuilding())
        model->showConstruct(true);
    // release() gives up ownership here, so the unit must take charge of the model.
    toy->bindModel(model.release());
    // This has to follow the binding, because a hero's override works on getModel().
    toy->onBindModel();
}
