// Turns a byte grid of the older map into an overlay that shades the occupied cells, in blocks of two by two: white
// for the home city, red for battle. The battle's overlay is made once and kept until Clear().
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <array>

class DefenseView;

class DefenseViewManager
{
public:
    static constexpr int kPieces = 9;

    static DefenseViewManager* GetInstance();

    // The grid holds width × height bytes, row after row; cells of 1 to 100 are shaded. Cell sizes are in points.
    DefenseView* GetSelfDefenseView(const unsigned char* grid, int width, int height, int cellWidth, int cellHeight);
    // Later calls give the kept overlay as it is, whatever their grid.
    DefenseView* GetBattleDefenseView(const unsigned char* grid, int width, int height, int cellWidth, int cellHeight);
    void Clear() { m_battleView.reset(); }
    void CreateDefenseView(DefenseView* view, const unsigned char* grid, int width, int height, int cellWidth,
                           int cellHeight);

    // The texture's pieces as the last overlay cut them.
    const std::array<engine::Rect, kPieces>& pieces() const { return m_pieces; }

private:
    DefenseViewManager() = default;

    std::array<engine::Rect, kPieces> m_pieces{};
    engine::Ref<DefenseView> m_battleView;
};
