/*
 * Builds the arena from its map's table file and turns taps into hero placements. Init takes the
 * map first, because the bases, the opening view and the effects are all placed on it. Each base
 * is stored as a block of cells for hit tests and also gets a ground effect as its mark, which
 * onStart stops. The opening position is remembered so that the camera can later move to its
 * mirror image.
 */
#include "scene/ArenaScene.h"

#include "Engine/base/Director.h"
#include "data/TableReader.h"
#include "session/arena/CArenaBattleUI.h"

#include <algorithm>

void ArenaScene::Init(int mapId)
{
    _takeMap(mapId, MapKind::Normal, /*drawNow*/ true, eSceneType::Arena);
    m_map->SetTouchEvent(std::bind_front(&ArenaScene::MapTouched, this));
    if (m_map->GetMapInfo()->fileName.empty())
        return;

    const TableFile file(m_map->GetMapInfo()->fileName.c_str());
    for (const TableRow& base : file.root().child("base").children())
        _addBase(base);
    _openView(file.root().child("view"));
    // Each effect that names a file is built here; the Occurrence roll belongs to LoadSceneEffect
    // and is not made on this path.
    for (const TableRow& effect : file.root().child("SceneEffect").children("Effect"))
        _addSceneEffect(effect, eMapContentLevel::Model);
}

void ArenaScene::_addBase(const TableRow& base)
{
    const int x = base.integer("x");
    const int y = base.integer("y");
    const int side = base.integer("w");
    // Half the side, rounded up, so that the mark sits near the middle of the base: side 4 gives 2
    // and side 5 gives 3.
    const int half = side / 2 + (side % 2 != 0 ? 1 : 0);
    m_baseEffects.push_back(PlayGroundEffect(base.integer("NodeId"), x + half, y + half));

    const auto int16 = [](int value) { return static_cast<std::int16_t>(value); };
    m_bases.push_back({.id = int16(base.integer("Id")),
                       .x1 = int16(x),
                       .y1 = int16(y),
                       .x2 = int16(x + side),
                       .y2 = int16(y + side),
                       .type = int16(base.integer("Type"))});
}

void ArenaScene::_openView(const TableRow& view)
{
    if (!view)
        return _showOverview();

    const engine::Size window = engine::Director::shared().getWinSize();
    const int width = view.integer("w");
    const int height = view.integer("h");
    // An explicit scale wins over the size of the view. Otherwise the larger ratio is used, so
    // that the view fills the window in both directions: a 1200 x 800 window and a 600 x 200 view
    // give max(2, 4) = 4.
    if (view.has("scale"))
        m_map->SetZoomScale(view.integer("scale"), 0);
    else if (width > 0 && height > 0)
        m_map->SetZoomScale(std::max(window.width / width, window.height / height), 0);

    m_viewX = view.integer("x");
    m_viewY = view.integer("y");
    m_map->CameraMoveTo(m_viewX, m_viewY, 0);
}

void ArenaScene::CameraMoveToRight(float duration)
{
    // On a map 2000 wide, an opening view at x 600 moves to x 1400; the height stays the same.
    m_map->CameraMoveTo(m_map->GetMapWidth() - m_viewX, m_viewY, duration);
}

engine::Node* ArenaScene::GetMainBuilding(int id) const
{
    const auto listed = m_legacyNodes.find(id);
    return listed == m_legacyNodes.end() || listed->second.empty() ? nullptr : listed->second.front().get();
}

void ArenaScene::onStart()
{
    // The list is emptied before the effects stop, so a second call finds nothing to do.
    for (const unsigned id : std::exchange(m_baseEffects, {}))
        StopGroundEffect(id);
}

void ArenaScene::MapTouched(int /*area*/, int x, int y, INode* /*node*/)
{
    if (const CellTypeInfo* base = GetCellTypeInfo(x, y))
    {
        const engine::Point cell = m_map->GetCellPosition(x, y);
        CArenaBattleUI::singleton()->SendHero(static_cast<int>(cell.x), static_cast<int>(cell.y), base);
    }
}

const CellTypeInfo* ArenaScene::GetCellTypeInfo(int x, int y) const
{
    const engine::Point cell = m_map->GetCellPosition(x, y);
    // The far edges are excluded, so adjoining bases share no cell: x 10 with side 3 covers 10, 11
    // and 12. The result points into m_bases and is valid only until that list changes.
    const auto found = std::ranges::find_if(m_bases, [&cell](const CellTypeInfo& base) {
        return base.x1 <= cell.x && cell.x < base.x2 && base.y1 <= cell.y && cell.y < base.y2;
    });
    return found == m_bases.end() ? nullptr : &*found;
}

const CellTypeInfo* ArenaScene::GetCellTypeInfoByCamp(int type, int id) const
{
    const auto found =
        std::ranges::find_if(m_bases, [=](const CellTypeInfo& base) { return base.type == type && base.id == id; });
    return found == m_bases.end() ? nullptr : &*found;
}
