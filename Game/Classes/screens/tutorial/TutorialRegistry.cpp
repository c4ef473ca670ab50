#include "screens/tutorial/TutorialRegistry.h"

void registerTutorialEntries()
{
    static const bool registered = [] {
        registerTutorialConditions();
        registerTutorialBasicSteps();
        registerTutorialGuidedSteps();
        return true;
    }();
    (void)registered;
}
