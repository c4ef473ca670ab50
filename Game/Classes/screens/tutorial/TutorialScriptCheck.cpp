/*
 * Walks the tutorials of a script and collects the ids of those with at least one faulty step. One
 * Checker serves the whole script and resolves functions through TutorialFunctionRegistry, so the
 * registries must be filled first, or every step would count as unknown.
 */
#include "screens/tutorial/TutorialScriptCheck.h"

#include "Engine/base/MissingContent.h"
#include "core/Log.h"
#include "data/TableReader.h"
#include "screens/tutorial/TutFunc_DoUIEvent.h"
#include "screens/tutorial/TutorialRegistry.h"

#include <tinyxml.h>

#include <string>

namespace
{
constexpr const char* kEndState = "End";

class Checker
{
public:
    explicit Checker(const char* path) : m_path(path) {}

    bool checkTutorial(int id, const TiXmlElement& tutorial)
    {
        m_id = id;
        bool sound = true;
        const TiXmlElement* step = tutorial.FirstChildElement("Step");
        // The check stands left of &&, so a fault does not keep the later steps from being checked
        // and reported.
        for (; step; step = step->NextSiblingElement())
            sound = checkStep(*step) && sound;
        return sound;
    }

private:
    // The step function that the element names; null, after the report, when there is none.
    ITutorialFunction* functionOf(const TiXmlElement& element)
    {
        const char* name = element.Attribute("func");
        if (!name)
        {
            report("a <" + std::string(element.Value()) + "> without \"func\"");
            return nullptr;
        }
        ITutorialFunction* function = TutorialFunctionRegistry::find(name);
        if (!function)
            report("no step function \"" + std::string(name) + "\"");
        return function;
    }

    bool checkStep(const TiXmlElement& step)
    {
        ITutorialFunction* function = functionOf(step);
        if (!function)
            return false;
        // A plain step without children, such as HideArrow, passes here. A TutFunc_DoUIEvent goes
        // on even without children and then fails for want of an <End>.
        const bool followsStates = dynamic_cast<TutFunc_DoUIEvent*>(function) != nullptr;
        if (!followsStates && !step.FirstChildElement())
            return true;

        bool sound = true;
        bool canEnd = false;
        for (const TiXmlElement* child = step.FirstChildElement(); child; child = child->NextSiblingElement())
        {
            const bool known = functionOf(*child) != nullptr;
            sound = known && sound;
            // An <End> whose function is unknown does not count. If it is the only one, the step
            // gets two reports: the unknown function and the missing end.
            canEnd = canEnd || (known && child->ValueStr() == kEndState);
        }
        if (!canEnd)
        {
            // Such a step would wait in "End" for an advance that nothing makes.
            report("the step \"" + std::string(step.Attribute("func")) + "\" has no <End> child that advances");
            return false;
        }
        return sound;
    }

    void report(const std::string& problem)
    {
        const std::string text = "tutorial " + std::to_string(m_id) + ": " + problem;
        LOG_ERROR("Tutorial script %s: %s", m_path, text.c_str());
        engine::MissingContent::fault(m_path, text);
    }

    // Borrowed: the caller's string must outlive the Checker.
    const char* m_path;
    int m_id = 0;
};
} // namespace

std::set<int> findFaultyTutorials(const TiXmlDocument& script, const char* path)
{
    std::set<int> faulty;
    const TiXmlElement* root = script.RootElement();
    Checker checker(path);
    for (const TiXmlElement* tutorial = root ? root->FirstChildElement() : nullptr; tutorial;
         tutorial = tutorial->NextSiblingElement())
    {
        int id = 0;
        // An element without a readable id is passed over, as the result could not name it.
        if (TableRow(tutorial).read("id", id) && !checker.checkTutorial(id, *tutorial))
            faulty.insert(id);
    }
    return faulty;
}
