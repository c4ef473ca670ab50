/*
 * Loads a table of sound ids once, when the singleton is first asked for, and afterwards only
 * looks them up by node id.
 */
#include "legacy/ActionSoundPlayer.h"

#include "core/Tinyxml_loader.h"

#include <tinyxml.h>

ActionSoundPlayer* ActionSoundPlayer::_Instance = nullptr;

namespace
{

// A missing attribute reads as 0; only the low 16 bits are kept.
std::uint16_t soundOf(const TiXmlElement& element, const char* name)
{
    int value = 0;
    element.QueryIntAttribute(name, &value);
    // A value of 65537 becomes 1, so ids have to stay at or below 65535.
    return static_cast<std::uint16_t>(value);
}

} // namespace

ActionSoundPlayer* ActionSoundPlayer::GetInstance()
{
    if (!_Instance)
        _Instance = new ActionSoundPlayer();
    return _Instance;
}

ActionSoundPlayer::ActionSoundPlayer()
{
    Init();
}

// Without a root element the table stays as it was, and look-ups find nothing new.
void ActionSoundPlayer::Init()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument("xml/act/ActionSound.xml", false);
    const TiXmlElement* root = Tinyxml_loader::rootOf(document);
    if (!root)
        return;
    for (const TiXmlElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        int nodeId = 0;
        entry->QueryIntAttribute("NodeId", &nodeId);
        // The braces fill ActionSound by position, so this order must match its fields. A repeated
        // NodeId replaces the earlier entry, and a missing one is stored under 0.
        m_sounds[nodeId] = {soundOf(*entry, "befor_act"), soundOf(*entry, "after_act"), soundOf(*entry, "act_result"),
                            soundOf(*entry, "dead")};
    }
}

const ActionSound* ActionSoundPlayer::GetActionSound(int nodeId) const
{
    const auto found = m_sounds.find(nodeId);
    return found == m_sounds.end() ? nullptr : &found->second;
}
