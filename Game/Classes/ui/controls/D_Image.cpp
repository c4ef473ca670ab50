/*
 * Shows one picture as a child sprite and fits it to the control's size in whole points. Setting a
 * picture or switching its grey state leads to applySizeMode, which places the sprite and, for
 * Stretch and Fit, stores the scales that a press shrinks from and a release returns to. The kind
 * and resolved name of the last named picture are kept, because grey is undone by loading that
 * picture again and a finished animation puts it back. PlayAnim only prepares the run; the
 * scheduled animTick does the stepping. Tint and opacity calls go straight to the sprite.
 */
#include "ui/controls/D_Image.h"

#include "Engine/graphics/Image.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/RenderToImage.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "ui/D_UI.h"

namespace
{
constexpr float kPressedScale = 0.85f;
constexpr const char* kCompressedSuffix = ".pvr.ccz";
constexpr const char* kGreySuffix = "_gray";
constexpr const char* kAnimTick = "image animation";
// The index is a byte, and its last value means that nothing plays.
constexpr std::size_t kMaxAnimFrames = 254;
// The colour getters return a reference, so their answer without a sprite has to be an object that
// outlives the call.
const engine::Color3 kBlack{0, 0, 0};

// Cuts the fraction off: a control 100.7 wide is laid out as 100.
int whole(float value)
{
    return static_cast<int>(value);
}

// Pictures that the decoder cannot read are greyed from a drawn copy.
bool isCompressed(const std::string& name)
{
    // The marks count anywhere in the name, so a name that SetImage has extended with the
    // compressed suffix matches too.
    return name.find(".ccz") != std::string::npos || name.find(".pvr") != std::string::npos;
}
} // namespace

D_Image::D_Image(float width, float height) : D_Control(D_CtrlType::Image)
{
    setContentSize(engine::Size(width, height));
}

D_Image::~D_Image() = default;

// m_sprite is a plain pointer to a child, so the old sprite must leave the child list before the
// pointer is overwritten. Null just empties the control.
void D_Image::replaceSprite(engine::Sprite* sprite)
{
    if (m_sprite)
        removeChild(m_sprite, true);
    m_sprite = sprite;
    if (m_sprite)
        addChild(m_sprite);
}

void D_Image::SetImage(D_CtrlImgType kind, const char* name)
{
    if (!name || !*name)
        return;
    replaceSprite(engine::Sprite::create());
    m_gray = false;
    m_imageKind = kind;
    m_imageFile = name;
    // A missing "a.png" is looked up as "a.png.pvr.ccz". If that is missing too, the plain name is
    // put back, which sprite frames need, since their names usually match no file.
    if (!engine::Files::exists(m_imageFile))
    {
        m_imageFile += kCompressedSuffix;
        if (!engine::Files::exists(m_imageFile))
            m_imageFile = name;
    }
    if (kind == D_CtrlImgType::File)
        m_sprite->initWithFile(m_imageFile);
    else if (kind == D_CtrlImgType::SpriteFrame)
    {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(m_imageFile))
            m_sprite->initWithSpriteFrame(frame);
    }
    // With the anchor in the corner, the positions computed by applySizeMode are those of the
    // sprite's corner, not of its middle. The fitting comes last because it reads the size of the
    // picture just loaded.
    m_sprite->setAnchorPoint(engine::Point(0, 0));
    applySizeMode();
}

void D_Image::SetImage(const engine::Image* image)
{
    if (!image)
        return;
    engine::Texture* texture = engine::make<engine::Texture>(*image);
    if (!m_sprite)
    {
        replaceSprite(engine::Sprite::create());
        m_sprite->initWithTexture(texture);
    }
    else
        m_sprite->initWithTexture(texture);
    m_sprite->setAnchorPoint(engine::Point(0, 0));
    applySizeMode();
}

void D_Image::ClearImage()
{
    replaceSprite(nullptr);
    m_imageKind = D_CtrlImgType::None;
    // The overload that takes a decoded image does not touch this flag, so a flag left set would
    // make a later SetGray(true) return early.
    m_gray = false;
}

void D_Image::SetSizeMode(D_ImgSizeMode mode)
{
    if (mode == m_sizeMode)
        return;
    m_sizeMode = mode;
    applySizeMode();
}

// Must run after every change of picture or mode, since the scales depend on both sizes. A 200 x
// 200 picture in a 100 x 50 control gets the scales 0.5 and 0.25 under Stretch.
void D_Image::applySizeMode()
{
    if (!m_sprite)
        return;
    const auto width = static_cast<float>(whole(getContentSize().width));
    const auto height = static_cast<float>(whole(getContentSize().height));
    const engine::Size& picture = m_sprite->getContentSize();
    // A picture of no size has nothing to fit, and would give infinite scales.
    const bool sized = picture.width > 0 && picture.height > 0;
    const float scaleX = sized ? width / picture.width : 1.0f;
    const float scaleY = sized ? height / picture.height : 1.0f;
    switch (m_sizeMode)
    {
    case D_ImgSizeMode::Stretch:
        m_scaleX = scaleX;
        m_scaleY = scaleY;
        m_sprite->setPosition(engine::Point(0, 0));
        break;
    case D_ImgSizeMode::Fit:
    {
        // The smaller scale keeps both sides inside. The 200 x 200 picture in the 100 x 50 control
        // gets 0.25, is drawn 50 x 50 and starts at x = 25, y = 0.
        const float fit = std::min(scaleX, scaleY);
        m_scaleX = m_scaleY = fit;
        m_sprite->setPosition(
            engine::Point((width - picture.width * fit) * 0.5f, (height - picture.height * fit) * 0.5f));
        break;
    }
    case D_ImgSizeMode::Original:
        // A picture larger than the control gets a negative position and sticks out equally on
        // both sides: 300 wide in 100 gives x = -100.
        m_sprite->setPosition(engine::Point((width - picture.width) * 0.5f, (height - picture.height) * 0.5f));
        m_sprite->setScaleX(1.0f);
        m_sprite->setScaleY(1.0f);
        return;
    }
    m_sprite->setScaleX(m_scaleX);
    m_sprite->setScaleY(m_scaleY);
}

// Converts the size of the rectangle from control points to texture pixels by its share of the
// control. Without a texture or a control of at least one whole point each way there is nothing to
// divide by, and the crop is skipped.
void D_Image::SetImageRect(const engine::Rect& rect)
{
    if (!m_sprite || !m_sprite->getTexture())
        return;
    const auto width = static_cast<float>(whole(getContentSize().width));
    const auto height = static_cast<float>(whole(getContentSize().height));
    if (width <= 0 || height <= 0)
        return;
    const auto textureWidth = static_cast<float>(m_sprite->getTexture()->getPixelsWide());
    const auto textureHeight = static_cast<float>(m_sprite->getTexture()->getPixelsHigh());
    // With a control 100 high, a texture 200 high and a rectangle 25 high, the share is 0.25: the
    // crop starts at 150 and is 50 high, the bottom quarter of the texture. Only a full-height
    // rectangle uses its own y.
    const float share = rect.size.height / height;
    // The texture counts from its top: a crop of the lower part of the control starts further down it.
    const float y = share != 1.0f ? textureHeight * (1 - share) : rect.origin.y;
    m_sprite->setTextureRect(
        engine::Rect(rect.origin.x, y, rect.size.width / width * textureWidth, textureHeight * share));
}

void D_Image::SetGray(bool gray)
{
    if (!m_sprite || gray == m_gray)
        return;
    m_gray = gray;
    if (!gray)
    {
        // m_imageFile already holds the name that was found on disk, so the compressed suffix
        // needs no second search.
        if (m_imageKind == D_CtrlImgType::File)
            m_sprite->initWithFile(m_imageFile);
        else if (m_imageKind == D_CtrlImgType::SpriteFrame)
        {
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(m_imageFile))
                m_sprite->initWithSpriteFrame(frame);
        }
        m_sprite->setAnchorPoint(engine::Point(0, 0));
        applySizeMode();
        return;
    }
    // The grey copy is cached under its own key, so controls that show the same picture share one
    // copy and the pixels are worked on once. For a sprite frame only a copy already in the cache
    // is used; none is made here.
    const std::string key = m_imageFile + kGreySuffix;
    engine::TextureCache& textures = engine::TextureCache::shared();
    engine::Texture* grey = textures.textureForKey(key);
    if (!grey && m_imageKind == D_CtrlImgType::File)
    {
        engine::Image pixels;
        if (isCompressed(m_imageFile))
            pixels = engine::renderToImage(*m_sprite, whole(getContentSize().width), whole(getContentSize().height));
        // Without GL nothing can be drawn: the file itself is the next best source.
        if (pixels.empty())
            pixels = engine::Image::fromFile(engine::Files::fullPath(m_imageFile)).value_or(engine::Image());
        if (pixels.empty())
            return;
        // The pixels are greyed in place and then moved into the cache, so this has to come first
        // and pixels must not be used afterwards.
        D_UI::SetGray(pixels);
        grey = textures.addImage(std::move(pixels), key);
    }
    if (!grey)
        return;
    // A drawn grey copy is requested at the control's size, not the file's, so the scales are
    // worked out afresh for the new texture.
    m_sprite->initWithTexture(grey);
    m_sprite->setAnchorPoint(engine::Point(0, 0));
    applySizeMode();
}

void D_Image::AppendAnimFrame(D_CtrlImgType kind, const char* name)
{
    // The limit keeps the index clear of kAnimIdle: with 254 frames it runs from 0 to 253 and
    // rests at 254 after the last one, while 255 stays reserved.
    if (m_animFrames.size() < kMaxAnimFrames)
        m_animFrames.emplace_back(kind, name ? name : "");
}

// Does nothing without frames or while an animation is under way, so a second call cannot
// overwrite the saved picture with a frame of the first.
void D_Image::PlayAnim(D_EventTarget* target, D_EventHandler handler, int loops)
{
    if (m_animFrames.empty() || m_animIndex != kAnimIdle)
        return;
    m_animIndex = 0;
    // No frame is shown here; the first one appears when the first interval has passed.
    schedule(kAnimTick, m_animInterval, [this](float) { animTick(); });
    m_animEnd = D_EventPair{target, handler};
    m_loops = loops;
    m_loopsDone = 0;
    m_savedKind = m_imageKind;
    m_savedFile = m_imageFile;
}

// Each call shows one frame or closes a round. Three frames take four ticks: the fourth finds
// index 3 past the end, counts the round and returns to 0, so the last frame stays for two
// intervals.
void D_Image::animTick()
{
    const std::size_t index = m_animIndex;
    if (m_animFrames.size() >= index + 1)
    {
        const auto& [kind, name] = m_animFrames[index];
        SetImage(kind, name.c_str());
        m_animIndex = static_cast<std::uint8_t>(index + 1);
        return;
    }
    // With 0 or less the left side is false, so rounds are not even counted and the animation goes
    // on.
    if (m_loops > 0 && ++m_loopsDone >= m_loops)
    {
        // The handler may drop the last outside reference to this control; this one keeps it alive
        // until the function returns.
        const engine::Ref<D_Image> self(this);
        m_animIndex = kAnimIdle;
        SetImage(m_savedKind, m_savedFile.c_str());
        // Stopped before the handler runs, so that the handler may play the animation again.
        unschedule(kAnimTick);
        m_loopsDone = 0;
        if (m_animEnd.target && m_animEnd.handler)
            (m_animEnd.target->*m_animEnd.handler)(this);
        return;
    }
    m_animIndex = 0;
}

void D_Image::onExit()
{
    // The tick stays scheduled: a picture put back ends the round it was in.
    m_animIndex = kAnimIdle;
    D_Control::onExit();
}

bool D_Image::onTouchBegan(engine::Touch* touch)
{
    if (!_isCanTouchBegan(touch))
        return false;
    if (m_zoomEnabled && m_sprite)
    {
        m_pressPoint = touch->getLocation();
        // Taken from the stored scale, not the sprite's current one, so repeated presses do not
        // add up. A picture 200 wide at scale 0.5 in a control 100 wide shrinks to 0.425, which is
        // 85 points, and moves to x = 7.5 to stay centred.
        const float scaleX = kPressedScale * m_scaleX;
        const float scaleY = kPressedScale * m_scaleY;
        m_sprite->setScaleX(scaleX);
        m_sprite->setScaleY(scaleY);
        const engine::Size& picture = m_sprite->getContentSize();
        m_sprite->setPosition(
            engine::Point((static_cast<float>(whole(getContentSize().width)) - picture.width * scaleX) * 0.5f,
                          (static_cast<float>(whole(getContentSize().height)) - picture.height * scaleY) * 0.5f));
    }
    _touchDownEvt();
    return true;
}

void D_Image::onTouchMoved(engine::Touch* /*touch*/) {}

void D_Image::onTouchEnded(engine::Touch* touch)
{
    // Without the zoom, the up event fires wherever the touch ends. With it, a touch that slid off
    // the control restores the picture but fires nothing.
    if (!m_zoomEnabled)
    {
        _touchUpEvt();
        return;
    }
    if (m_sprite)
    {
        m_sprite->setScaleX(m_scaleX);
        m_sprite->setScaleY(m_scaleY);
        m_sprite->setPosition(engine::Point(0, 0));
    }
    if (IsTouchInRectEx(touch))
        _touchUpEvt();
}

// Here and in the methods below the sprite holds the value. Without one, setters have no effect
// and getters answer black, 0 or false.
void D_Image::setColor(const engine::Color3& color)
{
    if (m_sprite)
        m_sprite->setColor(color);
}

const engine::Color3& D_Image::getColor() const
{
    return m_sprite ? m_sprite->getColor() : kBlack;
}

const engine::Color3& D_Image::getDisplayedColor() const
{
    return m_sprite ? m_sprite->getDisplayedColor() : kBlack;
}

void D_Image::updateDisplayedColor(const engine::Color3& parentColor)
{
    if (m_sprite)
        m_sprite->updateDisplayedColor(parentColor);
}

void D_Image::setCascadeColorEnabled(bool enabled)
{
    if (m_sprite)
        m_sprite->setCascadeColorEnabled(enabled);
}

bool D_Image::isCascadeColorEnabled() const
{
    return m_sprite && m_sprite->isCascadeColorEnabled();
}

void D_Image::setOpacity(std::uint8_t opacity)
{
    if (m_sprite)
        m_sprite->setOpacity(opacity);
}

std::uint8_t D_Image::getOpacity() const
{
    // An opacity of 0 means fully transparent, which fits a control with no picture.
    return m_sprite ? m_sprite->getOpacity() : 0;
}

std::uint8_t D_Image::getDisplayedOpacity() const
{
    return m_sprite ? m_sprite->getDisplayedOpacity() : 0;
}

void D_Image::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    if (m_sprite)
        m_sprite->updateDisplayedOpacity(parentOpacity);
}

void D_Image::setCascadeOpacityEnabled(bool enabled)
{
    if (m_sprite)
        m_sprite->setCascadeOpacityEnabled(enabled);
}

bool D_Image::isCascadeOpacityEnabled() const
{
    return m_sprite && m_sprite->isCascadeOpacityEnabled();
}

void D_Image::setOpacityModifyRGB(bool modify)
{
    if (m_sprite)
        m_sprite->setOpacityModifyRGB(modify);
}

bool D_Image::isOpacityModifyRGB() const
{
    return m_sprite && m_sprite->isOpacityModifyRGB();
}
