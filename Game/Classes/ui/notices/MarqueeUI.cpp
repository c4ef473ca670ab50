#include "ui/notices/MarqueeUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "core/Log.h"
#include "core/app/CGlobalControl.h"
#include "net/MessageReader.h"
#include "net/NetMessage.h"

#include <utility>

namespace
{
constexpr int kCrossings = 2;
// Notices waiting their turn, each a minute on the bar: hours of them, far beyond what a server announces at once.
constexpr std::size_t kMostWaitingNotices = 256;
constexpr float kCrossingSeconds = 30;
constexpr float kClipInterval = 0.02f;
constexpr std::string_view kClipTimer = "clip";
} // namespace

MarqueeUI::MarqueeUI()
{
    setTouchTransparent(true);
    NetMessage::Instance()->RegisterListener(MsgId::Notice, this, &MarqueeUI::_onRespNotice);
}

MarqueeUI::~MarqueeUI()
{
    NetMessage::Instance()->UnregisterListener(this);
}

void MarqueeUI::login()
{
    const CGlobalControl& control = *CGlobalControl::singleton();
    if (control.getBulletinShowFlag())
        _addNotice(control.getBulletinContent());
}

void MarqueeUI::_onRespNotice(const char* frame)
{
    if (frame)
        _addNotice(MessageReader(frame).text(4));
}

void MarqueeUI::_addNotice(const std::string& text)
{
    // Past the bound a notice is dropped, and the drop is said once until the bar has shown all that wait.
    if (m_notices.size() >= kMostWaitingNotices * kCrossings)
    {
        if (!std::exchange(m_saidQueueFull, true))
            LOG_WARNING("%zu notices wait for the notice bar already: the next are not shown until it has shown them.",
                        kMostWaitingNotices);
        return;
    }
    m_notices.insert(m_notices.end(), kCrossings, text);
    if (isVisible())
        return;
    showUI(true);
    _play();
}

void MarqueeUI::bindController(UIMembers& members)
{
    m_pLayerMarqueeBg = members.find("m_pLayerMarqueeBg");
    m_pTextMarquee = members.find<engine::LabelTTF>("m_pTextMarquee");
    m_pLayer = members.find("m_pLayer");
    Widget(m_pTextMarquee.get()).hide();
}

void MarqueeUI::initData()
{
    getRootNode()->schedule(kClipTimer, kClipInterval, [this](float) { _update(); });
}

void MarqueeUI::onClose()
{
    if (getRootNode())
        getRootNode()->cleanup();
}

void MarqueeUI::_play()
{
    // Without all three members no run could start or end, so the bar would stay up and its queue grow for ever.
    if (m_notices.empty() || !m_pLayerMarqueeBg || !m_pTextMarquee || !m_pLayer)
    {
        m_notices.clear();
        m_saidQueueFull = false;
        closeUI(true);
        return;
    }

    // Emptied first, so that a repeated text gets its whole texture rectangle back too.
    m_pTextMarquee->setString("");
    m_pTextMarquee->setString(m_notices.front());
    m_notices.pop_front();

    const float windowWidth = m_pLayerMarqueeBg->getContentSize().width;
    m_pLayer->stopAllActions();
    m_pLayer->setContentSize(m_pTextMarquee->getContentSize());
    m_pLayer->setPositionX(m_pLayerMarqueeBg->getPositionX() + windowWidth);

    using namespace engine::act;
    const engine::Point way(-windowWidth - m_pLayer->getContentSize().width, 0);
    m_pLayer->runAction(sequence({moveBy(kCrossingSeconds, way), call([this] { _play(); })}));
}

void MarqueeUI::_update()
{
    if (!isVisible() || !m_pLayerMarqueeBg || !m_pTextMarquee || !m_pLayer)
        return;
    const float windowLeft = m_pLayerMarqueeBg->getPositionX();
    const float windowWidth = m_pLayerMarqueeBg->getContentSize().width;
    const float textLeft = m_pLayer->getPositionX();

    // Coming in, the part right of the bar is cut off; once past its left edge, the part that has left it, while the
    // picture keeps its width.
    engine::Rect shown = m_pTextMarquee->getTextureRect();
    if (windowLeft < textLeft)
    {
        shown.size.width =
            std::max(std::min(m_pLayer->getContentSize().width, windowLeft + windowWidth - textLeft), 0.0f);
        m_pTextMarquee->setPositionX(textLeft);
    }
    else
    {
        shown.origin.x = windowLeft - textLeft;
        m_pTextMarquee->setPositionX(windowLeft);
    }
    m_pTextMarquee->setTextureRect(shown);
    m_pTextMarquee->setVisible(true);
}
