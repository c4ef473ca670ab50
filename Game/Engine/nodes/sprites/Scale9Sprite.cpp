/*
 * Cuts the picture and the content size into three columns and three rows with the same caps, then
 * maps each of the nine picture cells onto its own quad. Changes of size, insets or tint only mark
 * the slices dirty, and draw() rebuilds them once before handing them to the renderer. The batch
 * node made for each frame supplies the material.
 */
#include "Engine/nodes/sprites/Scale9Sprite.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/TextureCache.h"

#include <algorithm>

namespace engine
{

namespace
{

// The four edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

// Caps that do not fit shrink in proportion, which leaves the middle empty and keeps the cuts in
// order. A length of 30 with caps of 20 and 40 gives a shrink of 0.5 and the cuts 0, 10, 10, 30.
// Two zero caps never reach the division, because the length is at least 0 by then.
Cuts cut(float length, float firstCap, float lastCap)
{
    length = std::max(length, 0.0f);
    const float caps = firstCap + lastCap;
    const float shrink = caps > length ? length / caps : 1;
    return {0, firstCap * shrink, length - lastCap * shrink, length};
}

Rect cell(const Cuts& xs, const Cuts& ys, int column, int row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

Scale9Sprite::Insets thirdsOf(const Size& size)
{
    return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
}

} // namespace

Scale9Sprite::Scale9Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
    setOpacityModifyRGB(true);
}

Scale9Sprite* Scale9Sprite::create(const std::string& path)
{
    return createWithSpriteFrame(SpriteFrame::createWithFile(path));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    Scale9Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

bool Scale9Sprite::initWithFile(const std::string& path, const Rect& rect, const Rect& capInsets)
{
    Texture* texture = TextureCache::shared().addImage(path);
    SpriteFrame* frame =
        rect == Rect() ? SpriteFrame::createWithTexture(texture) : SpriteFrame::createWithTexture(texture, rect);
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame)
        return false;
    // The frame goes first: setting it resets the insets, and setCapInsets() measures from the
    // frame's size.
    setSpriteFrame(frame);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    m_batch = frame ? createBatchNode() : nullptr;
    if (m_batch)
        m_batch->setTexture(frame->getTexture());
    setInsets({});
    // Relies on m_frame being set already, since the preferred size falls back on the picture's. A
    // preferred size set earlier outlives the change of frame.
    setContentSize(getPreferredSize());
}

Size Scale9Sprite::getOriginalSize() const
{
    return m_frame ? m_frame->getRect().size : Size();
}

void Scale9Sprite::setPreferredSize(const Size& size)
{
    m_preferredSize = size;
    setContentSize(size);
}

Size Scale9Sprite::getPreferredSize() const
{
    return m_preferredSize == Size() ? getOriginalSize() : m_preferredSize;
}

void Scale9Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    m_slicesDirty = true;
}

void Scale9Sprite::setInsets(const Insets& insets)
{
    m_insets = {std::max(insets.left, 0.0f), std::max(insets.top, 0.0f), std::max(insets.right, 0.0f),
                std::max(insets.bottom, 0.0f)};
    m_slicesDirty = true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    const Size size = getOriginalSize();
    // Turns the middle rectangle into distances from the picture's sides. In a picture of 30 x 20,
    // a middle at (10, 5) of 8 x 6 gives left 10, top 5, right 12 and bottom 9. A middle that
    // reaches past the picture gives a negative distance, which setInsets() raises to 0.
    const Insets around{capInsets.minX(), capInsets.minY(), size.width - capInsets.maxX(),
                        size.height - capInsets.maxY()};
    setInsets(capInsets == Rect() ? Insets() : around);
}

void Scale9Sprite::setBlendFunc(const BlendFunc& blendFunc)
{
    // The function is kept in the batch node alone, so a call without a picture has no effect, and
    // one made before a change of frame is not carried over.
    if (m_batch)
        m_batch->setBlendFunc(blendFunc);
}

const BlendFunc& Scale9Sprite::getBlendFunc() const
{
    return m_batch ? m_batch->getBlendFunc() : kBlendPremultiplied;
}

void Scale9Sprite::draw()
{
    // A batch exists only while a frame does, so m_frame needs no test of its own.
    if (!m_batch || !m_frame->getTexture())
        return;
    if (std::exchange(m_slicesDirty, false))
        updateSlices();
    Renderer::shared().drawQuads(m_slices, m_batch->getMaterial());
}

void Scale9Sprite::updateSlices()
{
    const Size source = getOriginalSize();
    const Insets caps = m_insets == Insets() ? thirdsOf(source) : m_insets;
    // Rows are counted from the bottom, so the bottom cap comes first. With a picture 30 wide, no
    // insets and a content width of 100, the source cuts are 0, 10, 20, 30 and the target cuts 0,
    // 10, 90, 100: the sides stay 10 wide and the middle stretches from 10 to 80.
    const Cuts sourceXs = cut(source.width, caps.left, caps.right);
    const Cuts sourceYs = cut(source.height, caps.bottom, caps.top);
    const Cuts xs = cut(m_contentSize.width, caps.left, caps.right);
    const Cuts ys = cut(m_contentSize.height, caps.bottom, caps.top);
    const Color4 color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), isOpacityModifyRGB());

    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            Quad& slice = m_slices[row * 3 + column];
            slice.setRect(cell(xs, ys, column, row));
            slice.setColor(color);
            m_frame->getGeometry().mapOnto(slice, cell(sourceXs, sourceYs, column, row), *m_frame->getTexture());
        }
    }
}

} // namespace engine
