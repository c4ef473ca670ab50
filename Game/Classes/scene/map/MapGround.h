// The ground of a map, drawn in one of the three ways that MapType names. The pieces can be drawn a few at a time, so
// that a large ground is spread over the load steps. The map owns it, and the layer that it draws into.
#pragma once

#include "Engine/nodes/Node.h"
#include "scene/map/HoldRepeater.h"
#include "scene/map/MapInfo.h"

#include <memory>
#include <optional>
#include <string>

// The z-orders within a map's ground layer.
namespace GroundOrder
{
inline constexpr int kDecorations = -4;
inline constexpr int kGround = -3;
inline constexpr int kNodeBases = -2;
inline constexpr int kAreaBase = -1;
} // namespace GroundOrder

// What the ground element of a map file says about the map as a whole.
struct GroundSettings
{
    // For a window that is `sceneWidth` wide.
    struct ZoomLimits
    {
        int sceneWidth = 0;
        double maxZoom = 0;
        double maxScale = 0;
    };

    int width = 0;
    int height = 0;
    HoldTimes hold;
    std::optional<ZoomLimits> zoom;
    MapLoadData blockScale;
};

class MapGround
{
public:
    // `file` is the root of the map file named `fileName`; tiles cover `area`. An unknown type gives no ground and no
    // size, and a ground far larger than any real one no pieces.
    static std::unique_ptr<MapGround> create(MapType type, const TableRow& file, const std::string& fileName,
                                             const AreaInfo& area, engine::Node& layer);

    explicit MapGround(engine::Node& layer) : m_layer(layer) {}
    virtual ~MapGround() = default;

    const GroundSettings& settings() const { return m_settings; }
    int pieceCount() const { return m_pieceCount; }
    // Starts reading what the pieces are drawn from, so that the load step that draws the first of them has less to
    // wait for.
    virtual void prepare() {}
    // Goes on where the last call stopped.
    void draw(int count);
    // Hides the pieces that lie outside this part of the map.
    virtual void cull(const engine::Rect& /*visible*/) {}

protected:
    virtual void drawPiece(int /*index*/) {}

    engine::Node& m_layer;
    GroundSettings m_settings;
    int m_pieceCount = 0;

private:
    int m_drawnCount = 0;
};
