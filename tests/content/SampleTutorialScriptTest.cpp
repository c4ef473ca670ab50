#include "support/Paths.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace
{
std::string where(const TiXmlElement& tutorial, const TiXmlElement& line)
{
    const char* id = tutorial.Attribute("id");
    return std::string("tutorial ") + (id ? id : "?") + ", line " + std::to_string(line.Row()) + ": <" + line.Value() +
           " func=\"" + (line.Attribute("func") ? line.Attribute("func") : "") + "\">";
}

// Walks one run of lines, the steps of a lesson or the children of one state, as they run one after the other. A
// lesson may start after a restart and a state may be entered after any other, so each run starts with neither the
// steward's panel nor the arrow made: a line that uses one must follow a line that makes it in the same run. While
// the steward holds the screen no arrow may stand.
class RunOfLines
{
public:
    explicit RunOfLines(const TiXmlElement& tutorial) : m_tutorial(tutorial) {}

    void take(const TiXmlElement& line)
    {
        const std::string func = line.Attribute("func") ? line.Attribute("func") : "";
        if (func == "LoadCCBI")
            m_panel = true;
        else if (func == "CloseCCBI")
            m_panel = false;
        else if (func == "PlayCCBI" || func == "SetCCBIText")
        {
            EXPECT_TRUE(m_panel) << where(m_tutorial, line) << " speaks without the steward's panel loaded";
            // A line that waits for its end holds every touch: an arrow standing meanwhile points where no tap goes.
            int holds = 0;
            line.QueryIntAttribute("wait_for_done", &holds);
            EXPECT_FALSE(holds != 0 && m_arrow) << where(m_tutorial, line) << " holds the screen under an arrow";
        }
        else if (func == "ShowArrow")
        {
            // The arrow of an earlier run may have been hidden, or never made; one that names its layout is made.
            EXPECT_TRUE(line.Attribute("ccbi")) << where(m_tutorial, line) << " needs an arrow made before it";
            m_arrow = true;
        }
        else if (func == "HideArrow")
            m_arrow = false;
        else if (line.FirstChildElement())
        {
            // What a step that follows states leaves of the panel depends on the states it went through; each of
            // them ends by hiding the arrow.
            m_panel = false;
            m_arrow = false;
        }
    }

private:
    const TiXmlElement& m_tutorial;
    bool m_panel = false;
    bool m_arrow = false;
};
} // namespace

TEST(SampleTutorialScriptTest, EveryLineFindsWhatItUsesMadeInEveryOrderOfItsStates)
{
    TiXmlDocument script;
    ASSERT_TRUE(script.LoadFile(sampleContentFolder() + "resource/xml/tutorial.xml"));
    int lessons = 0;
    for (const TiXmlElement* tutorial = script.RootElement()->FirstChildElement(); tutorial;
         tutorial = tutorial->NextSiblingElement())
    {
        ++lessons;
        RunOfLines steps(*tutorial);
        for (const TiXmlElement* step = tutorial->FirstChildElement("Step"); step; step = step->NextSiblingElement())
        {
            steps.take(*step);
            for (const TiXmlElement* state = step->FirstChildElement(); state; state = state->NextSiblingElement())
            {
                // Only the first child of each name starts a run: the others of that name belong to it.
                if (step->FirstChildElement(state->Value()) != state)
                    continue;
                RunOfLines children(*tutorial);
                for (const TiXmlElement* child = state; child; child = child->NextSiblingElement(state->Value()))
                    children.take(*child);
            }
        }
    }
    EXPECT_GT(lessons, 10);
}
