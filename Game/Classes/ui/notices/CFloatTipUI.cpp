/*
 * Keeps one loaded layout and moves it from hint to hint. showText sets the label and sizes the
 * frame; bindTo then hangs the bubble on the UI root, chooses a corner arrow, shifts the bubble
 * until that arrow meets the target and starts listening for the next touch. remove undoes the
 * attachment, the touch listening and the once-a-second refresh together, and the layout stays for
 * the next hint.
 */
#include "ui/notices/CFloatTipUI.h"

#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "core/SSTimer.h"
#include "core/TextSources.h"
#include "ui/D_UI.h"
#include "ui/widgets/CUILayer.h"

using engine::Node;
using engine::Point;

namespace
{

constexpr const char* kLayout = "ui/hovering.ccbi";
constexpr int kZOrder = 20;
constexpr int kTouchPriority = -255;
constexpr float kFramePadding = 30;
constexpr int kArrowCount = 8;

// The numbers of the arrows at the corners, by where they point.
enum Arrow
{
    kUpLeft = 2,
    kDownLeft = 4,
    kDownRight = 6,
    kUpRight = 8
};

// Sorts a direction into one of four quarters, counted anticlockwise from straight up. For (-1, 1)
// the angle is 135 - 90 = 45 degrees, which gives kUpLeft; for (1, 1) it is -45, turned into 315,
// which gives kUpRight.
Arrow arrowTowards(const Point& direction)
{
    constexpr double kQuarterTurn = M_PI / 2;
    constexpr Arrow kAnticlockwiseFromUp[] = {kUpLeft, kDownLeft, kDownRight, kUpRight};
    double angle = std::atan2(double{direction.y}, double{direction.x}) - kQuarterTurn;
    if (angle < 0)
        angle += 4 * kQuarterTurn;
    // Adding a full turn to a tiny negative angle can round to exactly four quarters, and the
    // remainder brings that index back to 0.
    return kAnticlockwiseFromUp[static_cast<size_t>(angle / kQuarterTurn) % std::size(kAnticlockwiseFromUp)];
}

Point worldPosition(const Node& node)
{
    // A node without a parent has no outer space to convert from, so its own position is used.
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

} // namespace

bool CFloatTipUI::FloatTipTouchCatcher::onTouchBegan(engine::Touch*)
{
    CFloatTipUI::singleton()->remove();
    return false;
}

CFloatTipUI::CFloatTipUI() : m_lastSecond(SSTimer::getTimeCountSEC())
{
    GameReloadManager::sharedManager()->Register(this);
}

bool CFloatTipUI::_load()
{
    return getRootNode() || createFromCCBI(kLayout);
}

void CFloatTipUI::showText(const char* text, const TextInfo& info)
{
    auto* label = _load() ? members().find<engine::LabelBMFont>("m_pTextInfo") : nullptr;
    if (!label)
        return;
    m_textInfo = info;
    info.applyTo(label, text);

    if (auto* frame = members().find<engine::Scale9Sprite>("m_spFrame"))
    {
        // The content size leaves out the label's scale. A text 50 high after scaling puts the
        // label 25 above the frame's position and makes the frame 80 high.
        const float textHeight = label->getContentSize().height * label->getScaleY();
        label->setPositionY(frame->getPositionY() + textHeight / 2);
        frame->setPreferredSize({frame->getContentSize().width, textHeight + kFramePadding});
    }
}

void CFloatTipUI::bindTo(Node* node, CUILayer* anchor)
{
    CUILayer* uiRoot = D_UI::Instance()->getRootLayer();
    if (!node || !anchor || !uiRoot || !_load())
        return;

    Node* bubble = getRootNode();
    // The bubble may still hang there from an earlier hint, and a node must leave its parent
    // before it is added again.
    bubble->removeFromParent();
    uiRoot->addChild(bubble, kZOrder);
    bubble->setPosition(uiRoot->convertToNodeSpace(anchor->convertToWorldSpaceAR({})));
    _pullInFromRightEdge(*uiRoot);

    if (const Node* arrow = _showArrow(worldPosition(*node) - worldPosition(*anchor)))
    {
        // Measured only now, because _showArrow may have moved the arrow to the frame's edge.
        // Moving the whole bubble by this gap brings the arrow's anchor point onto the node.
        const Point toTarget = worldPosition(*node) - arrow->convertToWorldSpaceAR({});
        bubble->setPosition(uiRoot->convertToNodeSpace(worldPosition(*bubble) + toTarget));
    }
    engine::TouchDispatcher::shared().addDelegate(&m_touchCatcher, kTouchPriority, /*swallows*/ true);
}

void CFloatTipUI::_pullInFromRightEdge(const CUILayer& uiRoot) const
{
    const Node* frame = members().find("m_spFrame");
    if (!frame)
        return;
    const Point topRight(frame->getContentSize().width, frame->getContentSize().height);
    // A frame whose right edge is at 1000 in a root 960 wide has an excess of 40, and the bubble
    // moves left by that much.
    const float excess =
        uiRoot.convertToNodeSpace(frame->convertToWorldSpace(topRight)).x - uiRoot.getContentSize().width;
    if (excess > 0)
        getRootNode()->setPositionX(getRootNode()->getPositionX() - excess);
}

Node* CFloatTipUI::_showArrow(const Point& direction) const
{
    const Arrow chosen = arrowTowards(direction);
    // The loop goes over all eight numbers, so the arrow of the previous hint is hidden as well as
    // those that are never chosen.
    for (int number = 1; number <= kArrowCount; ++number)
        member(numbered("m_pImgArrow_", number)).setVisible(number == chosen);

    Node* arrow = members().find(numbered("m_pImgArrow_", chosen));
    const Node* frame = members().find("m_spFrame");
    if (arrow && frame && chosen != kDownRight)
    {
        // The frame's height changes with the text, so the arrow follows its edge: with a frame 80
        // high, kDownLeft sits 40 below the frame's position and the upward arrows 40 above.
        const float halfHeight = frame->getContentSize().height / 2;
        arrow->setPositionY(frame->getPositionY() + (chosen == kDownLeft ? -halfHeight : halfHeight));
    }
    return arrow;
}

void CFloatTipUI::remove()
{
    // A game reload also calls this, possibly before a hint has loaded the layout.
    if (getRootNode())
        getRootNode()->removeFromParent();
    engine::TouchDispatcher::shared().removeDelegate(&m_touchCatcher);
    CContinualRunner::UnRegisterRunner(this);
}

void CFloatTipUI::onContinualRun()
{
    const std::uint32_t second = SSTimer::getTimeCountSEC();
    // The exchange stores the new second and compares the old one, so several runs within one
    // second format the text once. m_textInfo keeps the unformatted text for this.
    if (std::exchange(m_lastSecond, second) != second)
        m_textInfo.applyTo(members().find<engine::LabelBMFont>("m_pTextInfo"),
                           FormatStringBySourceID(m_textInfo.m_sText).c_str());
}
