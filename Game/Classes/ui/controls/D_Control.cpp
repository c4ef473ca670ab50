/*
 * Implements what the controls share: touch tests, event lists, a nine-slice background and
 * placement inside a canvas. Entering the stage registers the control with the touch dispatcher,
 * and leaving it takes the control out again. A touch passes _isCanTouchBegan first; the event
 * methods then check visibility and the enabled flag once more before raise calls the handlers.
 * Visibility and touch tests climb the chain of owning canvases, which SetCanvas maintains, and
 * not the node tree.
 */
#include "ui/controls/D_Control.h"

#include "Engine/base/Log.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "ui/controls/D_Canvas.h"

#include <algorithm>

namespace
{
constexpr int kBackgroundZOrder = -1;
constexpr const char* kCompressedSuffix = ".pvr.ccz";
} // namespace

D_Control::D_Control(D_CtrlType kind) : m_kind(kind)
{
    // Positions then refer to the lower left corner, while the centre stays the pivot for scaling,
    // so a pressed canvas shrinks towards its middle.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    Node::setPosition(engine::Point(0, 0));
}

D_Control::~D_Control()
{
    m_pressHandlers.clear();
    m_releaseHandlers.clear();
    m_holdHandlers.clear();
    // No line for each control that goes: a list of thousands of rows wrote one for every control of every row.
}

bool D_Control::IsVisibleEx() const
{
    if (!isVisible())
        return false;
    for (const D_Control* canvas = m_canvas; canvas; canvas = canvas->GetCanvas())
        if (!canvas->isVisible())
            return false;
    return true;
}

bool D_Control::IsTouchInRect(engine::Touch* touch) const
{
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    // The edges count as inside: with a width of 100, both 0 and 100 are hits.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool D_Control::IsTouchInRectEx(engine::Touch* touch) const
{
    if (!IsTouchInRect(touch))
        return false;
    // The part of a control that sticks out of one of its canvases takes no touches.
    for (const D_Control* canvas = m_canvas; canvas; canvas = canvas->GetCanvas())
        if (!canvas->IsTouchInRect(touch))
            return false;
    return true;
}

bool D_Control::_isCanTouchBegan(engine::Touch* touch)
{
    // The touch flag starts as false, so a new control refuses touches until SetTouchEnable(true).
    return IsVisibleEx() && m_enabled && m_touchEnabled && IsTouchInRectEx(touch);
}

bool D_Control::onTouchBegan(engine::Touch* touch)
{
    return _isCanTouchBegan(touch);
}

void D_Control::onTouchMoved(engine::Touch* touch)
{
    IsTouchInRectEx(touch);
}

void D_Control::onTouchEnded(engine::Touch* /*touch*/)
{
    // The position is not tested, so a finger lifted outside the control still raises the release.
    _touchUpEvt();
}

void D_Control::raise(const std::vector<D_EventPair>& handlers)
{
    // A handler may add or remove handlers, or take the control away: work on a copy, and keep the control alive.
    const engine::Ref<D_Control> self(this);
    const std::vector<D_EventPair> pairs = handlers;
    // The copy still holds pairs that an earlier handler has just removed, so they are called in
    // this round. Targets are bare pointers and must outlive it.
    for (const D_EventPair& pair : pairs)
        (pair.target->*pair.handler)(this);
}

void D_Control::_touchDownEvt()
{
    if (IsVisibleEx() && getParent() && getParent()->isVisible() && m_enabled)
        raise(m_pressHandlers);
}

void D_Control::_touchUpEvt()
{
    // A canvas that hides takes its children out of the tree, so a child hidden in the middle of a
    // touch has no parent here and raises nothing.
    if (isVisible() && getParent() && getParent()->isVisible() && m_enabled)
        raise(m_releaseHandlers);
}

void D_Control::_touchKeepEvt()
{
    if (isVisible() && getParent() && getParent()->isVisible() && m_enabled)
        raise(m_holdHandlers);
}

void D_Control::_valueChangedEvt() {}

void D_Control::_touchKeepHearbeat(float /*seconds*/)
{
    _touchKeepEvt();
}

void D_Control::AppendEvent(D_UI_EvtType kind, D_EventTarget* target, D_EventHandler handler)
{
    std::vector<D_EventPair>* list = nullptr;
    switch (kind)
    {
    case D_UI_EvtType::Press:
        list = &m_pressHandlers;
        break;
    case D_UI_EvtType::Release:
        list = &m_releaseHandlers;
        break;
    case D_UI_EvtType::Hold:
        list = &m_holdHandlers;
        break;
    }
    // A pair without a target or a handler could only crash when raised.
    if (!list || !target || !handler)
        return;
    const D_EventPair pair{target, handler};
    // Pairs are equal only if both target and handler match: one handler on two targets makes two
    // entries, while the same pair added twice is called once.
    if (std::find(list->begin(), list->end(), pair) == list->end())
        list->push_back(pair);
}

void D_Control::RemoveAllEvent()
{
    m_pressHandlers.clear();
    m_releaseHandlers.clear();
}

const std::vector<D_EventPair>& D_Control::GetEvents(D_UI_EvtType kind) const
{
    switch (kind)
    {
    case D_UI_EvtType::Press:
        return m_pressHandlers;
    case D_UI_EvtType::Hold:
        return m_holdHandlers;
    // Any kind other than press and hold gets the release list.
    default:
        return m_releaseHandlers;
    }
}

void D_Control::SetBackground(D_CtrlImgType kind, const char* name)
{
    // An empty name or the None kind does not clear anything: the present background stays.
    if (kind == D_CtrlImgType::None || !name || !*name)
        return;
    m_backgroundKind = kind;
    m_backgroundFile = name;
    // If "box.png" is not found, the name becomes "box.png.pvr.ccz", and GetBackgroundFile returns
    // that longer form.
    if (!engine::Files::exists(m_backgroundFile))
        m_backgroundFile += kCompressedSuffix;
    if (m_backgroundSprite)
        removeChild(m_backgroundSprite, true);
    m_backgroundSprite = engine::Scale9Sprite::create();
    if (kind == D_CtrlImgType::File)
        m_backgroundSprite->initWithFile(m_backgroundFile);
    else if (kind == D_CtrlImgType::SpriteFrame)
    {
        // An unknown frame leaves the sprite without a picture, but it is still added and sized
        // below.
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(m_backgroundFile))
            m_backgroundSprite->initWithSpriteFrame(frame);
    }
    // Set after the picture is loaded, so that the control's size decides and not the picture's.
    m_backgroundSprite->setContentSize(getContentSize());
    m_backgroundSprite->setAnchorPoint(engine::Point(0, 0));
    m_backgroundSprite->setPosition(engine::Point(0, 0));
    addChild(m_backgroundSprite, kBackgroundZOrder);
    m_backgroundSprite->setVisible(isVisible() && m_showBackground);
}

void D_Control::setContentSize(const engine::Size& size)
{
    Node::setContentSize(size);
    if (m_backgroundSprite)
        m_backgroundSprite->setContentSize(size);
}

void D_Control::setVisible(bool visible)
{
    // The background shows only if the control is visible and ShowBackground has not turned it
    // off.
    if (m_backgroundSprite)
        m_backgroundSprite->setVisible(visible && m_showBackground);
    Node::setVisible(visible);
}

void D_Control::ShowBackground(bool show)
{
    if (show == m_showBackground)
        return;
    // While the control is hidden only the flag changes; setVisible applies it when the control is
    // shown again.
    if (m_backgroundSprite && isVisible())
        m_backgroundSprite->setVisible(show);
    m_showBackground = show;
}

void D_Control::TopRight(float x, float y)
{
    if (!m_canvas)
        return;
    const int canvasHeight = static_cast<int>(m_canvas->getContentSize().height);
    const int height = static_cast<int>(getContentSize().height);
    // With a canvas 300 high and a control 40 high, y = -10 gives 250: zero touches the top edge,
    // and negative values move down.
    setPosition(x, static_cast<float>(canvasHeight - height) + y);
}

void D_Control::TopLeft(float x, float y)
{
    if (!m_canvas)
        return;
    const engine::Size& canvas = m_canvas->getContentSize();
    const engine::Size& own = getContentSize();
    // In a canvas of 400 by 300, a control of 100 by 40 placed with (-10, -5) lands at (290, 255).
    // Sizes lose their fractions before the subtraction.
    setPosition(static_cast<float>(static_cast<int>(canvas.width) - static_cast<int>(own.width)) + x,
                static_cast<float>(static_cast<int>(canvas.height) - static_cast<int>(own.height)) + y);
}

void D_Control::onEnter()
{
    Node::onEnter();
    engine::TouchDispatcher::shared().addDelegate(this, m_eventPriority, true);
    m_registered = true;
    if (!m_holdHandlers.empty())
        unschedule(kHoldHeartbeat);
}

void D_Control::onExit()
{
    // The flag pairs each removal with an earlier registration, so an exit without an entry leaves
    // the dispatcher alone.
    if (m_registered)
        engine::TouchDispatcher::shared().removeDelegate(this);
    m_registered = false;
    // A control that leaves during a touch may get no onTouchEnded, so the heartbeat is stopped
    // here too.
    if (!m_holdHandlers.empty())
        unschedule(kHoldHeartbeat);
    Node::onExit();
}
