/*
 * Gives the tutorial's registration functions and TutorialArrow bodies that just invoke
 * NOT_BUILT(); load() then returns false and node() returns null.
 */
#include "core/NotBuilt.h"
#include "screens/tutorial/TutorialArrow.h"
#include "screens/tutorial/TutorialRegistry.h"

void registerTutorialConditions()
{
    NOT_BUILT();
}

void registerTutorialBasicSteps()
{
    NOT_BUILT();
}

bool TutorialArrow::load(const std::string& /*path*/)
{
    NOT_BUILT();
    return false;
}

engine::Node* TutorialArrow::node()
{
    NOT_BUILT();
    return nullptr;
}

void TutorialArrow::detach()
{
    NOT_BUILT();
}

void TutorialArrow::restartAnimation()
{
    NOT_BUILT();
}
