// What a building shows on the map's top layer: title, bars, notice bubble and menu bar, and the touches on them.
#include "Engine/actions/Actions.h"
#include "core/SSTimer.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/loaders/CIgnoreScaleNode.h"
#include "scene/map/MapInfo.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildModel.h"
#include "scene/models/ModelHelpers.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/text/CUILabelBMFont.h"

using engine::Node;
using engine::Touch;
using engine::TouchDelegate;
namespace act = engine::act;

namespace
{

constexpr const char* kBarLayout = "resource/scene/s_b_hp_bar.ccbi";
constexpr const char* kPlainBubbleLayout = "resource/building/building_bubblet.ccbi";
constexpr engine::Color3 kBarGreen{0, 228, 0};
constexpr float kHPBlinkDelaySeconds = 3;
constexpr unsigned kCounterTimeUnits = 3;
// Below zero, so the holder of the menu bar lies under whatever the info layer holds at zero or
// higher.
constexpr int kMenuBarZOrder = -1;

// From the bottom of the info node's stack to its top. The bubble is not stacked.
enum InfoZOrder
{
    Bubble = -1,
    HPBar = 0,
    ProgressBar = 1,
    Title = 3,
};

bool hasText(const char* text)
{
    return text && *text;
}

// The HP bar and the progress bar have one layout.
struct BarLayout
{
    // The widgets are picked up in the callback, while the layout is being read. Icon and counter
    // start hidden because the HP bar uses neither; the progress bar shows them on request.
    explicit BarLayout(InfoZOrder zOrder)
    {
        root = readWidgets(kBarLayout, [this](const UIMembers& members) {
            bar = members["m_pHPBar"].setColor(kBarGreen).node();
            icon = members["m_pImgArmyIcon"].hide();
            counter = members["m_pTextBuildingCDTime"].hide();
        });
        if (root)
            root->setZOrder(zOrder);
        if (bar)
            root->setContentSize(bar->getContentSize());
    }

    Node* root = nullptr;
    Node* bar = nullptr;
    Widget icon;
    Widget counter;
};

Node* makeTitle()
{
    auto* title = CUILabelBMFont::create();
    title->setFntFile("resource/ui/font/font_0.fnt");
    title->setZOrder(Title);
    title->setAnchorPoint({0.5f, 0});
    title->setAlignment(engine::TextAlignment::Center);
    title->setWidth(static_cast<float>(ClientGlobalManager::singleton()->buildTitleWidth));
    return title;
}

} // namespace

// Only the references to nodes go. What is to be shown (m_progressShown, m_progressRun,
// m_counterEnd and m_notice) stays, so that the parts can be built again from it.
void CBuildModel::_clearInfo()
{
    for (Widget* part :
         {&m_title, &m_hpRoot, &m_progressRoot, &m_progressIcon, &m_counter, &m_bubble, &m_bubbleText, &m_bubbleIcon})
        *part = {};
    m_hpBar = {};
    m_progressBar = {};
}

// The label is made for the first text that is not empty and then reused. The stack is put in
// order after hiding too, since the set of visible parts has changed.
void CBuildModel::showTitle(const char* text)
{
    if (hasText(text) && m_infoNode)
    {
        if (!m_title)
        {
            m_title = makeTitle();
            AddToInfoNode(m_title.node());
        }
        TextConfigManager::singleton()->getConfig("b_building_scene_name")->applyTo(m_title.as<CUILabelBMFont>(), text);
    }
    m_title.setVisible(hasText(text));
    ReorderInfoNode();
}

void CBuildModel::_makeHPBar()
{
    const BarLayout layout(HPBar);
    m_hpRoot = layout.root;
    m_hpBar = ModelBar(layout.bar);
    AddToInfoNode(layout.root);
}

void CBuildModel::showHP(bool show, eModelHPBarStyle style)
{
    if (!m_infoNode)
        return;
    if (show && !m_hpRoot)
        _makeHPBar();
    m_hpAutoHide = hidesItself(style);
    m_hpRoot.setVisible(show);
    // A blink still waiting from updateHP would otherwise change the visibility of the hidden bar.
    if (!show)
        m_hpRoot.stopActions();
}

// Changes nothing until showHP has made the bar. With a style that hides itself, each update
// restarts the wait: after updates at 0 and 2 seconds the blink begins at second 5.
void CBuildModel::updateHP(float ratio, int colour)
{
    if (!m_hpBar)
        return;
    m_hpBar.setPackedColour(colour);
    m_hpBar.setRatio(ratio);
    m_hpRoot.show();
    if (m_hpAutoHide)
        m_hpRoot.stopActions().runAction(act::sequence({act::delay(kHPBlinkDelaySeconds), act::blink(1, 1)}));
}

void CBuildModel::_makeProgressBar()
{
    const BarLayout layout(ProgressBar);
    m_progressRoot = layout.root;
    m_progressBar = ModelBar(layout.bar);
    m_progressIcon = layout.icon;
    m_counter = layout.counter;
    if (auto* label = m_counter.as<engine::LabelBMFont>())
        TextConfigManager::singleton()->initLabel(label);
    AddToInfoNode(layout.root);
}

// The wish is noted even without an info node, so that the bar can be made later. Each call also
// forgets the noted run, so callers that want to keep it take a copy first.
void CBuildModel::showProgress(bool show, const char* iconFile)
{
    m_progressShown = show;
    m_progressRun.reset();
    if (show && m_infoNode && !m_progressRoot)
        _makeProgressBar();

    m_progressRoot.setVisible(show);
    if (!show)
        m_progressBar->stopActions();
    else if (hasText(iconFile))
        m_progressIcon.setPicture(iconFile).show();
    else
        m_progressIcon.hide();
}

void CBuildModel::updateProgress(float ratio)
{
    if (ratio > 0 && !m_progressRoot)
        showProgress(true);
    if (!m_infoNode)
        return;
    // A running animation would overwrite the fixed ratio at its next step.
    m_progressBar->stopActions();
    m_progressBar.setRatio(ratio);
    m_progressRun.reset();
}

void CBuildModel::runProgress(float from, float to, float duration)
{
    if (!m_progressRoot)
        showProgress(true);
    // Noted after showProgress, which would clear it. The start time lets _restoreTimers work out
    // how far the run has come.
    m_progressRun = {SSTimer::getTimeCountSEC(), duration, from, to};
    m_progressBar.animate(from, to, duration);
}

// The counter is part of the progress bar, so a first count makes and shows that bar. The end is
// noted as a point in time, not as seconds left, so that time spent without nodes counts too.
void CBuildModel::showTimeCounter(int seconds, const char* format)
{
    m_counterEnd.reset();
    m_counter.stopActions().hide();
    if (seconds < 1)
        return;
    if (!m_counter)
    {
        // Mended: making the bar here would forget a running progress, and a model without nodes would come back
        // with its bar standing still.
        const std::optional<ProgressRun> run = m_progressRun;
        showProgress(true);
        m_progressRun = run;
    }

    // Mended: noted even without a label, or a model without nodes would come back without its count.
    m_counterEnd = std::int64_t{SSTimer::getTimeCountSEC()} + seconds;
    m_counter.show().runAction(CTimeCounterAction::create(format ? format : "", seconds, 0, kCounterTimeUnits));
}

void CBuildModel::_restoreTimers()
{
    const std::int64_t now = SSTimer::getTimeCountSEC();
    if (m_progressShown)
    {
        // A copy, because showProgress clears the noted run.
        const std::optional<ProgressRun> run = m_progressRun;
        showProgress(true);
        const auto elapsed = static_cast<float>(run ? now - run->start : 0);
        // The rest is played as a run of its own. From 0.2 to 1 in 10 seconds, restored after 4,
        // goes on from 0.52 to 1 in 6 seconds. runProgress notes these new values, so a further
        // restore starts from them.
        if (run && elapsed < run->duration)
            runProgress(run->from + (run->to - run->from) * elapsed / run->duration, run->to, run->duration - elapsed);
    }
    if (m_counterEnd)
    {
        // Mended: the counter lives in the progress bar, which would come back with it though it was hidden.
        const bool progressShown = m_progressShown;
        // A count that ran out meanwhile gives a number below 1, for which showTimeCounter hides
        // the counter and forgets the end.
        showTimeCounter(static_cast<int>(*m_counterEnd - now));
        if (!progressShown)
            showProgress(false);
    }
}

// The content is noted even without an info node. The bubble's node is made anew only when there
// is none or another layout is wanted; otherwise just its picture and text change.
void CBuildModel::showNotice(const char* iconFile, const TextInfo* text, const char* layout)
{
    m_notice.icon = iconFile ? iconFile : "";
    m_notice.text = text ? std::optional(*text) : std::nullopt;
    m_notice.hasContent = iconFile || text;

    const std::string wanted = layout ? layout : kPlainBubbleLayout;
    if (m_notice.hasContent && (!m_bubble || wanted != m_notice.layout))
    {
        m_notice.layout = wanted;
        _makeBubble();
    }
    _refreshBubble();
}

// The tap event must be copied before _makeBubble, which binds it. The bubble is made anew without
// comparing layouts, as m_notice.layout already names the other model's layout and no longer tells
// what this one shows.
void CBuildModel::copyNoticeFrom(const CBuildModel& other)
{
    m_notice = other.m_notice;
    m_noticeEvent = other.m_noticeEvent;
    m_noticeAllowed = other.m_noticeAllowed;
    if (m_notice.hasContent)
        _makeBubble();
    _refreshBubble();
}

void CBuildModel::_makeBubble()
{
    // Emptying the widgets alone would leave the old bubble hanging on the info node.
    if (m_bubble)
        m_bubble.node()->removeFromParent();
    m_bubble = m_bubbleText = m_bubbleIcon = {};
    if (!m_infoNode)
        return;

    m_bubble = readWidgets(m_notice.layout, [this](const UIMembers& members) {
        m_bubbleText = members.probe("m_pText");
        m_bubbleIcon = members.probe("m_pIcon");
    });
    if (!m_bubble)
        return;
    // The tap event is bound nowhere else, so it has to be set before the bubble is made.
    if (auto* layer = m_bubble.as<CUILayer>(); layer && m_noticeEvent)
    {
        layer->setTouchUpDelegate(m_noticeEvent);
        layer->setTouchEnabled(true);
    }
    m_bubble.node()->setZOrder(Bubble);
    AddToInfoNode(m_bubble.node());
}

// Icon and text are both set or hidden each time, because a reused bubble still carries those of
// the notice before.
void CBuildModel::_refreshBubble()
{
    setNoticeVisible(m_noticeAllowed);
    if (!m_notice.hasContent)
        return;

    m_bubbleIcon.setVisible(!m_notice.icon.empty());
    if (!m_notice.icon.empty())
        m_bubbleIcon.setPicture(m_notice.icon);
    m_bubbleText.setVisible(m_notice.text.has_value());
    if (m_notice.text)
        m_bubbleText.setText(*m_notice.text);
}

// Remembers the caller's wish apart from the result. With true but no content the bubble stays
// hidden, and the next showNotice that brings content shows it without another call, provided the
// common switch is on.
void CBuildModel::setNoticeVisible(bool visible)
{
    m_noticeAllowed = visible;
    m_bubble.setVisible(visible && m_notice.hasContent && m_sNoticeVisible);
}

// The model owns the holder, so it survives being taken off the layer. Without an info layer it is
// returned with no parent.
Node* CBuildModel::getMenuBarNode()
{
    if (!m_menuBarHolder)
    {
        m_menuBarHolder = CIgnoreScaleNode::create();
        m_menuBarHolder->setScale(kInfoScale);
    }
    // Clearing the map takes the holder off it too.
    if (Node* layer = getLayer(eMapContentLevel::Info); layer && !m_menuBarHolder->getParent())
        layer->addChild(m_menuBarHolder, kMenuBarZOrder);
    return m_menuBarHolder;
}

void CBuildModel::showMenuBar(const std::vector<tMenuBarInfo>& entries, float x, float y)
{
    if (!m_infoNode)
        return;
    hideMenuBar();
    m_menuBar = engine::make<CBuildMenuBar>(entries);
    // The difference of two map points cancels the map's origin and leaves a pure shift. It is
    // kept because SetLayerPosition needs it again.
    m_menuOffset = cellToMap(x, y) - cellToMap(0, 0);

    Node* holder = getMenuBarNode();
    holder->setPosition(m_root->getPosition() + m_menuOffset);
    // m_menuBar is only a weak reference; the holder keeps the bar alive.
    holder->addChild(m_menuBar);
}

// The reference is emptied before close() runs, so getMenuBar() already gives null while the bar
// closes.
void CBuildModel::hideMenuBar()
{
    if (CBuildMenuBar* bar = std::exchange(m_menuBar, nullptr))
        bar->close();
}

CBuildMenuBar* CBuildModel::getMenuBar() const
{
    return m_menuBar;
}

// The menu bar's holder hangs on the map's info layer and not under the root, so it has to be
// moved along by hand.
void CBuildModel::SetLayerPosition(float x, float y)
{
    CModel::SetLayerPosition(x, y);
    if (m_menuBarHolder && m_root)
        m_menuBarHolder->setPosition(m_root->getPosition() + m_menuOffset);
}

// The bounding box is in the coordinates of the area's parent, so the point is converted to that
// space and not to the area's own. Without an area or a parent nothing is hit.
bool CBuildModel::isTouchInside(const engine::Point& worldPoint) const
{
    const Node* parent = m_touchArea ? m_touchArea->getParent() : nullptr;
    return parent && m_touchArea->boundingBox().contains(parent->convertToNodeSpace(worldPoint));
}

// The bubble's side is asked before the menu bar, and the first taker ends the search. A target
// left from an earlier touch is let go even if nobody takes this one.
bool CBuildModel::onTouchBegan(Touch* touch)
{
    m_touchTarget.reset();
    return _offerTouch(m_infoNode, touch) || _offerTouch(m_menuBarHolder, touch);
}

// Asks the direct children from last to first and remembers the one that takes the touch; the
// later touch calls go to it alone. A null parent counts as one without children.
bool CBuildModel::_offerTouch(const Node* parent, Touch* touch)
{
    // A copy of the list, because a handler may add or remove children and so break a loop over
    // the live one.
    const Node::Children children = parent ? parent->getChildren() : Node::Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        auto* receiver = dynamic_cast<TouchDelegate*>(child->get());
        if (receiver && receiver->onTouchBegan(touch))
        {
            m_touchTarget = *child;
            return true;
        }
    }
    return false;
}

void CBuildModel::onTouchMoved(Touch* touch)
{
    // The local reference keeps the target alive through its handler. The cast to a reference
    // holds because _offerTouch stores nothing but touch delegates.
    if (const engine::Ref<Node> target = m_touchTarget)
        dynamic_cast<TouchDelegate&>(*target).onTouchMoved(touch);
}

// A tap may destroy this model, so the target is let go first.
void CBuildModel::onTouchEnded(Touch* touch)
{
    if (const engine::Ref<Node> target = std::move(m_touchTarget))
        dynamic_cast<TouchDelegate&>(*target).onTouchEnded(touch);
}

void CBuildModel::onTouchCancelled(Touch* touch)
{
    if (const engine::Ref<Node> target = std::move(m_touchTarget))
        dynamic_cast<TouchDelegate&>(*target).onTouchCancelled(touch);
}
