/*
 * Keeps the state of one frame and passes it on to the root canvas, which holds the controls. The
 * frame has its own copy of size, position and visibility, and its reference to the canvas keeps
 * that alive while it is off the root layer. Size has to be set before the background, which
 * copies it. Reading and writing the XML are left to FrameReader and FrameWriter.
 */
#include "ui/layoutframe/D_Frame.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Scale9Sprite.h"
#include "ui/layoutframe/FrameReader.h"
#include "ui/layoutframe/FrameWriter.h"
#include "ui/widgets/CUILayer.h"

namespace
{
constexpr int kBackgroundZOrder = -1;
} // namespace

D_Frame::D_Frame(const std::string& name, int width, int height) : m_name(name), m_width(width), m_height(height)
{
    // The canvas goes onto the root layer at once. When there is no root layer it stays detached,
    // held by m_canvas.
    m_canvas = engine::make<D_Canvas>(static_cast<float>(width), static_cast<float>(height));
    if (CUILayer* root = D_UI::Instance()->getRootLayer())
        root->addChild(m_canvas);
}

D_Frame::~D_Frame()
{
    // With clean-up, unlike hiding: the canvas is not coming back, so its timers and animations
    // must stop.
    m_canvas->removeFromParentAndCleanup(true);
}

bool D_Frame::Append(D_Control* control, const std::string& name)
{
    return m_canvas->Append(control, name);
}

D_Control* D_Frame::GetControl(const std::string& path) const
{
    return m_canvas->GetControl(path);
}

void D_Frame::RemoveControl(const std::string& name)
{
    m_canvas->RemoveControl(name);
}

void D_Frame::RemoveControl(D_Control* control)
{
    m_canvas->RemoveControl(control);
}

bool D_Frame::IsInheritCtrl(const std::string& name) const
{
    return m_inherit && IsInheritCtrl(m_canvas->GetControl(name));
}

bool D_Frame::IsInheritCtrl(const D_Control* control) const
{
    // The records hold bare pointers, and removing a control does not erase it from them. So the
    // canvas must still find this very control under its name before the records are asked.
    if (!m_inherit || !control || m_canvas->GetControl(control->GetName()) != control)
        return false;
    for (const T_Inherit* record = m_inherit.get(); record; record = record->next.get())
        if (record->controls.count(control))
            return true;
    return false;
}

void D_Frame::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_canvas->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

void D_Frame::SetPosition(const engine::Point& position)
{
    m_position = position;
    m_canvas->setPosition(position);
}

void D_Frame::Center()
{
    const engine::Size window = D_UI::GetScreenSize();
    // A frame 400 wide in a window of 960 starts at 280. The place is worked out once, so a later
    // SetSize does not centre the frame again.
    SetPosition((window.width - static_cast<float>(m_width)) * 0.5f,
                (window.height - static_cast<float>(m_height)) * 0.5f);
}

void D_Frame::ZOrder(int z)
{
    // A parent has to re-sort its children. A detached canvas only stores the number, which
    // SetVisible hands over when it adds the canvas again.
    if (engine::Node* parent = m_canvas->getParent())
        parent->reorderChild(m_canvas, z);
    else
        m_canvas->setZOrder(z);
}

void D_Frame::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    CUILayer* root = D_UI::Instance()->getRootLayer();
    // Off the layer without clean-up, so that the controls' timers and animations carry on when it comes back.
    if (!visible)
        m_canvas->removeFromParentAndCleanup(false);
    else if (root && !m_canvas->getParent())
        root->addChild(m_canvas, m_canvas->getZOrder());
}

void D_Frame::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    m_canvas->SetEnabled(enabled);
}

void D_Frame::SetBackground(D_CtrlImgType kind, const char* name, bool inherited)
{
    if (m_backgroundSprite)
        m_canvas->removeChild(m_backgroundSprite, true);
    m_backgroundSprite = nullptr;
    if (kind == D_CtrlImgType::None)
        return;
    // The latest call wins. The reader sets inherited backgrounds first and the frame's own last,
    // so the flag tells where the one in use came from.
    m_backgroundInherited = inherited;
    m_backgroundFile = name ? name : "";
    m_backgroundKind = kind;
    m_backgroundSprite = engine::make<D_Scale9Sprite>();
    if (kind == D_CtrlImgType::File)
        m_backgroundSprite->initWithFile(m_backgroundFile);
    else if (kind == D_CtrlImgType::SpriteFrame)
    {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(m_backgroundFile))
            m_backgroundSprite->initWithSpriteFrame(frame);
    }
    m_backgroundSprite->setContentSize(engine::Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    m_backgroundSprite->setAnchorPoint(engine::Point(0, 0));
    m_backgroundSprite->setPosition(engine::Point(0, 0));
    m_canvas->addChild(m_backgroundSprite, kBackgroundZOrder);
    // A ShowBackground(false) from before this sprite existed still applies to it.
    m_backgroundSprite->setVisible(m_showBackground);
}

void D_Frame::ShowBackground(bool show)
{
    if (show != m_showBackground && m_backgroundSprite)
        m_backgroundSprite->setVisible(show);
    m_showBackground = show;
}

std::vector<D_Control*>::const_iterator D_Frame::ControlBegin() const
{
    // These iterators point into the canvas's own list, so appending or removing a control while
    // walking it invalidates them.
    return m_canvas->GetControls().begin();
}

std::vector<D_Control*>::const_iterator D_Frame::ControlEnd() const
{
    return m_canvas->GetControls().end();
}

D_Frame* D_Frame::createWithFile(const std::string& path)
{
    // The caller owns the returned frame and has to delete it.
    return FrameReader::read(path);
}

bool D_Frame::Export(const std::string& path, bool allRelative) const
{
    return FrameWriter::write(*this, path, allRelative);
}
