/*
 * Reads three lists from the guide table once, at construction, and then moves the step through
 * its states by checking where the player is. Init resets the state but leaves the lists alone, so
 * the step can be restarted without reading the table again.
 */
#include "legacy/DungenStep.h"

#include "core/Tinyxml_loader.h"
#include "legacy/StepHelpers.h"
#include "player/OtherPlayers.h"

#include <tinyxml.h>

namespace older_tutorial
{
namespace
{
constexpr const char* kGuideTable = "cc_data/NewGuide.xml";

using Tinyxml_loader::intOf;
} // namespace

DungenStep::DungenStep()
{
    // Loading appends to the lists, so it must stay out of Init, where each reset would add the
    // same entries again.
    _loadConfig();
    Init();
}

void DungenStep::Init()
{
    m_stepId = 0;
    m_state = Waiting;
    m_subStep = 0;
}

bool DungenStep::_loadConfig()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(kGuideTable, true);
    const TiXmlElement* root = Tinyxml_loader::rootOf(document);
    if (!root)
        return false;
    for (const TiXmlElement* group = root->FirstChildElement(); group; group = group->NextSiblingElement())
    {
        // The type is a byte in the table's design, so 259 is 3.
        const auto type = static_cast<std::uint8_t>(intOf(*group, "Type"));
        for (const TiXmlElement* entry = group->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        {
            // The id keeps its low 16 bits, so 65537 becomes 1. Entries of a type other than 1 to
            // 3 are dropped.
            const auto id = static_cast<std::uint16_t>(intOf(*entry, "ID"));
            if (type == 1)
                m_levelGoals.push_back({id, intOf(*entry, "Lvl"), intOf(*entry, "Num")});
            else if (type == 2)
                m_countGoals.push_back({id, intOf(*entry, "Num")});
            else if (type == 3)
                m_levelEntries.push_back({id, static_cast<std::uint16_t>(intOf(*entry, "Lvl"))});
        }
    }
    return true;
}

void DungenStep::checkStep()
{
    // One check makes at most one change of state, even if both conditions on the player hold.
    if (m_state == Waiting && isInOwnCity())
        m_state = GuideShown;
    else if (m_state == Running && isInOwnCity() && GetDungePlayer()->GetUserId() == 0)
        stepFinished();
}
} // namespace older_tutorial
