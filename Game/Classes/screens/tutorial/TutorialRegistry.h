// The tutorial's registries: one shared instance of every condition and every step function, found by the names
// that the script uses. The instances live until the process ends.
#pragma once

#include "core/SSAutoObject.h"

#include <string>

class ITutorialCondition;
class ITutorialFunction;

using TutorialConditionRegistry = SSAutoObject<std::string, ITutorialCondition>;
using TutorialFunctionRegistry = SSAutoObject<std::string, ITutorialFunction>;

class TiXmlElement;
// The step function that a script element names in "func"; null, with a log line, when it names none or one that
// does not exist.
ITutorialFunction* tutorialFunctionOf(const TiXmlElement& element);

// Enters every condition and step function once; the manager calls it when it is made. The classes are entered here
// rather than from static initialisers of their own files, which a static link would drop.
void registerTutorialEntries();

// The groups that registerTutorialEntries calls, each defined beside its classes.
void registerTutorialConditions();
// The overlay, arrow and simple steps, and "CloseUI".
void registerTutorialBasicSteps();
// The steps that guide the player through the screens.
void registerTutorialGuidedSteps();

template <class Step>
void registerTutorialFunction(const std::string& name)
{
    TutorialFunctionRegistry::Registration<Step>{name};
}

template <class Condition>
void registerTutorialCondition(const std::string& name)
{
    TutorialConditionRegistry::Registration<Condition>{name};
}
