/*
 * Covers the enabled blocks of a grid with sprites cut from one texture, choosing each sprite by
 * which of the block's four neighbours are missing, so that the zone gets a border. A single view
 * is created on first use and refilled on every request. getDefenderArea hands it out detached,
 * and releaseArea drops it, after which the next request makes a new one.
 */
#include "scene/map/MapAreaManager.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "battle/world/CMapManager.h"
#include "core/CellPos.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"

namespace
{

constexpr const char* kTexture = "resource/scene/fill_area_white.png.pvr.ccz";
constexpr int kBlockCells = 2;

// The pieces stand one above the other on the texture, each with a margin and a gap to the next.
constexpr int kPieceMargin = 2;
constexpr int kPieceGap = 6;

// The neighbours of a block, in the order in which they are looked at.
constexpr CellPos kNeighbours[] = {{0, kBlockCells}, {kBlockCells, 0}, {0, -kBlockCells}, {-kBlockCells, 0}};

constexpr int kFullPiece = 0;
// One for each neighbour that can be missing.
constexpr int kFirstEdgePiece = 1;
constexpr int kTopCorner = 5;
constexpr int kBottomCorner = 6;
// Also stands in for a block whose opposite sides are open.
constexpr int kLeftCorner = 7;
constexpr int kRightCorner = 8;

int cornerPiece(int firstMissing, int secondMissing)
{
    // Indexed by the first of two adjacent directions. Directions ascend to 3, so the first is at
    // most 2 here; the pair 0 and 3 falls through to the left corner.
    constexpr int kBetweenNeighbourAndNext[] = {kTopCorner, kRightCorner, kBottomCorner};
    return secondMissing == firstMissing + 1 ? kBetweenNeighbourAndNext[firstMissing] : kLeftCorner;
}

engine::Rect pieceRect(int piece, int cellWidth, int cellHeight)
{
    // With cells 24 high a piece is 2 * 24 + 2 * 2 = 52 high, and piece 1 begins at 52 + 6 - 2 =
    // 56.
    const int width = kBlockCells * cellWidth + 2 * kPieceMargin;
    const int height = kBlockCells * cellHeight + 2 * kPieceMargin;
    return engine::Rect(0, piece * (height + kPieceGap) - kPieceMargin, width, height);
}

} // namespace

bool MapAreaManager::isPosteEnable(int x, int y) const
{
    return CMapManager::singleton()->isDrawAreaBlockInfo(x, y);
}

DefenseView* MapAreaManager::getDefenderArea()
{
    showDefenderArea(eSceneType::Battle, kGridSize, kGridSize);
    // An action left running could change the opacity again after it is set.
    m_view->stopAllActions();
    m_view->setOpacity(engine::kOpaque);
    m_view->removeFromParent();
    return m_view;
}

void MapAreaManager::showDefenderArea(eSceneType scene, int width, int height)
{
    if (!m_view)
        m_view = DefenseView::create(kTexture);
    m_view->setVisible(true);

    if (const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(scene))
        CreateDefenseView(m_view, width, height, *map->GetAreaInfo(0));
    else
        m_view->Clear();
}

void MapAreaManager::CreateDefenseView(DefenseView* view, int width, int height, const AreaInfo& area) const
{
    // Emptied before the texture check, so that no old pieces stay when there is no texture.
    view->Clear();
    if (!view->getTexture())
        return;

    for (int x = 0; x < width; x += kBlockCells)
    {
        for (int y = 0; y < height; y += kBlockCells)
        {
            if (!isPosteEnable(x, y))
                continue;
            const engine::Rect rect = pieceRect(_pieceAt(x, y, width, height), area.cellWidth, area.cellHeight);
            auto* piece = engine::Sprite::createWithTexture(view->getTexture(), rect);
            // The middle of a 2 x 2 block lies one cell in from its first cell on both axes.
            piece->setPosition(area.cellToPoint(x + 1, y + 1, false) + engine::Point(0, 1));
            view->addChild(piece, 0, view->getChildrenCount());
        }
    }
}

int MapAreaManager::_pieceAt(int x, int y, int width, int height) const
{
    const Rangle grid{0, 0, width, height};
    std::vector<int> missing;
    for (int direction = 0; direction < std::ssize(kNeighbours); ++direction)
    {
        const CellPos neighbour{x + kNeighbours[direction].x, y + kNeighbours[direction].y};
        // The rim of the grid counts as a missing neighbour, so a zone that reaches it is still
        // closed by a border.
        if (!grid.contains(neighbour) || !isPosteEnable(neighbour.x, neighbour.y))
            missing.push_back(direction);
    }

    if (missing.empty())
        return kFullPiece;
    // If only direction 2 is missing, the piece is 1 + 2 = 3, so the edge pieces must keep the
    // order of kNeighbours. With three or four missing, the first two decide.
    return missing.size() == 1 ? kFirstEdgePiece + missing[0] : cornerPiece(missing[0], missing[1]);
}

void MapAreaManager::releaseArea()
{
    if (m_view)
        m_view->removeFromParent();
    m_view.reset();
}
