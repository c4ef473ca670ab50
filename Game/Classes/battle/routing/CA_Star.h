// The search behind CRouteCalc. It is greedier than a textbook A*: a cell is rated by its own weight and its distance
// to the goal, not by the way there, and corners may be cut. Recorded battles depend on exactly these routes.
#pragma once

#include "battle/routing/A_StarHeap.h"
#include "battle/routing/IAStar.h"

#include <array>
#include <memory>

namespace nsAStar
{

class CA_Star final : public IAStar
{
public:
    CA_Star();

    // A search shared by the process for whoever wants one; each route calculator keeps its own instead.
    static CA_Star* GetInstance();
    static void ReleaseInstance();

    void loadMapCollision(const int* const* columns, int width, int height) override;
    // A grid that is a multiple of the search's own size is scaled down.
    void loadMapCollision(const int16_t* weights, int width, int height) override;
    void setMapCollision(int x, int y, int16_t weight) override;
    void clearMapCollision() override;
    bool isCalcCollision(float x, float y) const override;
    // The extra cost of entering a cell.
    int getWeights(int x, int y) const;

    using IAStar::start;
    using IAStar::start_DoubleDir;
    bool start(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) override;
    bool start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) override;
    void getResult(RouteResult& result) const override;
    void ignoreWallWeight(bool ignore) override { m_ignoreWallWeight = ignore; }

private:
    // The tables carry a blocked border, so that a step needs no bounds test.
    static constexpr int kStride = kGridSize + 2;
    static constexpr int kPaddedCount = kStride * kStride;

    enum class Mark : uint8_t
    {
        Unseen,
        Blocked,
        FromStart,
        FromEnd,
    };

    // One direction of a search.
    struct Front
    {
        Mark own = Mark::Unseen;
        Mark other = Mark::Unseen;
        int goal = 0;
        int meeting = 0; // this side's cell where the two sides touched
        A_StarHeap open;
    };

    static constexpr int indexOf(int x, int y) { return x + 1 + (y + 1) * kStride; }
    static RCalc_Vector pointOf(int cell);

    RCalc_Vector fixErrPt(const RCalc_Vector& end) const;
    bool beginSearch(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level);
    void beginFront(Front& front, int origin, int goal);
    bool expand(Front& front, Front& opposite);
    void appendChain(int cell, std::vector<RCalc_Vector>& points) const;

    std::array<int16_t, kPaddedCount> m_weights{};
    std::array<Mark, kPaddedCount> m_terrain{}; // the marks that every search starts from
    std::array<Mark, kPaddedCount> m_marks{};
    std::array<int16_t, kPaddedCount> m_parents{};
    Front m_forward;
    Front m_backward;
    int m_level = 0;
    bool m_found = false;
    bool m_ignoreWallWeight = false;
};

} // namespace nsAStar
