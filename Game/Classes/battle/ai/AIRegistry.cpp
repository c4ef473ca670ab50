// The ids by which the AI table names AIs and target choices, and a tactic's level row its tactic.
#include "battle/ai/CDefenseBuildAI.h"
#include "battle/ai/CHeroAttackAI.h"
#include "battle/ai/CHeroDefenceAI.h"
#include "battle/ai/CSoldierAI.h"
#include "battle/ai/DefenseTrapAI.h"
#include "battle/targeting/CGroundForceAttackerChoiceStrategy.h"
#include "core/SSAutoProduct.h"

namespace
{

using AIs = SSAutoProduct<int, CAIBase>;
// The id in parentheses is the key used by the data, not a position: renumbering an entry makes
// existing rows create another class.
const AIs::Registration<CSoldierAI> soldier(1);
const AIs::Registration<CDefenseBuildAI> tower(2);
const AIs::Registration<CHeroAttackAI> attackingHero(3);
const AIs::Registration<CHeroDefenceAI> defendingHero(4);
const AIs::Registration<DefenseTrapAI> trap(5);
const AIs::Registration<CSuicideAI> suicide(6);

using Choices = SSAutoProduct<int, IChoiceStrategy>;
// May reuse 1, as each product base type has ids of its own.
const Choices::Registration<CGroundForceAttackerChoiceStrategy> groundForce(1);

using Tactics = SSAutoProduct<int, CTratic>;
// CHeroAttackAI creates its tactic from these, keyed by a level row's aiTratic: 2 gives
// CTraticfocus.
const Tactics::Registration<CTraticBuff> buff(1);
const Tactics::Registration<CTraticfocus> focus(2);
const Tactics::Registration<CTraticfocusToHero> focusOnHero(3);
const Tactics::Registration<CTraticfocusToTower> focusOnTower(4);

} // namespace
