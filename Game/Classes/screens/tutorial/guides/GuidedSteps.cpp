/*
 * Ties the step names to the classes that carry them out, by filling the tutorial registry in a
 * single call. Steps can be looked up by name only after that call, so it has to come before a
 * guided step is run.
 */
#include "screens/tutorial/TutorialRegistry.h"
#include "screens/tutorial/guides/CityGuides.h"
#include "screens/tutorial/guides/HeroGrowthGuides.h"
#include "screens/tutorial/guides/ReviewGuides.h"
#include "screens/tutorial/guides/TutFunc_DoArenaBattle.h"
#include "screens/tutorial/guides/TutFunc_DoFirstRaid.h"
#include "screens/tutorial/guides/WorldMapGuides.h"

void registerTutorialGuidedSteps()
{
    // Each string is the class name without its TutFunc_ prefix, so TutFunc_ViewReplay answers to
    // "ViewReplay". The two are tied only here: renaming a class must leave the string alone.
    registerTutorialFunction<TutFunc_DoFirstRaid>("DoFirstRaid");
    registerTutorialFunction<TutFunc_DoRecruitHero>("DoRecruitHero");
    registerTutorialFunction<TutFunc_DoAttachHero>("DoAttachHero");
    registerTutorialFunction<TutFunc_DoOrbitAttack>("DoOrbitAttack");
    registerTutorialFunction<TutFunc_DoBuyBuild>("DoBuyBuild");
    registerTutorialFunction<TutFunc_DoReplayRaid>("DoReplayRaid");
    registerTutorialFunction<TutFunc_ViewReplay>("ViewReplay");
    registerTutorialFunction<TutFunc_DoAreaOccupy>("DoAreaOccupy");
    registerTutorialFunction<TutFunc_DoViewAchieve>("DoViewAchieve");
    registerTutorialFunction<TutFunc_DoUpgradeSoldier>("DoUpgradeSoldier");
    registerTutorialFunction<TutFunc_DoUpgradeSkill>("DoUpgradeSkill");
    registerTutorialFunction<TutFunc_DoUpdateTalent>("DoUpdateTalent");
    registerTutorialFunction<TutFunc_DoHeroLVBreak>("DoHeroLVBreak");
    registerTutorialFunction<TutFunc_DoUpgradeStrategy>("DoUpgradeStrategy");
    registerTutorialFunction<TutFunc_DoExtort>("DoExtort");
    registerTutorialFunction<TutFunc_DoDefeatGuide>("DoDefeatGuide");
    registerTutorialFunction<TutFunc_DoArenaBattle>("DoArenaBattle");
}
