#include "ui/controls/D_TimerImage.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/sprites/Sprite.h"

namespace
{
constexpr float kFull = 100;
} // namespace

D_TimerImage::D_TimerImage(int width, int height, engine::ProgressTimerType type)
    : D_Control(D_CtrlType::TimerImage), m_timerType(type)
{
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

void D_TimerImage::SetImage(D_CtrlImgType kind, const char* name)
{
    if (!name || !*name)
        return;
    if (m_timer)
        removeChild(m_timer, true);
    engine::Sprite* sprite = nullptr;
    if (kind == D_CtrlImgType::File)
        sprite = engine::Sprite::create(name);
    else if (kind == D_CtrlImgType::SpriteFrame)
        sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite)
        sprite = engine::Sprite::create();
    m_imageKind = kind;
    m_imageFile = name;
    // The stored type is kept for copies and the layout writer; the sweep is the default one, which layouts expect.
    m_timer = engine::ProgressTimer::create(sprite);
    m_timer->setAnchorPoint(engine::Point(0, 0));
    addChild(m_timer);
    _setSizeMode();
}

void D_TimerImage::_setSizeMode()
{
    if (!m_timer)
        return;
    const engine::Size& own = m_timer->getContentSize();
    m_stretchX = own.width > 0 ? static_cast<float>(static_cast<int>(getContentSize().width)) / own.width : 1.0f;
    m_stretchY = own.height > 0 ? static_cast<float>(static_cast<int>(getContentSize().height)) / own.height : 1.0f;
    m_timer->setPosition(engine::Point(0, 0));
    m_timer->setScaleX(m_stretchX);
    m_timer->setScaleY(m_stretchY);
}

void D_TimerImage::ClearImage()
{
    if (!m_timer)
        return;
    removeChild(m_timer, true);
    m_timer = nullptr;
    m_imageKind = D_CtrlImgType::None;
}

float D_TimerImage::getPercentage() const
{
    return m_timer ? m_timer->getPercentage() : 0.0f;
}

void D_TimerImage::setPercentage(float percentage)
{
    if (m_timer)
        m_timer->setPercentage(percentage);
}

void D_TimerImage::setOpacity(unsigned char opacity)
{
    if (m_timer)
        m_timer->setOpacity(opacity);
}

void D_TimerImage::SetProgressValue(int percent, float seconds)
{
    if (!m_timer)
        return;
    m_timer->setReverseDirection(false);
    m_timer->stopAllActions();
    if (seconds > 0)
        m_timer->runAction(engine::act::progressTo(seconds, static_cast<float>(percent)));
    else
        m_timer->setPercentage(static_cast<float>(percent));
}

void D_TimerImage::RunCDTime(float seconds, D_EventTarget* target, D_EventHandler handler)
{
    m_handler = D_EventPair{target, handler};
    if (!m_timer)
        return;
    m_timer->setReverseDirection(true);
    m_timer->runAction(
        engine::act::sequence({engine::act::progressFromTo(seconds, kFull, 0),
                               engine::act::callWithNode([this](engine::Node* node) { _callBack(node); })}));
}

void D_TimerImage::_callBack(engine::Node* /*node*/)
{
    if (!m_handler.target || !m_handler.handler)
        return;
    const engine::Ref<D_TimerImage> self(this);
    (m_handler.target->*m_handler.handler)(this);
}
