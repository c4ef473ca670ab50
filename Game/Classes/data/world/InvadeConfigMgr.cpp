/*
 * Loads the invasion settings and stages into a map by stage id, with each stage's heroes in a map
 * of their own. readHero() builds one hero from a row, and the loader files it under the first of
 * its numbers.
 */
#include "data/world/InvadeConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
INVADE_HERO_INFO readHero(const TableRow& row)
{
    // One mask for each position: 300 becomes 44 in the first place but stays 300 in the sixth.
    constexpr std::array<int, 8> keptBits = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFFFF, 0xFFFF, 0xFF};

    INVADE_HERO_INFO info;
    // A list of any length but eight is ignored whole, which leaves the hero with zeros and so
    // with key 0.
    if (const std::vector<int> numbers = row.integers("Hero"); numbers.size() == info.hero.size())
    {
        for (size_t i = 0; i < numbers.size(); ++i)
            info.hero[i] = static_cast<std::uint16_t>(numbers[i] & keptBits[i]);
    }
    // A part that is not a triple repeats the triple before it, or adds 0, 0, 0 when none came before.
    std::array<std::uint8_t, 3> soldier{};
    for (const std::vector<int>& entry : row.entriesOfAtLeast("Soldier", 0))
    {
        if (entry.size() == soldier.size())
        {
            for (size_t i = 0; i < soldier.size(); ++i)
                soldier[i] = static_cast<std::uint8_t>(entry[i]);
        }
        info.soldiers.push_back(soldier);
    }
    return info;
}
} // namespace

InvadeConfigMgr* InvadeConfigMgr::singleton()
{
    return loadedOnce(&InvadeConfigMgr::loadInvadeConfig);
}

void InvadeConfigMgr::loadInvadeConfig()
{
    const TableFile file("resource/xml/invade.xml", "loadInvadeConfig");
    const TableRow root = file.root();
    root.overwrite("BeginID", m_beginId);
    root.overwrite("DungenNum", m_dungenNum);
    root.overwrite("CD", m_cd);
    for (const auto& [id, row] : root.childrenByKey("ID"))
    {
        InvadeConfig& stage = m_stages[id];
        stage.id = id;
        row.read("NameID", stage.nameId);
        row.overwrite("Postposition", stage.postposition);
        row.overwrite("DropId", stage.dropId);
        for (const TableRow& heroRow : row.children())
        {
            const INVADE_HERO_INFO info = readHero(heroRow);
            // The key is the masked number, so 257 and 1 both file under 1, and the later hero
            // replaces the earlier one.
            stage.heroes[info.hero[0]] = info;
        }
    }
}

const InvadeConfig* InvadeConfigMgr::getInvadeConfig(int id) const
{
    return findRecord(m_stages, id);
}
