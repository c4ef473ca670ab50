/*
 * Builds a matrix of percentages, one row per attack type and one column per defence type, and
 * looks cells up by position. The "total" element has to come before the attack rows, because its
 * count decides which of them are accepted.
 */
#include "data/battle/CAttrRestrictionConfig.h"

#include "Engine/io/MessageBox.h"
#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
constexpr const char* kPath = "resource/xml/attr_restriction.xml";
constexpr const char* kBoxTitle = "SoldierConfigManager";
} // namespace

CAttrRestrictionConfig* CAttrRestrictionConfig::singleton()
{
    return loadedOnce(&CAttrRestrictionConfig::read);
}

void CAttrRestrictionConfig::release()
{
    releaseLoaded<CAttrRestrictionConfig>();
}

void CAttrRestrictionConfig::read()
{
    m_percentByAttackType.clear();
    const TableFile file(kPath, kBoxTitle);
    int defendTypeCount = 0;
    for (const TableRow& row : file.root().children())
    {
        if (row.name() == "total")
            defendTypeCount = row.integer("defend_num");
        if (row.name().find("attack") == std::string_view::npos)
            continue;

        if (defendTypeCount == 0)
        {
            engine::showMessageBox(std::string("Max wrong ") + kPath, kBoxTitle);
            return;
        }
        // A row of another length is dropped, not padded, and the rows after it move up: if the
        // second of three is dropped, attack type 1 finds the third.
        if (const std::vector<int> percents = row.integers("data"); std::ssize(percents) == defendTypeCount)
            m_percentByAttackType.push_back(percents);
    }
}

int CAttrRestrictionConfig::getRestricition(int attackType, int defendType) const
{
    const std::vector<int>* percents = rowAt(m_percentByAttackType, attackType);
    return percents ? valueOrZero(rowAt(*percents, defendType)) : 0;
}
