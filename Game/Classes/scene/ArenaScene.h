// The scene of the arena. Its map file also marks the bases on which heroes may stand; a tap on one goes to the arena's
// battle screen.
#pragma once

#include "scene/BaseScene.h"

// The cells of one base: from (x1, y1) up to but not including (x2, y2).
struct CellTypeInfo
{
    std::int16_t id = 0;
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    // The player's own bases are those of type 0 or below.
    std::int16_t type = 0;
};

class ArenaScene : public BaseScene
{
public:
    virtual void Init(int mapId);
    // The fight begins: the marks of the bases go.
    void onStart();

    void MapTouched(int area, int x, int y, INode* node);
    void SetEnterFrameCallback(IMap::FrameEvent callback) { m_map->SetEnterFrameEvent(std::move(callback)); }

    // The first base under a map point, or null.
    const CellTypeInfo* GetCellTypeInfo(int x, int y) const;
    const CellTypeInfo* GetCellTypeInfoByCamp(int type, int id) const;
    // To the mirror image of the opening view.
    void CameraMoveToRight(float duration);
    // The first node that the older scene listed under the id, or null; nothing lists any now.
    engine::Node* GetMainBuilding(int id) const;

private:
    void _addBase(const TableRow& base);
    void _openView(const TableRow& view);

    int m_viewX = 0;
    int m_viewY = 0;
    std::vector<CellTypeInfo> m_bases;
    std::vector<unsigned> m_baseEffects;
    std::map<int, std::vector<engine::Ref<engine::Node>>> m_legacyNodes;
};
