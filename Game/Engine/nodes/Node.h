// An element of the scene tree: a transform, children that it retains, and its own actions and timers. A node works
// straight after construction; init() is there for subclasses. Rotations are clockwise degrees, and y points up.
#pragma once

#include "Engine/base/AffineTransform.h"
#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Action;
class ActionManager;
class Sprite;
class SpriteBatchNode;
class Tintable;

class Node : public Object
{
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<Ref<Node>>;

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }

    // How many nodes exist; leak tests compare it before and after.
    static int liveCount();
    // How many of them a layout made: the layout reader holds what the layouts of a scene keep together to a bound.
    static int laidOutCount();
    void countAsLaidOut();

    // Placement
    virtual void setPosition(const Point& position);
    virtual const Point& getPosition() const { return m_position; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // setScale and setRotation store both axes themselves; they do not call the per-axis setters.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    virtual float getScale() const { return m_scaleX; }
    virtual float getScaleX() const { return m_scaleX; }
    virtual float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);
    virtual float getRotation() const { return m_rotationX; }
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }

    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    // The anchor is a fraction of the content size. Scale and rotation turn about it, and it is what the position
    // places, unless it is ignored for that: then the position places the lower left corner.
    virtual void setAnchorPoint(const Point& anchor);
    virtual const Point& getAnchorPoint() const { return m_anchorPoint; }
    const Point& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return m_contentSize; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }
    // Whether this node and all of its ancestors are visible.
    bool isVisibleInTree() const;
    // A layer that claims every touch that reaches it while it is visible, so that nothing behind it can be touched
    // or typed into.
    virtual bool claimsEveryTouch() const { return false; }

    // Identity
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // The member name that its layout gave it, by which scripts find it.
    void setMemberName(const std::string& name) { m_memberName = name; }
    const std::string& getMemberName() const { return m_memberName; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Object* object) { m_userObject = object; }
    Object* getUserObject() const { return m_userObject; }

    // Tree. The shorter forms of addChild and removeChild end in the longest. A null child, or one that already has a
    // parent, is refused.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child);
    virtual void removeChild(Node* child, bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // In one pass, in the order of the list: each child exits, is cleaned up and loses its parent, as removeChild
    // would do to them one by one: each finds at its exit the siblings still to leave, and none of those that left.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // The same for some of the children, in the order given. Those that are not children are passed over.
    void removeChildren(std::span<const Ref<Node>> children, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    virtual void setParent(Node* parent);
    virtual Node* getParent() const { return m_parent; }
    // What a node is, asked as children are added and tints cascade: cheaper than a dynamic_cast, which walks the
    // whole of a deep class hierarchy. Null when the node is none of these.
    virtual Tintable* asTintable();
    virtual const Sprite* asSprite() const { return nullptr; }
    virtual const SpriteBatchNode* asSpriteBatch() const { return nullptr; }
    // In drawing order: by z, then by arrival. Walk a copy if the walk can add or remove children.
    const Children& getChildren() const;
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    Node* getChildByTag(int tag) const;

    // Children with a negative z are drawn before their parent. A reordered child arrives anew among its equals.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    virtual void reorderChild(Node* child, int zOrder);

    // Life in the scene
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing. visit() pushes the transform and calls visitContent(); draw() paints in the node's own space.
    virtual void visit();
    virtual void draw() {}

    // Spaces. These use the stored scale and size, never the virtual getters.
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    // Applied after the node's own transform.
    void setAdditionalTransform(const AffineTransform& transform);
    // What a camera sees of the node's plane, turned about the anchor before the node's own transform: a camera that
    // orbits the node leaves it here (act::orbitCamera). The identity removes it.
    void setCameraTransform(const AffineTransform& view);
    const AffineTransform& getCameraTransform() const { return m_cameraTransform; }
    // In the parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    bool containsWorldPoint(const Point& worldPoint) const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, measured from the anchor and not from the lower left corner.
    Point convertToWorldSpaceAR(const Point& nodePoint) const;

    // Actions and timers wait while the node is outside the scene, and end with it: they do not keep it alive.
    Action* runAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;
    // The director's, unless another was set. Changing it stops the node's actions.
    virtual void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const;

    // Called every frame after scheduleUpdate(); lower priorities come first.
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    // A timer is known by its name: scheduling a name again only changes its interval and callback. The callback gets
    // the seconds since it last ran; an interval of 0 means every frame.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    // Ends the per-frame update as well.
    void unscheduleAll();

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    // Children behind, draw(), children in front, with the node's transform already in place.
    virtual void visitContent();
    // The index into getChildren(), from `index` on, of the next child that visitContent() is to visit: one that it
    // passes over would draw nothing that shows. It is asked before the child is touched.
    virtual std::size_t nextInSight(std::size_t index) const { return index; }
    // Whether a child came, left, was reordered or moved, or changed its picture or its own children, since the flag
    // was last cleared.
    bool childrenChanged() const { return m_childrenChanged; }
    void clearChildrenChanged() { m_childrenChanged = false; }
    // Marks the transform for composing again, and tells the parent.
    void transformChanged();
    // Tells the parent that what this node draws may have moved.
    void changedInParent() const;
    // The node's transform as it would be with another position and scale.
    AffineTransform composeTransform(Point position, float scaleX, float scaleY) const;

    Point m_position;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationX = 0;
    float m_rotationY = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    Point m_anchorPoint;
    Point m_anchorPointInPoints;
    Size m_contentSize;
    Node* m_parent = nullptr;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_laidOut = false;
    // The cache of nodeToParentTransform(); every setter marks it dirty, even for an equal value.
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

private:
    void placeLastAmongEquals(Node& child, int zOrder);
    void childrenListChanged();
    void detach(Node& child, bool cleanup);
    // Of a child already out of the list.
    void letGo(Node& child, bool cleanup);
    void leaveInTurn(const Children& leaving, bool cleanup);
    void closeChildHoles() const;
    void updateAnchorPointInPoints();

    mutable Children m_children;
    // Slots of m_children emptied by children that left in a pass, not yet closed up.
    mutable std::size_t m_childHoles = 0;
    // Counts every change to where the children stand in m_children.
    mutable std::uint64_t m_childrenEdits = 0;
    // The child that a pass is letting go of now.
    const Node* m_leavingChild = nullptr;
    mutable bool m_childrenUnsorted = false;
    bool m_childrenChanged = true;
    bool m_hasAdditionalTransform = false;
    AffineTransform m_additionalTransform;
    AffineTransform m_cameraTransform;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    std::string m_memberName;
    void* m_userData = nullptr;
    Ref<Object> m_userObject;
    Ref<ActionManager> m_actionManager;
};

} // namespace engine
