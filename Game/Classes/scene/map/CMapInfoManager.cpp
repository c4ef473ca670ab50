/*
 * Loads the map table once into m_maps when the instance is first asked for, then serves lookups
 * from it and builds layers on request. The instance is never deleted, so pointers to its entries
 * can be held for long.
 */
#include "scene/map/CMapInfoManager.h"

#include "data/TableReader.h"
#include "scene/map/ModifyableMap.h"

CMapInfoManager* CMapInfoManager::GetInstance()
{
    static auto* const instance = new CMapInfoManager();
    return instance;
}

CMapInfoManager::CMapInfoManager()
{
    const TableFile file("resource/xml/map/map_list.xml");
    for (const auto& [id, row] : file.root().childrenByKey("Id"))
    {
        m_maps[id] = {.id = id,
                      .type = static_cast<MapType>(row.integer("Type")),
                      .name = row.text("Name"),
                      .fileName = row.text("FileName"),
                      .areas = {}};
    }
}

const MapInfo* CMapInfoManager::GetMapInfo(int id) const
{
    const auto found = m_maps.find(id);
    return found == m_maps.end() ? nullptr : &found->second;
}

engine::Ref<NormalMap> CMapInfoManager::GetMap(int id, MapKind kind, bool drawNow)
{
    auto map = engine::Ref<NormalMap>::adopt(kind == MapKind::Modifyable ? new ModifyableMap() : new NormalMap());
    map->init();
    // operator[] creates the entry if needed; std::map does not move its entries, so this pointer
    // survives later additions.
    map->SetMap(&m_maps[id], drawNow);
    return map;
}
