/*
 * Draws a check box from two plain sprites, a background stretched over the box and a filler
 * centred in it, and flips the filler's visibility when a touch begins. Each picture setter
 * replaces the sprite of the call before and records what it was given for the getters. The
 * checked state is kept apart from the filler, so it can be set before there is a picture.
 */
#include "ui/controls/D_CheckBox.h"

#include "Engine/nodes/sprites/Sprite.h"

namespace
{
constexpr int kBackgroundZOrder = -1;

// A plain sprite of the picture, or an empty one for a kind that names none.
engine::Sprite* makeSprite(D_CtrlImgType kind, const char* name)
{
    engine::Sprite* sprite = nullptr;
    if (kind == D_CtrlImgType::File)
        sprite = engine::Sprite::create(name);
    else if (kind == D_CtrlImgType::SpriteFrame)
        sprite = engine::Sprite::createWithSpriteFrameName(name);
    // A picture that gives no sprite also ends as an empty one, so the setters use the result
    // without a test.
    return sprite ? sprite : engine::Sprite::create();
}

// The factor that brings `from` to `to`; 1 for a side of no length, which no factor could stretch.
float stretch(float to, float from)
{
    // A box 40 wide with a picture 80 wide gives 0.5.
    return from > 0 ? to / from : 1.0f;
}
} // namespace

D_CheckBox::D_CheckBox(int width, int height) : D_Control(D_CtrlType::CheckBox)
{
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    setPosition(0, 0);
}

void D_CheckBox::SetBackground(D_CtrlImgType kind, const char* name)
{
    // A null or empty name leaves the present picture in place.
    if (!name || !*name)
        return;
    // The old sprite has to leave before the pointer is overwritten, or it would stay a child that
    // nothing here could reach.
    if (m_boxBackgroundSprite)
        removeChild(m_boxBackgroundSprite, true);
    m_boxBackgroundSprite = makeSprite(kind, name);
    m_boxBackgroundKind = kind;
    m_boxBackgroundFile = name;
    m_boxBackgroundSprite->setAnchorPoint(engine::Point(0, 0));
    m_boxBackgroundSprite->setPosition(engine::Point(0, 0));
    const engine::Size& own = getContentSize();
    const engine::Size& picture = m_boxBackgroundSprite->getContentSize();
    m_boxBackgroundSprite->setScaleX(stretch(own.width, picture.width));
    m_boxBackgroundSprite->setScaleY(stretch(own.height, picture.height));
    addChild(m_boxBackgroundSprite, kBackgroundZOrder);
}

void D_CheckBox::SetFiller(D_CtrlImgType kind, const char* name, int width, int height)
{
    if (!name || !*name)
        return;
    if (m_fillerSprite)
        removeChild(m_fillerSprite, true);
    m_fillerSprite = makeSprite(kind, name);
    m_fillerKind = kind;
    m_fillerFile = name;
    m_fillerWidth = width;
    m_fillerHeight = height;
    const engine::Size& picture = m_fillerSprite->getContentSize();
    m_fillerSprite->setScaleX(stretch(static_cast<float>(width), picture.width));
    m_fillerSprite->setScaleY(stretch(static_cast<float>(height), picture.height));
    m_fillerSprite->setAnchorPoint(engine::Point(0, 0));
    const engine::Size& own = getContentSize();
    // The casts drop the fraction: a filler 20 wide in a box 41 wide stands at 10, not 10.5. A
    // filler larger than the box gets a negative offset and sticks out evenly, as -5 for 30 in 20.
    m_fillerSprite->setPosition(engine::Point(static_cast<float>(static_cast<int>((own.width - width) * 0.5f)),
                                              static_cast<float>(static_cast<int>((own.height - height) * 0.5f))));
    // A box that was checked before it had a filler shows the mark at once.
    m_fillerSprite->setVisible(m_checked);
    addChild(m_fillerSprite);
}

void D_CheckBox::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    if (m_fillerSprite)
        m_fillerSprite->setVisible(checked);
    m_checked = checked;
}

bool D_CheckBox::onTouchBegan(engine::Touch* touch)
{
    // Touch is off by default in the base, so the box reacts only after SetTouchEnable(true).
    if (!isVisible() || !m_touchEnabled || !IsTouchInRectEx(touch))
        return false;
    // The state flips on the way down, so lifting the finger elsewhere does not undo it.
    SetChecked(!m_checked);
    return true;
}

void D_CheckBox::onTouchMoved(engine::Touch* /*touch*/) {}

// Left empty on purpose of behaviour: the base version would raise the release handlers.
void D_CheckBox::onTouchEnded(engine::Touch* /*touch*/) {}
