/*
 * Keeps the tree of nodes: who is whose child, how each is placed, when it enters, exits and
 * draws, and which actions and timers the managers run for it. Work is put off until it is needed.
 * Setters mark the transform dirty and flag the parent, and nodeToParentTransform() composes it at
 * the next read. Likewise the child list may stand unsorted or with empty slots until
 * getChildren() puts it right, so code that reads m_children directly must close the slots first
 * or allow for null entries.
 */
#include "Engine/nodes/Node.h"

#include "Engine/actions/ActionManager.h"
#include "Engine/base/Log.h"
#include "Engine/base/Scheduler.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/Tintable.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine
{
namespace
{

int g_liveNodes = 0;
int g_laidOutNodes = 0;
std::uint64_t g_arrivals = 0;

// A node's timers must not keep it alive: its destructor ends them.
Scheduler::Target asTarget(Node& node)
{
    Scheduler::Target target(&node);
    // Timers made outside the scene start paused; onEnter() resumes them.
    target.paused = !node.isRunning();
    target.retained = false;
    return target;
}

// Calls `visit` for those of the present children that have not left by the time it is their turn.
template <class Visit>
void forEachChild(const Node& parent, Visit visit)
{
    // The loop walks a copy, whose references keep each child alive even if an earlier callback
    // takes it out of the tree.
    for (Node* child : Node::Children(parent.getChildren()))
    {
        if (child->getParent() == &parent)
            visit(*child);
    }
}

} // namespace

Node::Node()
{
    ++g_liveNodes;
}

Node::~Node()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children)
    {
        // A child can outlive this node through another reference, so its raw parent pointer is
        // cleared. One that has another parent by now is left alone.
        if (child && child->m_parent == this)
            child->setParent(nullptr);
    }
    --g_liveNodes;
    g_laidOutNodes -= m_laidOut ? 1 : 0;
}

// A tintable node outside the engine's own mixin answers here.
Tintable* Node::asTintable()
{
    return dynamic_cast<Tintable*>(this);
}

int Node::liveCount()
{
    return g_liveNodes;
}

int Node::laidOutCount()
{
    return g_laidOutNodes;
}

void Node::countAsLaidOut()
{
    // Only the first call counts; the destructor subtracts one at most, so the total stays
    // balanced.
    g_laidOutNodes += std::exchange(m_laidOut, true) ? 0 : 1;
}

void Node::transformChanged()
{
    m_transformDirty = true;
    changedInParent();
}

void Node::changedInParent() const
{
    if (m_parent)
        m_parent->m_childrenChanged = true;
}

void Node::setParent(Node* parent)
{
    // Called on both sides of the change: the first call flags the parent being left, the second
    // the new one.
    changedInParent();
    m_parent = parent;
    changedInParent();
}

void Node::setPosition(const Point& position)
{
    m_position = position;
    transformChanged();
}

void Node::setScale(float scale)
{
    m_scaleX = m_scaleY = scale;
    transformChanged();
}

void Node::setScaleX(float scale)
{
    m_scaleX = scale;
    transformChanged();
}

void Node::setScaleY(float scale)
{
    m_scaleY = scale;
    transformChanged();
}

void Node::setRotation(float degrees)
{
    m_rotationX = m_rotationY = degrees;
    transformChanged();
}

void Node::setRotationX(float degrees)
{
    m_rotationX = degrees;
    transformChanged();
}

void Node::setRotationY(float degrees)
{
    m_rotationY = degrees;
    transformChanged();
}

void Node::setSkewX(float degrees)
{
    m_skewX = degrees;
    transformChanged();
}

void Node::setSkewY(float degrees)
{
    m_skewY = degrees;
    transformChanged();
}

void Node::setAnchorPoint(const Point& anchor)
{
    m_anchorPoint = anchor;
    updateAnchorPointInPoints();
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchorPointForPosition = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
    updateAnchorPointInPoints();
}

void Node::updateAnchorPointInPoints()
{
    // Kept in step with both factors: a size of 200 by 100 with an anchor of (0.5, 0.5) gives
    // (100, 50).
    m_anchorPointInPoints = {m_contentSize.width * m_anchorPoint.x, m_contentSize.height * m_anchorPoint.y};
    transformChanged();
}

bool Node::isVisibleInTree() const
{
    return isVisible() && (!m_parent || m_parent->isVisibleInTree());
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    if (child->m_parent || child == this)
    {
        logError("A node that already has a parent cannot be added to another");
        return;
    }

    closeChildHoles();
    // An empty slot at the end would make back() null, hence the closing first. The newcomer gets
    // the highest arrival number, so the order holds unless its z is below that of the last child:
    // z 5 after z 3 needs no sort, z 1 after z 3 does.
    m_childrenUnsorted |= !m_children.empty() && m_children.back()->m_zOrder > zOrder;
    childrenListChanged();
    placeLastAmongEquals(*child, zOrder);
    m_children.emplace_back(child);
    child->m_tag = tag;
    child->setParent(this);
    // The temporary reference keeps the child alive should its own onEnter() remove it.
    if (m_running)
        Ref(child)->onEnter();
}

void Node::removeChild(Node* child)
{
    removeChild(child, true);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child)
        detach(*child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // A copy, because the pass empties slots of the real list as it goes; its references also keep
    // each child alive through its callbacks.
    leaveInTurn(Children(getChildren()), cleanup);
}

void Node::removeChildren(std::span<const Ref<Node>> children, bool cleanup)
{
    leaveInTurn(Children(children.begin(), children.end()), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::detach(Node& child, bool cleanup)
{
    // The one leaving now in a pass often removes itself again as it exits: its slot is empty already.
    if (&child == m_leavingChild)
        return;
    const auto place = std::find(m_children.begin(), m_children.end(), &child);
    if (place == m_children.end())
        return;

    // Out of the list first, so that a child which removes itself again while it exits finds nothing to do.
    const Ref<Node> leaving = std::move(*place);
    // From here on only the local reference is sure to keep the child alive while its callbacks
    // run.
    m_children.erase(place);
    childrenListChanged();
    letGo(child, cleanup);
}

void Node::letGo(Node& child, bool cleanup)
{
    if (child.m_parent && child.m_parent != this)
        return; // It cut its own link and has been adopted since.

    // One that cut its link has exited already.
    if (child.m_parent == this && (m_running || child.m_running))
        child.onExit();
    if (cleanup)
        child.cleanup();
    // Asked again, since onExit() or cleanup() may have given the child another parent, which it
    // must keep.
    if (child.m_parent == this)
        child.setParent(nullptr);
}

void Node::leaveInTurn(const Children& leaving, bool cleanup)
{
    // Each stays listed until its turn, when its slot is emptied; the empty slots are closed up together when the list
    // is next read, so that the pass moves each remaining child once. Children usually leave in the order of the list,
    // so the next one is sought a few slots past the last; the others are looked up in a map of the slots, made again
    // only when a callback has changed the list.
    constexpr std::size_t kNearby = 8;
    std::unordered_map<const Node*, std::size_t> slots;
    std::optional<std::uint64_t> mapped;
    std::optional<std::uint64_t> walked;
    std::size_t next = 0;
    const Node* const outer = m_leavingChild;
    for (const Ref<Node>& child : leaving)
    {
        if (!child)
            continue;
        // The edit count tells whether slot numbers still hold. If a callback calls getChildren(),
        // the slot just emptied is closed up and the count rises, so the search starts again from
        // the front and the map is rebuilt when next needed.
        if (walked != m_childrenEdits)
            next = 0;
        std::optional<std::size_t> slot;
        // With next at 4 and a long list, slots 4 to 11 are compared before the map is consulted.
        for (std::size_t index = next; index < std::min(next + kNearby, m_children.size()) && !slot; ++index)
        {
            if (m_children[index] == child)
                slot = index;
        }
        if (!slot)
        {
            if (mapped != m_childrenEdits)
            {
                slots.clear();
                for (std::size_t index = 0; index < m_children.size(); ++index)
                {
                    if (m_children[index])
                        slots.emplace(m_children[index].get(), index);
                }
                mapped = m_childrenEdits;
            }
            const auto found = slots.find(child.get());
            // Not a child, listed twice, or taken out by a callback before its turn, when it left.
            if (found == slots.end() || !m_children[found->second])
                continue;
            slot = found->second;
        }
        m_children[*slot].reset();
        next = *slot + 1;
        ++m_childHoles;
        // Must be read before childrenListChanged() raises the count, or a map that is still good
        // would look out of date.
        const bool wasMapped = mapped == m_childrenEdits;
        childrenListChanged();
        // An emptied slot moves none of the others.
        walked = m_childrenEdits;
        if (wasMapped)
            mapped = m_childrenEdits;
        m_leavingChild = child.get();
        letGo(*child, cleanup);
    }
    // Put back and not set to null, because this pass may itself have been started by a callback
    // from an outer pass over the same node.
    m_leavingChild = outer;
    closeChildHoles();
}

void Node::closeChildHoles() const
{
    // Returns at once when no slot is empty. Otherwise the later children move down, so the edit
    // count must rise: A, empty, C becomes A, C, and C goes from slot 2 to slot 1.
    if (std::exchange(m_childHoles, 0) == 0)
        return;
    std::erase_if(m_children, [](const Ref<Node>& child) { return !child; });
    ++m_childrenEdits;
}

const Node::Children& Node::getChildren() const
{
    closeChildHoles();
    // std::sort does not keep equals in order, so the arrival number settles ties: two children of
    // z 0 with arrivals 7 and 9 are drawn in that order. The reference returned is to the live
    // list, which later changes alter.
    if (std::exchange(m_childrenUnsorted, false))
    {
        ++m_childrenEdits;
        std::sort(m_children.begin(), m_children.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
            return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
        });
    }
    return m_children;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : getChildren())
    {
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child)
        return;
    placeLastAmongEquals(*child, zOrder);
    // Sorting waits for the next getChildren(), so many reorderings in a row cost one sort.
    m_childrenUnsorted = true;
    childrenListChanged();
}

void Node::childrenListChanged()
{
    // Three signals: the count makes remembered slot numbers void, the flag marks this node's own
    // list, and the last call flags the parent. Ancestors further up are not told.
    ++m_childrenEdits;
    m_childrenChanged = true;
    changedInParent();
}

void Node::placeLastAmongEquals(Node& child, int zOrder)
{
    child.m_zOrder = zOrder;
    // One counter serves all nodes, so the new number is above that of each sibling, whichever
    // parent they came from.
    child.m_arrival = ++g_arrivals;
}

void Node::onEnter()
{
    // Set before the children enter: a child added by one of their callbacks is then entered by
    // addChild(), and the copy being walked does not hold it, so it does not enter twice here.
    m_running = true;
    resumeSchedulerAndActions();
    forEachChild(*this, [this](Node& child) {
        // A child's onEnter() may take this node out of the scene again; the children after it
        // must then stay out too.
        if (m_running)
            child.onEnter();
    });
}

void Node::onExit()
{
    // Cleared first, so that a child added while the others exit is not entered.
    m_running = false;
    pauseSchedulerAndActions();
    forEachChild(*this, [](Node& child) { child.onExit(); });
}

void Node::cleanup()
{
    // An action may hold the last reference to its node.
    const Ref self(this);
    stopAllActions();
    unscheduleAll();
    // The list is copied as it stands, so empty slots can turn up. A listed child whose parent is
    // null has cut its own link and is still cleaned up here; one that belongs to another parent
    // is not.
    for (Node* child : Children(m_children))
    {
        if (child && (!child->m_parent || child->m_parent == this))
            child->cleanup();
    }
}

void Node::visit()
{
    if (!m_visible)
        return;
    Renderer& renderer = Renderer::shared();
    renderer.pushTransform(nodeToParentTransform());
    visitContent();
    renderer.popTransform();
}

void Node::visitContent()
{
    // By index: a node may change the list while it is being drawn.
    // A child that cut its link to this node is left out, as it is when entering and exiting.
    const Children& children = getChildren();
    const auto visitChild = [this](Node& child) {
        if (child.m_parent == this)
            child.visit();
    };
    // One index runs through both loops. Children of z -1, 0 and 2 give: the first child, draw(),
    // then the other two. The size is read anew at each step, because the reference follows the
    // live list.
    std::size_t index = nextInSight(0);
    for (; index < children.size() && children[index]->m_zOrder < 0; index = nextInSight(index + 1))
        visitChild(*children[index]);
    draw();
    for (; index < children.size(); index = nextInSight(index + 1))
        visitChild(*children[index]);
}

AffineTransform Node::nodeToParentTransform() const
{
    // The flag is cleared as the result is stored, so repeated reads cost a copy until a setter
    // calls transformChanged().
    if (std::exchange(m_transformDirty, false))
        m_transform = composeTransform(m_position, m_scaleX, m_scaleY);
    return m_transform;
}

AffineTransform Node::composeTransform(Point position, float scaleX, float scaleY) const
{
    // A point is skewed first, then scaled, then rotated; the skew is put in front although it is
    // worked out last.
    AffineTransform transform = AffineTransform::scaling(scaleX, scaleY);
    if (m_rotationX != 0 || m_rotationY != 0)
    {
        // Negated because the stored degrees run clockwise while sine and cosine turn the other
        // way with y up: at 90 degrees the node's x axis points straight down.
        const float x = -toRadians(m_rotationX);
        const float y = -toRadians(m_rotationY);
        transform = transform.then({std::cos(y), std::sin(y), -std::sin(x), std::cos(x), 0, 0});
    }
    if (m_skewX != 0 || m_skewY != 0)
    {
        const AffineTransform skew{1, std::tan(toRadians(m_skewY)), std::tan(toRadians(m_skewX)), 1, 0, 0};
        transform = skew.then(transform);
    }

    if (m_ignoreAnchorPointForPosition)
        position += m_anchorPointInPoints;
    // Chosen so that the anchor lands on the position. With the anchor at (50, 25), scale 2 and
    // position (200, 100), the scaled anchor is (100, 50), so the origin becomes (100, 50). If the
    // anchor is ignored, (50, 25) is added to the position first and the origin is (150, 75); at
    // scale 1 it would be the position itself.
    const Point origin = position - transform.apply(m_anchorPointInPoints);
    transform.tx = origin.x;
    transform.ty = origin.y;
    if (m_cameraTransform != AffineTransform())
    {
        const AffineTransform aboutAnchor = AffineTransform::translation(-m_anchorPointInPoints)
                                                .then(m_cameraTransform)
                                                .then(AffineTransform::translation(m_anchorPointInPoints));
        transform = aboutAnchor.then(transform);
    }
    return m_hasAdditionalTransform ? transform.then(m_additionalTransform) : transform;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform transform = nodeToParentTransform();
    // Each ancestor's transform is applied after those below it, so the walk must go from the node
    // up to the root.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        transform = transform.then(ancestor->nodeToParentTransform());
    return transform;
}

void Node::setAdditionalTransform(const AffineTransform& transform)
{
    m_additionalTransform = transform;
    m_hasAdditionalTransform = true;
    transformChanged();
}

void Node::setCameraTransform(const AffineTransform& view)
{
    m_cameraTransform = view;
    transformChanged();
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().apply(Rect(Point(), m_contentSize));
}

Rect Node::worldBoundingBox() const
{
    return nodeToWorldTransform().apply(Rect(Point(), m_contentSize));
}

bool Node::containsWorldPoint(const Point& worldPoint) const
{
    // Tested in the node's own space, so a turned node is hit by its real outline and not by an
    // upright box around it.
    return Rect(Point(), m_contentSize).contains(convertToNodeSpace(worldPoint));
}

Point Node::convertToNodeSpace(const Point& worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const
{
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Action* Node::runAction(Action* action)
{
    // Outside the scene the action is added paused and waits for onEnter().
    getActionManager()->addAction(action, this, /*paused*/ !m_running);
    return action;
}

void Node::stopActionByTag(int tag)
{
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActions()
{
    getActionManager()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const
{
    return getActionManager()->getActionByTag(tag, this);
}

int Node::numberOfRunningActions() const
{
    return getActionManager()->numberOfRunningActionsInTarget(this);
}

void Node::setActionManager(ActionManager* manager)
{
    // Compared with the manager in use, so naming the shared one when none was set changes
    // nothing. The actions are stopped before the switch, because stopAllActions() must still
    // reach the old manager. Null goes back to the shared one.
    if (manager == getActionManager())
        return;
    stopAllActions();
    m_actionManager = manager;
}

ActionManager* Node::getActionManager() const
{
    return m_actionManager ? m_actionManager.get() : &ActionManager::shared();
}

void Node::scheduleUpdate(int priority)
{
    // The callback holds a bare pointer to this node; the unscheduleAll() in the destructor ends
    // it in time.
    Scheduler::shared().scheduleUpdate(asTarget(*this), priority, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate()
{
    Scheduler::shared().unscheduleUpdate(this);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback)
{
    Scheduler::shared().schedule(asTarget(*this), name, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    Scheduler::shared().scheduleOnce(asTarget(*this), name, delay, std::move(callback));
}

void Node::unschedule(std::string_view name)
{
    Scheduler::shared().unschedule(this, name);
}

bool Node::isScheduled(std::string_view name) const
{
    return Scheduler::shared().isScheduled(this, name);
}

void Node::unscheduleAll()
{
    Scheduler::shared().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions()
{
    // Timers and actions are paused by separate managers, so both must be told, here and when
    // resuming.
    Scheduler::shared().pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    Scheduler::shared().resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

} // namespace engine
