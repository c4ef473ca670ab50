/*
 * Fills the tutorial's registries and resolves a script element's "func" to a shared step
 * instance. Registration has to come before the first lookup.
 */
#include "screens/tutorial/TutorialRegistry.h"

#include "core/Log.h"

#include <tinyxml.h>

void registerTutorialEntries()
{
    // The initialiser of a local static runs once, so repeated calls enter nothing twice.
    static const bool registered = [] {
        registerTutorialConditions();
        registerTutorialBasicSteps();
        registerTutorialGuidedSteps();
        return true;
    }();
    (void)registered;
}

ITutorialFunction* tutorialFunctionOf(const TiXmlElement& element)
{
    const char* name = element.Attribute("func");
    if (!name)
    {
        LOG_SERIOUS("Tutorial Step: lost attribute 'func'");
        return nullptr;
    }
    ITutorialFunction* function = TutorialFunctionRegistry::find(name);
    if (!function)
        LOG_SERIOUS("Tutorial: no such function '%s'", name);
    return function;
}
