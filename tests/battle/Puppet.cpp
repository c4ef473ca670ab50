/*
 * Builds puppets that borrow the managers of a world, gives them an AI when a test asks for one,
 * and hands their ownership to that world.
 */
#include "Puppet.h"

#include "battle/units/CBattleToyFactory.h"
#include "core/SSAutoProduct.h"

namespace
{

// Takes ownership of the raw pointer that the registry returns.
template <class Product>
std::unique_ptr<Product> create(int id)
{
    return std::unique_ptr<Product>(SSAutoProduct<int, Product>::create(id));
}

} // namespace

Puppet::Puppet(const BattleWorld& world, CAMP_TYPE camp, TOY_CLASS_TYPE kind) : toyClass(kind)
{
    setCamp(camp);
    setToyManager(&world.toys());
    setMapManager(&world.map());
    setToyFactory(CBattleToyFactory::singleton());
}

void Puppet::giveAI(int aiId, int attackId, int skillId, int choiceId)
{
    auto ai = create<CAIBase>(aiId);
    // The AI is used straight away, so its id has to be a registered one.
    ai->setAttackBehavior(create<IBehavior>(attackId));
    ai->setSkillBehavior(create<IBehavior>(skillId));
    ai->setChoiceStrategy(create<IChoiceStrategy>(choiceId));
    ai->setIdelBehavior(std::make_unique<CIdleBehavior>());
    ai->setMoveBehavior(std::make_unique<CMoveBehavior>());
    ai->setCoolDownBehavior(std::make_unique<CCoolDownBehavior>());
    auto think = std::make_unique<CThinkBehavior>();
    think->setAsynThink(true);
    ai->setThinkBehavior(std::move(think));
    bindMyAI(std::move(ai));
    activate();
}

Puppet& addPuppet(BattleWorld& world, CAMP_TYPE camp, TOY_CLASS_TYPE kind, const CellPos& cell, int typeId)
{
    auto puppet = std::make_unique<Puppet>(world, camp, kind);
    // Set before the join, so that the world meets the unit with its final type id.
    puppet->typeId = typeId;
    return static_cast<Puppet&>(*world.join(std::move(puppet), cell));
}
