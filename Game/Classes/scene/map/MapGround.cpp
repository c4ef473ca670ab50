#include "scene/map/MapGround.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "core/Log.h"
#include "core/NumberPattern.h"
#include "data/TableReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

using engine::Point;
using engine::Sprite;

namespace
{

constexpr Point kLowerLeft{0, 0};
constexpr Point kUpperLeft{0, 1};
constexpr Point kTopMiddle{0.5f, 1};

// Far above any real ground (the home city's has 169 blocks, a diamond of 84 cells 1,764 tiles): a size from a damaged
// file would otherwise be laid out whole, or overflow the count and never finish loading.
constexpr std::int64_t kMostPieces = 1 << 16;
// Far above the one sheet of every real ground: each block looks into every sheet, so that a count from a damaged file
// would hold the load for hours.
constexpr int kMostSheets = 64;

// False, said with the file's name, for a ground larger than any should be.
bool isWithinBound(std::int64_t pieces, const std::string& fileName)
{
    if (pieces <= kMostPieces)
        return true;
    LOG_ERROR("The ground of %s has %lld pieces, more than %lld: it is not drawn.", fileName.c_str(),
              static_cast<long long>(pieces), static_cast<long long>(kMostPieces));
    return false;
}

GroundSettings readSettings(const TableRow& ground)
{
    GroundSettings settings;
    settings.width = ground.integer("MapWidth");
    settings.height = ground.integer("MapHeigth");
    settings.hold.delay = ground.single("ContinueTouchLive");
    settings.hold.interval = ground.single("ContinueTouchInterval");
    settings.hold.doubleAfter = std::numeric_limits<float>::infinity();
    if (const int sceneWidth = ground.integer("SceneWidth"); sceneWidth > 0)
        settings.zoom = {sceneWidth, ground.real("MaxZoom"), ground.real("MaxScale")};
    return settings;
}

void place(Sprite& sprite, Point position, Point anchor, Point scale = {1, 1})
{
    sprite.setAnchorPoint(anchor);
    sprite.setPosition(position);
    sprite.setScaleX(scale.x);
    sprite.setScaleY(scale.y);
}

// Pictures at free positions. They are all drawn at once, since the map is as large as they turn out to be.
class ImageGround : public MapGround
{
public:
    ImageGround(const TableRow& images, engine::Node& layer) : MapGround(layer)
    {
        for (const TableRow& image : images.children())
        {
            Sprite* sprite = Sprite::create(image.text("FileName"));
            if (!sprite)
                continue;
            place(*sprite, Point(image.integer("x"), image.integer("y")), kLowerLeft);
            layer.addChild(sprite, GroundOrder::kGround);
            m_settings.width = std::max(m_settings.width, static_cast<int>(sprite->boundingBox().maxX()));
            m_settings.height = std::max(m_settings.height, static_cast<int>(sprite->boundingBox().maxY()));
        }
    }
};

// A grid of rectangles from sprite sheets, row by row from the top left.
class BlockGround : public MapGround
{
public:
    BlockGround(const TableRow& ground, const std::string& fileName, engine::Node& layer)
        : MapGround(layer), m_sheetPattern(ground.text("plistName")), m_sheetCount(ground.integer("plistLength")),
          m_framePattern(ground.text("FileName")), m_columns(ground.integer("width")),
          m_scale(ground.single("ScaleX", 1), ground.single("ScaleY", 1)),
          m_blockSize(ground.integer("BlockWidth") * m_scale.x, ground.integer("BlockHeight") * m_scale.y)
    {
        m_settings = readSettings(ground);
        m_settings.hold.doubleAfter = ground.single("DoubleTouchInterval");
        m_settings.blockScale = {m_scale.x, m_scale.y};
        const std::int64_t pieces = std::int64_t{std::max(m_columns, 0)} * std::max(ground.integer("height"), 0);
        m_pieceCount = isWithinBound(pieces, fileName) ? static_cast<int>(pieces) : 0;
        if (m_sheetCount > kMostSheets)
        {
            LOG_ERROR("The ground of %s has %d sheets, more than %d: it is not drawn.", fileName.c_str(), m_sheetCount,
                      kMostSheets);
            m_sheetCount = 0;
            m_pieceCount = 0;
        }
    }

    void cull(const engine::Rect& visible) override
    {
        for (Sprite* block : m_blocks)
            block->setVisible(engine::Rect(block->getPosition(), m_blockSize).intersects(visible));
    }

    // The home city's sheet is the largest picture of the game.
    void prepare() override
    {
        for (int sheet = 0; sheet < m_sheetCount; ++sheet)
            engine::SpriteFrameCache::shared().prefetchSheet(fillNumberPattern(m_sheetPattern, {sheet}));
    }

private:
    void drawPiece(int index) override
    {
        // For every piece, because the cache's sweep drops the frames that are still waiting between two load steps.
        loadSheets();

        const int row = index / m_columns;
        const int column = index % m_columns;
        Sprite* block = Sprite::createWithSpriteFrameName(fillNumberPattern(m_framePattern, {row, column}));
        if (!block)
            return;
        const float y = std::max(m_settings.height - (row + 1) * m_blockSize.height, 0.0f);
        place(*block, {column * m_blockSize.width, y}, kLowerLeft, m_scale);
        m_layer.addChild(block, GroundOrder::kGround);
        m_blocks.emplace_back(block);
    }

    void loadSheets() const
    {
        for (int sheet = 0; sheet < m_sheetCount; ++sheet)
        {
            const std::string path = fillNumberPattern(m_sheetPattern, {sheet});
            // Smoothing would blend in the neighbours on the sheet, and show the seams.
            if (engine::Texture* texture = engine::SpriteFrameCache::shared().addSpriteFramesWithFile(path))
                texture->setAliasTexParameters();
        }
    }

    std::string m_sheetPattern;
    int m_sheetCount;
    std::string m_framePattern;
    int m_columns;
    Point m_scale;
    engine::Size m_blockSize;
    std::vector<engine::Ref<Sprite>> m_blocks;
};

// A diamond of random tiles, each 2 x 2 cells, row by row from the top; then the decorations.
class TileGround : public MapGround
{
public:
    TileGround(const TableRow& ground, const TableRow& decorations, const AreaInfo& area, const std::string& fileName,
               engine::Node& layer)
        : MapGround(layer), m_variantCount(ground.integer("BlockCount")),
          m_variantSize(ground.integer("BlockWidth"), ground.integer("BlockHeight")),
          m_batch(engine::SpriteBatchNode::create(ground.text("FileName")))
    {
        m_settings = readSettings(ground);
        const std::int64_t widest = area.cellX / 2;
        if (isWithinBound(widest * widest, fileName))
            layOutTiles(area);
        for (const TableRow& row : decorations.children())
        {
            m_decorations.push_back({row.text("FileName"), Point(row.integer("x"), row.integer("y")),
                                     Point(row.single("ScaleX", 1), row.single("ScaleY", 1))});
        }
        // The pieces that are drawn, and not CellX / 2 x CellY / 2: on an area longer in x than in y that count would
        // end the load steps before the last rows of tiles.
        m_pieceCount = static_cast<int>(m_tiles.size() + m_decorations.size());

        if (m_batch)
        {
            m_batch->setPosition(area.centre());
            layer.addChild(m_batch, GroundOrder::kGround);
        }
    }

private:
    static constexpr int kDecorationTag = -2;

    struct Decoration
    {
        std::string file;
        Point position;
        Point scale;
    };

    void layOutTiles(const AreaInfo& area)
    {
        const int widest = area.cellX / 2;
        for (int row = 0; row < 2 * widest - 1; ++row)
        {
            const int length = std::min(row + 1, 2 * widest - 1 - row);
            for (int tile = 0; tile < length; ++tile)
                m_tiles.emplace_back((2 * tile + 1 - length) * area.cellWidth, (widest - row) * area.cellHeight);
        }
    }

    void drawPiece(int index) override
    {
        const auto piece = static_cast<std::size_t>(index);
        if (piece < m_tiles.size())
            drawTile(m_tiles[piece]);
        else
            drawDecoration(m_decorations[piece - m_tiles.size()]);
    }

    void drawTile(Point position)
    {
        if (!m_batch || m_variantCount <= 0)
            return;
        const auto variant = static_cast<float>(lrand48() % m_variantCount);
        Sprite* tile =
            Sprite::createWithTexture(m_batch->getTexture(), {Point(variant * m_variantSize.width, 0), m_variantSize});
        place(*tile, position, kTopMiddle);
        m_batch->addChild(tile);
    }

    void drawDecoration(const Decoration& decoration)
    {
        if (Sprite* sprite = Sprite::create(decoration.file))
        {
            place(*sprite, decoration.position, kUpperLeft, decoration.scale);
            m_layer.addChild(sprite, GroundOrder::kDecorations, kDecorationTag);
        }
    }

    int m_variantCount;
    engine::Size m_variantSize;
    engine::Ref<engine::SpriteBatchNode> m_batch;
    // Measured from the centre of the area.
    std::vector<Point> m_tiles;
    std::vector<Decoration> m_decorations;
};

} // namespace

std::unique_ptr<MapGround> MapGround::create(MapType type, const TableRow& file, const std::string& fileName,
                                             const AreaInfo& area, engine::Node& layer)
{
    const TableRow images = file.child("Images");
    switch (type)
    {
    case MapType::Images:
        return std::make_unique<ImageGround>(images, layer);
    case MapType::Blocks:
        return std::make_unique<BlockGround>(images.child(), fileName, layer);
    case MapType::Tiles:
        return std::make_unique<TileGround>(images.child(), file.child("Others"), area, fileName, layer);
    }
    return std::make_unique<MapGround>(layer);
}

void MapGround::draw(int count)
{
    for (; count > 0 && m_drawnCount < m_pieceCount; --count)
        drawPiece(m_drawnCount++);
}
