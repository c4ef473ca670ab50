/*
 * Turns the XML table into descriptions when the single instance is constructed, and builds
 * simulators from them on demand. Each simulator points into m_descriptions, so an entry must stay
 * in place as long as its simulator lives; a std::map does not move its entries when others are
 * added.
 */
#include "legacy/X3DSimulatorCreater.h"

#include "core/Tinyxml_loader.h"

#include <tinyxml.h>

namespace
{
constexpr const char* kTableFile = "xml/node/3DSimulator.xml";

using Tinyxml_loader::intOf;

// Values outside -32768 to 32767 wrap.
std::int16_t shortOf(const TiXmlElement& element, const char* name)
{
    return static_cast<std::int16_t>(intOf(element, name));
}
} // namespace

X3DSimulatorCreater* X3DSimulatorCreater::GetInstance()
{
    // Made on the first call and never deleted here, so the kept simulators are held until
    // RelaseNode drops them.
    static auto* instance = new X3DSimulatorCreater();
    return instance;
}

void X3DSimulatorCreater::InitItemList()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(kTableFile, true);
    const TiXmlElement* root = Tinyxml_loader::rootOf(document);
    // Without a root the table stays empty, and CreateNode answers null for every id.
    if (!root)
        return;
    for (const TiXmlElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        SimulatorInfo info;
        // Attribute gives null for a missing attribute, which must not reach the string.
        if (const char* background = entry->Attribute("background"))
            info.background = background;
        for (const TiXmlElement* layer = entry->FirstChildElement(); layer; layer = layer->NextSiblingElement())
        {
            // The reference holds only until the next emplace_back, so the layer is filled
            // completely within its own round.
            SimulatorLayer& added = info.layers.emplace_back();
            added.xSpeed = shortOf(*layer, "xSpeed");
            added.ySpeed = shortOf(*layer, "ySpeed");
            added.xMax = shortOf(*layer, "xMax");
            added.yMax = shortOf(*layer, "yMax");
            for (const TiXmlElement* item = layer->FirstChildElement(); item; item = item->NextSiblingElement())
                added.items.push_back(
                    {intOf(*item, "Id"), shortOf(*item, "x"), shortOf(*item, "y"), intOf(*item, "s", 1)});
        }
        // When an id occurs twice, the later entry replaces the earlier one.
        m_descriptions[intOf(*entry, "Id")] = std::move(info);
    }
}

X3DSimulator* X3DSimulatorCreater::CreateNode(int id)
{
    if (const auto made = m_made.find(id); made != m_made.end())
        return made->second;
    const auto description = m_descriptions.find(id);
    if (description == m_descriptions.end())
        return nullptr;
    X3DSimulator* simulator = X3DSimulator::CreateWithData(&description->second);
    // A failed simulator is not kept, so the next call tries again.
    if (simulator)
        m_made.emplace(id, simulator);
    return simulator;
}
