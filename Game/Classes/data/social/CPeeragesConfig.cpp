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

    // A rank inherits the numbers that it leaves out, but not the texts, from the rank before it; one without an ID
    // takes the ID before it too, and so replaces that rank.
    PeeragesData rank;
    for (const TableRow& row : file.root().children())
    {
        row.overwrite("ID", rank.id);
        row.overwrite("BattlePower", rank.battlePower);
        row.overwrite("Gemstone", rank.gemstone);
        row.overwrite("Honor", rank.honor);
        row.overwrite("Addition", rank.addition);
        rank.nameId = row.text("NameID");
        rank.icon = row.text("Icon");
        rank.frameIcon = row.text("FrameIcon");
        m_ranks[rank.id] = rank;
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
