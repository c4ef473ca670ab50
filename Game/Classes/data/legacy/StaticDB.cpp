/*
 * Holds rows in ordered maps keyed by id, or by id and level, and hands out pointers into those
 * maps. The add methods write the rows and the getters look them up without changing anything. The
 * city centre is only an id and a level kept beside the maps, so its level rows come from the same
 * map as those of other buildings.
 */
#include "data/legacy/StaticDB.h"

#include "core/ChaSingleton.h"
#include "data/TableLookup.h"

StaticDB* StaticDB::singleton()
{
    return ChaSingleton<StaticDB>::singleton();
}

const T_CashShopInfo* StaticDB::GetCashShopInfo(int productId) const
{
    return findRecord(m_products, productId);
}

void StaticDB::AddBuildLvlInfo(unsigned short id, unsigned char level, const T_BuildLvlInfo& record)
{
    // Writes over an existing row in place, so a pointer handed out earlier by `GetBuildLvlInfos`
    // then shows the new values.
    m_buildingLevels[{id, level}] = record;
}

void StaticDB::SetCityCenter(unsigned short id, unsigned char level)
{
    // Nothing checks that level rows exist for this id; they can be added before or after.
    m_cityCenterId = id;
    m_cityCenterLevel = level;
}

const T_BuildInfo* StaticDB::GetBuildInfo(unsigned short id) const
{
    return findRecord(m_buildings, id);
}

const T_BuildLvlInfo* StaticDB::GetBuildLvlInfo(unsigned short id, unsigned char level) const
{
    return findRecord(m_buildingLevels, std::pair<uint16_t, uint8_t>(id, level));
}

const T_SoldierInfo* StaticDB::GetSoldierInfo(unsigned short id) const
{
    return findRecord(m_soldiers, id);
}

std::vector<std::pair<unsigned char, const T_BuildLvlInfo*>> StaticDB::GetBuildLvlInfos(unsigned short id) const
{
    std::vector<std::pair<unsigned char, const T_BuildLvlInfo*>> levels;
    // Keys sort by id and then level, so one building's rows lie together from {id, 0} on. With
    // keys (5,2), (7,1), (7,3) and (8,1), id 7 gives levels 1 and 3.
    for (auto it = m_buildingLevels.lower_bound({id, 0}); it != m_buildingLevels.end() && it->first.first == id; ++it)
        levels.emplace_back(it->first.second, &it->second);
    return levels;
}

std::vector<std::pair<unsigned char, const T_BuildLvlInfo*>> StaticDB::GetCityCenterLvlInfos() const
{
    // Until `SetCityCenter` is called the id is 0, and this lists the rows of building 0.
    return GetBuildLvlInfos(m_cityCenterId);
}

void StaticDB::AddSoldierLvlInfo(unsigned short id, unsigned char level, const T_SoldierLvlInfo& record)
{
    m_soldierLevels[{id, level}] = record;
}

const T_SoldierLvlInfo* StaticDB::GetSoldierLvlInfo(unsigned short id, unsigned char level) const
{
    return findRecord(m_soldierLevels, std::pair<uint16_t, uint8_t>(id, level));
}

const T_TaskInfo* StaticDB::GetTaskInfo(unsigned short id) const
{
    return findRecord(m_tasks, id);
}

const char* StaticDB::GetTextInfo(unsigned id) const
{
    // The cast matches the one in `AddTextInfo`: 65541 finds text 5.
    const std::string* text = findRecord(m_texts, static_cast<uint16_t>(id));
    // The pointer goes into the stored string, so replacing that text can invalidate it.
    return text ? text->c_str() : "";
}

const T_LangInfo* StaticDB::GetLangInfo(unsigned char language) const
{
    return findRecord(m_languages, language);
}

const T_DungenInfo* StaticDB::GetDungenInfo(unsigned short id) const
{
    return findRecord(m_dungeons, id);
}

const T_DungenGroup* StaticDB::GetDungenGroup(unsigned short id) const
{
    return findRecord(m_dungeonGroups, id);
}

const char* GetTextInfo(unsigned id)
{
    return StaticDB::singleton()->GetTextInfo(id);
}
