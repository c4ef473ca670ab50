// The base of the older widget set, which layouts of its own XML format describe. A control is a node that takes its
// own touches: while it is on the stage it sits in the touch dispatcher, and it raises press, release and hold events
// to (target, handler) pairs. It may carry a nine-slice background.
#pragma once

#include "Engine/input/Touch.h"
#include "Engine/nodes/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class D_Canvas;
class D_Control;

namespace engine
{
class Scale9Sprite;
}

enum class D_CtrlType : int
{
    None = 0,
    Button = 1,
    EditBox = 2,
    Label = 3,
    Progress = 4,
    Image = 5,
    Canvas = 6,
    ListBox = 7,
    LabelBMP = 8,
    CheckBox = 9,
    TimerImage = 10,
    ProgressEx = 11,
    Custom = 15
};

// How a picture name is read. Other values give a sprite without a picture.
enum class D_CtrlImgType : int
{
    None = 0,
    File = 1,
    SpriteFrame = 3
};

enum class D_UI_EvtType : int
{
    Press = 3,
    Release = 4,
    Hold = 5
};

// Whatever receives the events of controls. Handlers are member functions, so that a pair can be compared and added
// only once.
class D_EventTarget
{
public:
    virtual ~D_EventTarget() = default;
};

using D_EventHandler = void (D_EventTarget::*)(D_Control*);

struct D_EventPair
{
    D_EventTarget* target = nullptr;
    D_EventHandler handler = nullptr;

    bool operator==(const D_EventPair&) const = default;
};

class D_Control : public engine::Node, public engine::TouchDelegate
{
public:
    // Bits of the anchor flags and the relative flags, as the layout reader records them.
    static constexpr std::uint8_t kAnchorTop = 1 << 0;
    static constexpr std::uint8_t kAnchorRight = 1 << 1;
    static constexpr std::uint8_t kRelativeWidth = 1 << 0;
    static constexpr std::uint8_t kRelativeHeight = 1 << 1;
    static constexpr std::uint8_t kRelativeX = 1 << 2;
    static constexpr std::uint8_t kRelativeRight = 1 << 3;
    static constexpr std::uint8_t kRelativeY = 1 << 4;
    static constexpr std::uint8_t kRelativeTop = 1 << 5;

    explicit D_Control(D_CtrlType kind = D_CtrlType::None);
    ~D_Control() override;

    D_CtrlType GetType() const { return m_kind; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    D_Canvas* GetCanvas() const { return m_canvas; }

    virtual void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    virtual void SetTouchEnable(bool enabled) { m_touchEnabled = enabled; }
    bool IsTouchEnable() const { return m_touchEnabled; }
    virtual void SetZoomEnable(bool enabled) { m_zoomEnabled = enabled; }
    bool IsZoomEnable() const { return m_zoomEnabled; }
    virtual D_CtrlImgType GetBackgoundImgType() const { return m_backgroundKind; }
    virtual const std::string& GetBackgroundFile() const { return m_backgroundFile; }
    virtual void SetBackground(D_CtrlImgType kind, const char* name);
    virtual void SetCanvas(D_Canvas* canvas) { m_canvas = canvas; }
    // Visible, and so is every canvas that holds it.
    virtual bool IsVisibleEx() const;
    virtual bool IsTouchInRect(engine::Touch* touch) const;
    // Inside the control and inside every canvas that holds it.
    virtual bool IsTouchInRectEx(engine::Touch* touch) const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Adds the pair to the list of that kind, once; other kinds are ignored.
    void AppendEvent(D_UI_EvtType kind, D_EventTarget* target, D_EventHandler handler);
    template <class T>
    void AppendEvent(D_UI_EvtType kind, T* target, void (T::*handler)(D_Control*))
    {
        AppendEvent(kind, static_cast<D_EventTarget*>(target), static_cast<D_EventHandler>(handler));
    }
    // Press and release handlers; the hold handlers stay.
    void RemoveAllEvent();
    const std::vector<D_EventPair>& GetEvents(D_UI_EvtType kind) const;

    // Takes effect when the control next enters the stage.
    void SetEvtPriority(int priority) { m_eventPriority = priority; }
    int GetEvtPriority() const { return m_eventPriority; }
    void ShowBackground(bool show);
    bool IsShowBackground() const { return m_showBackground; }
    engine::Scale9Sprite* GetBackgroundSprite() const { return m_backgroundSprite; }

    // Placements inside the owning canvas; without one they do nothing. TopRight keeps x from the left edge and
    // TopLeft measures it from the right: callers rely on the names as they are.
    void TopRight(float x, float y);
    void TopLeft(float x, float y);

    // What the layout reader found, kept for the writer.
    int m_fixed = 0;
    std::uint8_t m_anchorFlags = 0;
    std::uint8_t m_relativeFlags = 0;
    std::uint8_t m_center = 0;

    void setPosition(const engine::Point& position) override { Node::setPosition(position); }
    void setPosition(float x, float y) { setPosition(engine::Point(x, y)); }
    void setContentSize(const engine::Size& size) override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

protected:
    virtual void _touchDownEvt();
    virtual void _touchUpEvt();
    virtual void _touchKeepEvt();
    virtual void _valueChangedEvt();
    virtual bool _isCanTouchBegan(engine::Touch* touch);
    virtual void _touchKeepHearbeat(float seconds);

    static constexpr const char* kHoldHeartbeat = "hold heartbeat";

    // Every handler of the list, with this control.
    void raise(const std::vector<D_EventPair>& handlers);

    std::string m_name;
    D_Canvas* m_canvas = nullptr;
    D_CtrlType m_kind;
    bool m_touchEnabled = false;
    bool m_zoomEnabled = true;
    int m_eventPriority = 0;
    std::vector<D_EventPair> m_pressHandlers;
    std::vector<D_EventPair> m_releaseHandlers;
    std::vector<D_EventPair> m_holdHandlers;
    D_CtrlImgType m_backgroundKind = D_CtrlImgType::None;
    std::string m_backgroundFile;
    bool m_showBackground = true;
    engine::Scale9Sprite* m_backgroundSprite = nullptr;
    bool m_enabled = true;

private:
    bool m_registered = false;
};
