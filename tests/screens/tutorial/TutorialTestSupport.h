// What the tests of the tutorial engine share: a step that only notes that it ran, and one that also waits.
#pragma once

#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "screens/tutorial/TutorialRegistry.h"

#include <tinyxml.h>

#include <string>
#include <vector>

// Notes its "say" (or its tag) and advances at once.
class NoteStep : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override
    {
        const char* say = step->Attribute("say");
        notes.push_back(say ? say : step->Value());
        CTutorialManager::singleton()->Next();
    }

    static inline std::vector<std::string> notes;
};

// Notes its "say" and waits: the test advances the tutorial itself.
class WaitStep : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override
    {
        const char* say = step->Attribute("say");
        NoteStep::notes.push_back(say ? say : step->Value());
    }
};

// Once: an entry that is registered again replaces the instance, which is then lost.
inline void registerTestSteps()
{
    static const bool registered = [] {
        registerTutorialFunction<NoteStep>("Note");
        registerTutorialFunction<WaitStep>("Wait");
        return true;
    }();
    (void)registered;
    NoteStep::notes.clear();
}

// Replaces the script with these tutorials.
inline void loadTutorials(const std::string& tutorials)
{
    registerTestSteps();
    CTutorialManager::singleton()->loadScriptText(("<tutorials>" + tutorials + "</tutorials>").c_str());
}
