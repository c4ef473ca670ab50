/*
 * Runs the life of an older frame: the first Show asks for the layout and binds it, later ones
 * renew the texts only after a change of language, and each one refills the data before the frame
 * becomes visible. Subclasses fill in _initUI, _setText and _initData, which the first Show calls
 * in that order. FormBase adds the title, the close control and the opening bounce.
 */
#include "ui/frames/FormBase.h"

#include "Engine/actions/Actions.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "core/app/Language.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/FrameManager.h"
#include "ui/layoutframe/D_Frame.h"

namespace
{
constexpr float kBounceFactor = 1.06f;
constexpr float kBounceSeconds = 0.1f;
} // namespace

BaseFrame::BaseFrame(std::string layoutFile) : m_layoutFile(std::move(layoutFile)), m_textLang(g_Lang) {}

BaseFrame::~BaseFrame()
{
    // The layout still exists here, since members are destroyed after this body; its sheet name is
    // needed to clear the shared cache.
    if (m_pFrame && !m_pFrame->GetSpriteSheet().empty())
        engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(m_pFrame->GetSpriteSheet());
}

void BaseFrame::Show()
{
    FrameManager::singleton()->AppendShowFrame(this);
    if (!m_loaded)
    {
        _initUI();
        if (m_center)
            Center();
        // Set even if no layout came, so Show runs _initUI only once for a frame.
        m_loaded = true;
        _setText();
    }
    else if (m_textLang != g_Lang)
    {
        _reflashFont();
        _setText();
    }
    _initData();
    if (m_pFrame)
        m_pFrame->SetVisible(true);
}

void BaseFrame::Close()
{
    if (m_pFrame)
        m_pFrame->SetVisible(false);
}

bool BaseFrame::IsShow() const
{
    return m_pFrame && m_pFrame->IsVisible();
}

void BaseFrame::Center()
{
    if (m_pFrame)
        m_pFrame->Center();
}

void BaseFrame::SetEnabled(bool enabled)
{
    if (m_pFrame)
        m_pFrame->SetEnabled(enabled);
}

void BaseFrame::_initUI()
{
    if (!m_pFrame)
        m_pFrame.reset(FrameManager::singleton()->CreateFrame(m_layoutFile.c_str()));
}

void BaseFrame::_setText()
{
    m_textLang = g_Lang;
}

void BaseFrame::_reflashFont()
{
    if (m_pFrame)
        m_pFrame->GetCanvas()->ReflashFont();
}

void FormBase::Show()
{
    BaseFrame::Show();
    _playBounce();
}

// Unlike Show, it leaves texts and data alone, so what the player entered is still there.
void FormBase::ShowFrame()
{
    if (!m_pFrame || m_pFrame->IsVisible())
        return;
    FrameManager::singleton()->AppendShowFrame(this);
    m_pFrame->SetVisible(true);
    _playBounce();
}

void FormBase::Close()
{
    FrameManager::singleton()->CloseFrame(this);
    BaseFrame::Close();
}

void FormBase::Update(float) {}

void FormBase::SetTitle(const char* text)
{
    if (m_pTitleLabel)
        m_pTitleLabel->SetText(text);
}

void FormBase::_initUI()
{
    BaseFrame::_initUI();
    if (!m_pFrame)
        return;
    m_pCloseCtrl = m_pFrame->GetControl("CloseImg");
    // The handler is virtual, so a subclass's override receives the release.
    if (m_pCloseCtrl)
        m_pCloseCtrl->AppendEvent(D_UI_EvtType::Release, this, &FormBase::_closeClickEvt);
    m_pTitleLabel = dynamic_cast<D_Label*>(m_pFrame->GetControl("TitleLabel"));
    if (m_pTitleLabel && m_pTitleLabel->GetBmpFont().empty())
        m_pTitleLabel->SetColor({0, 0, 0});
}

void FormBase::_closeClickEvt(D_Control*)
{
    Close();
}

void FormBase::_playBounce()
{
    if (!m_pFrame)
        return;
    using namespace engine::act;
    D_Canvas* root = m_pFrame->GetCanvas();
    // The swell is relative, so one that was cut short must not leave its scale behind. From 1.0
    // the canvas goes to 1.06 and back in 0.2 seconds.
    root->stopAllActions();
    root->setScale(1.0f);
    engine::IntervalAction* swell = scaleBy(kBounceSeconds, kBounceFactor);
    root->runAction(sequence({swell, swell->reverse()}));
}
