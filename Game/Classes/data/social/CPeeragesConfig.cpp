#include "data/social/CPeeragesConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

CPeeragesConfig* CPeeragesConfig::singleton()
{
    return loadedOnce(&CPeeragesConfig::loadPeeragesConfig);
}

void CPeeragesConfig::loadPeeragesConfig()
{
    const TableFile file("resource/xml/banneret.xml", "CPeeragesConfig");

    // A rank inherits the numbers that it leaves out, but not the texts, from the rank before it.
    PeeragesData rank;
    for (const auto& [id, row] : file.root().childrenByKey("ID"))
    {
        rank.id = id;
        row.read("BattlePower", rank.battlePower);
        row.read("Gemstone", rank.gemstone);
        row.read("Honor", rank.honor);
        row.read("Addition", rank.addition);
        rank.nameId = row.text("NameID");
        rank.icon = row.text("Icon");
        rank.frameIcon = row.text("FrameIcon");
        m_ranks[id] = rank;
    }
}

const PeeragesData* CPeeragesConfig::getPeeragesDataByID(int id) const
{
    return findRecord(m_ranks, id);
}

const PeeragesData* CPeeragesConfig::getPeeragesDataByPower(int power) const
{
    const PeeragesData* highest = nullptr;
    for (const auto& [id, rank] : m_ranks)
    {
        if (!highest || rank.battlePower <= power)
            highest = &rank;
    }
    return highest;
}
