// The list of maps, read on first use, and the only maker of map layers.
#pragma once

#include "Engine/base/Ref.h"
#include "scene/map/MapInfo.h"

class NormalMap;

enum class MapKind
{
    Modifyable = 0,
    Normal = 1,
};

class CMapInfoManager
{
public:
    static CMapInfoManager* GetInstance();

    // Null for an id that is not listed.
    const MapInfo* GetMapInfo(int id) const;
    // An id that is not listed is added with an empty entry, which gives a map without areas or ground.
    engine::Ref<NormalMap> GetMap(int id, MapKind kind, bool drawNow);

private:
    CMapInfoManager();

    std::map<int, MapInfo> m_maps;
};
