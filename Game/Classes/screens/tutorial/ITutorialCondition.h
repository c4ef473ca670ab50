// A start condition of a tutorial, one shared instance per name in the condition registry (TutorialRegistry.h). A
// condition that fails arms a trigger that asks the manager to look again when the awaited change happens.
#pragma once

class TiXmlElement;

class ITutorialCondition
{
public:
    // Reads its parameters from the tutorial element and answers at once.
    virtual bool check(TiXmlElement* tutorial) = 0;

    virtual ~ITutorialCondition() = default;
};
