/*
 * Cuts a texture into nine pieces stacked in one column and lays one sprite for each shaded
 * two-by-two block on an isometric overlay. Both getters hand a newly created view to
 * CreateDefenseView, which walks the grid and lets pieceOf choose the piece from the block's open
 * sides. The pieces are cut again for the cell size of each build, so pieces() reflects the last
 * one.
 */
#include "legacy/DefenseViewManager.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/map/DefenseView.h"

#include <utility>

namespace
{
constexpr const char* kSelfTexture = "resource/scene/fill_area_white.png.pvr.ccz";
constexpr const char* kBattleTexture = "resource/scene/fill_area_red.png.pvr.ccz";
constexpr int kBlock = 2;
constexpr int kMaxShaded = 100;

// Left, down, right and up on the grid, numbered 0 to 3 in this order.
constexpr std::pair<int, int> kSides[] = {{-kBlock, 0}, {0, -kBlock}, {kBlock, 0}, {0, kBlock}};

constexpr int kFullPiece = 0;
constexpr int kFirstEdgePiece = 1; // One for each open side.
constexpr int kLeftDownCorner = 5;
constexpr int kRightUpCorner = 6;
constexpr int kOtherCorner = 7; // Also opposite sides.
constexpr int kDownRightCorner = 8;

bool isOpen(const unsigned char* grid, int width, int height, int x, int y)
{
    // A neighbour outside the grid counts as open, so blocks on the rim get an edge. The range
    // tests come first and keep the index inside the array.
    return x < 0 || y < 0 || x >= width || y >= height || grid[y * width + x] == 0;
}

// Of three or four open sides only the first two count.
int pieceOf(const unsigned char* grid, int width, int height, int x, int y)
{
    int open[2] = {};
    int count = 0;
    // With left, right and up open, the loop stops at sides 0 and 2, so the block gets
    // kOtherCorner.
    for (int side = 0; side < 4 && count < 2; ++side)
    {
        if (isOpen(grid, width, height, x + kSides[side].first, y + kSides[side].second))
            open[count++] = side;
    }
    if (count == 0)
        return kFullPiece;
    if (count == 1)
        return kFirstEdgePiece + open[0];
    if (open[0] == 0 && open[1] == 1)
        return kLeftDownCorner;
    if (open[0] == 2 && open[1] == 3)
        return kRightUpCorner;
    if (open[0] == 1 && open[1] == 2)
        return kDownRightCorner;
    return kOtherCorner;
}
} // namespace

DefenseViewManager* DefenseViewManager::GetInstance()
{
    static auto* instance = new DefenseViewManager();
    return instance;
}

DefenseView* DefenseViewManager::GetSelfDefenseView(const unsigned char* grid, int width, int height, int cellWidth,
                                                    int cellHeight)
{
    DefenseView* view = DefenseView::create(kSelfTexture);
    CreateDefenseView(view, grid, width, height, cellWidth, cellHeight);
    return view;
}

DefenseView* DefenseViewManager::GetBattleDefenseView(const unsigned char* grid, int width, int height, int cellWidth,
                                                      int cellHeight)
{
    // If creating the view fails, the member stays empty and the next call tries again.
    if (!m_battleView)
    {
        m_battleView = DefenseView::create(kBattleTexture);
        CreateDefenseView(m_battleView, grid, width, height, cellWidth, cellHeight);
    }
    return m_battleView;
}

void DefenseViewManager::CreateDefenseView(DefenseView* view, const unsigned char* grid, int width, int height,
                                           int cellWidth, int cellHeight)
{
    if (!view)
        return;
    view->Clear();
    for (int piece = 0; piece < kPieces; ++piece)
    {
        // For cells 20 high the pieces start at -2, 48, 98 and so on, each 44 high.
        m_pieces[piece] = engine::Rect(0, -2 + piece * (2 * cellHeight + 10), 2 * cellWidth + 4, 2 * cellHeight + 4);
    }
    if (!grid || width <= 0 || height <= 0 || !view->getTexture())
        return;

    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    const float left = -cellWidth * halfHeight;
    const float top = cellHeight * halfWidth;
    int tag = 0;
    for (int y = 0; y < height; y += kBlock)
    {
        for (int x = 0; x < width; x += kBlock)
        {
            const unsigned char value = grid[y * width + x];
            // A value above 100 is not shaded, yet isOpen takes it for closed, so a shaded
            // neighbour shows no edge towards it.
            if (value < 1 || value > kMaxShaded)
                continue;
            const int piece = pieceOf(grid, width, height, x, y);
            auto* sprite = engine::Sprite::createWithTexture(view->getTexture(), m_pieces[piece]);
            if (!sprite)
                continue;
            // On a 4 × 4 grid with cells of 40 × 20, block (0, 0) lands at (0, 21) and block (2,
            // 0) at (40, 1): a block along x moves one cell width right and one cell height down,
            // a block along y goes left and down.
            const float a = x + halfWidth;
            const float b = y - halfHeight;
            const auto px = static_cast<float>((a - b) * 0.5 * cellWidth) + left;
            const auto py = top - static_cast<float>((a + b) * 0.5 * cellHeight) - cellHeight + 1;
            sprite->setPosition(engine::Point(px, py));
            view->addChild(sprite, 0, tag++);
        }
    }
}
