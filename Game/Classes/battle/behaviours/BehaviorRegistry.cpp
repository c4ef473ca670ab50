// The ids by which the AI table names attack and skill behaviours.
#include "battle/behaviours/AttackBehaviors.h"
#include "battle/behaviours/TrapBehaviors.h"
#include "battle/behaviours/skills/AreaSkills.h"
#include "battle/behaviours/skills/CSkillMirrorBehavior.h"
#include "battle/behaviours/skills/ChainSkills.h"
#include "battle/behaviours/skills/ChannelledSkills.h"
#include "battle/behaviours/skills/ListSkills.h"
#include "battle/behaviours/skills/SingleTargetSkills.h"
#include "core/SSAutoProduct.h"

namespace
{

// Ties one class to one id. The registration object lives only for this call; constructing it is
// what does the work.
template <class Behavior>
void enrol(int id)
{
    const SSAutoProduct<int, IBehavior>::Registration<Behavior> registration(id);
}

// The ids run from 1 to 40 without a gap or a repeat. They are keys used by data, so renumbering a
// line would give existing table rows another behaviour. A new class takes an unused id, such as
// 41, whatever its kind.
bool enrolAll()
{
    enrol<CAttackBehavior>(1);
    enrol<CAreaAttackBehavior>(2);
    enrol<CSkillAttackBehavior>(3);
    enrol<CSkillBuffBehavior>(4);
    enrol<CSkillAreaAttackBehavior>(5);
    enrol<CSkillComboAttack>(6);
    enrol<CSkillContinuationBehavior>(7);
    enrol<CSkillHealCombo>(8);
    enrol<CSkillHealBehavior>(9);
    enrol<CTrapDogAttackBehavior>(10);
    enrol<CTrapCarAttackBehavior>(11);
    enrol<CAreaBuffBehavior>(12);
    enrol<CAreaLayToyBehavior>(13);
    enrol<CSkillStraghtBehavior>(14);
    enrol<CSkillResourceAttack>(15);
    enrol<CSkillHeroFirst>(16);
    enrol<CSkillStraghtBuff>(17);
    enrol<CSkillAreaBuffBehavior>(18);
    enrol<CSkillAreaToLeastHp>(19);
    enrol<CSkillBeatBack>(20);
    enrol<CSkillAreaToTarget>(21);
    enrol<CSkillStraighMulti>(22);
    enrol<CSkillStraghtCombom>(23);
    enrol<CSkillAttackChainBehavior>(24);
    enrol<CChainReturnSkill>(25);
    enrol<CAttackHostBehavior>(26);
    enrol<CSkillMirrorBehavior>(27);
    // A subclass of the behaviour under 1 with an id of its own, since a table row picks the exact
    // class.
    enrol<CToerAttackBehavior>(28);
    enrol<CSkillAttackDebuffCombom>(29);
    enrol<CFlyTrapAttackBehavior>(30);
    enrol<CSkillBuildingAttack>(31);
    enrol<CSkillBuffToMySoliderBehavior>(32);
    enrol<CSkillBuffToArcherBehavior>(33);
    enrol<CChainHeroFirstSkill>(34);
    enrol<CSkillMecinalBehavior>(35);
    enrol<CTeleportAttackBehavior>(36);
    enrol<CSkillAttackLeastHp>(37);
    enrol<CSkillContinuationAreaBehavior>(38);
    enrol<CSkillAreaBuffNear>(39);
    enrol<CSkillLineAttack>(40);
    // The value carries no result; it only lets the call initialise a constant.
    return true;
}

// Runs the enrolment during static initialisation. The order between source files is not fixed, so
// another file's static initialiser must not count on these ids. Nothing outside can name this
// constant, so in a static library the linker could leave the object file out.
[[maybe_unused]] const bool enrolled = enrolAll();

} // namespace
