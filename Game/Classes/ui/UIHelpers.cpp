/*
 * Helpers for single nodes that may be null, and for whole trees. Greying, fading and pausing all
 * go through walkTree with a visitor of their own, whose answer decides whether the walk goes on
 * below a node. Each of them therefore accepts a null root and does nothing.
 */
#include "ui/UIHelpers.h"

#include "Engine/actions/ActionManager.h"
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/Log.h"
#include "ui/ShaderMgr.h"
#include "ui/actions/UIFade.h"
#include "ui/layout/UIMembers.h"
#include "ui/widgets/CUIButton.h"

#include <utility>

using engine::Node;

namespace
{

void setTreeGray(Node* root, bool gray)
{
    const ShaderMgr& shaders = *ShaderMgr::singleton();
    walkTree(root, [&](Node& node) {
        // Cuts off the whole branch. A node that is hidden while the tree turns grey and shown
        // later is still in colour, and one that is hidden during the cancelling stays grey.
        if (!node.isVisible())
            return false;
        if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(&node))
        {
            shaders.setGray(batch, gray);
            return false; // Its sprites are drawn with its program.
        }
        // A nine-slice picture is drawn through its inner batch node, so that is where the program
        // goes.
        if (const auto* nineSlice = dynamic_cast<engine::Scale9Sprite*>(&node))
            shaders.setGray(nineSlice->getBatchNode(), gray);
        // The cast gives null for a node that is no sprite, which setGray ignores.
        shaders.setGray(dynamic_cast<engine::Sprite*>(&node), gray);
        return true;
    });
}

bool takesPartInFades(const Node& node)
{
    return node.isVisible() && node.getTag() != kNoFadeTag;
}

// The operation is a member function pointer, so that pausing and resuming share one walk. Unlike
// greying and fading, it goes through invisible nodes too.
void forEachNodeUnder(engine::Object* object, void (engine::ActionManager::*operation)(const Node*))
{
    walkTree(dynamic_cast<Node*>(object), [operation](Node& node) {
        (engine::ActionManager::shared().*operation)(&node);
        return true;
    });
}

} // namespace

void safeVisible(Node* node, bool visible)
{
    // A model without a member it is shown with is shown so for every unit of its kind: the first is named.
    static bool named = false;
    if (node)
        node->setVisible(visible);
    else if (!std::exchange(named, true))
        LOG_INFO("safeVisible ,pNode is NULL");
}

void saveString(std::string& text, const engine::Label* label)
{
    if (label)
        text = label->getString();
    else
        LOG_INFO("saveString pLBMFont is NULL");
}

CUIButton* closeButtonOrSay(const UIMembers& members, std::string_view name)
{
    auto* button = members.find<CUIButton>(name);
    if (!button)
        LOG_WARNING("m_pBtnClose is nil value, binded call back function failed");
    return button;
}

void walkTree(Node* node, const std::function<bool(Node&)>& visit)
{
    if (!node || !visit(*node))
        return;
    for (Node* child : Node::Children(node->getChildren()))
        walkTree(child, visit);
}

void CUIWalkForGray(Node* node)
{
    setTreeGray(node, true);
}

void CUIWalkCancelGray(Node* node)
{
    setTreeGray(node, false);
}

void applyFadeInTraverse(Node* root, float duration)
{
    walkTree(root, [duration](Node& node) {
        if (!takesPartInFades(node))
            return false;
        // The target is the opacity at the time of the call. A node that stands at 120 halfway
        // through another fade would come back only to 120.
        if (const auto* tint = dynamic_cast<engine::Tintable*>(&node))
            node.runAction(UIFadeInTo::create(duration, tint->getOpacity()));
        return true;
    });
}

void applyFadeOutTraverse(Node* root, float duration)
{
    walkTree(root, [duration](Node& node) {
        if (!takesPartInFades(node))
            return false;
        const auto* tint = dynamic_cast<engine::Tintable*>(&node);
        // An emitter that has no opacity to fade is hidden at once, and its children with it.
        if (!tint && dynamic_cast<engine::ParticleSystemQuad*>(&node))
        {
            node.setVisible(false);
            return false;
        }
        // A node that is already at 0 keeps its running actions, but its children are still
        // visited.
        if (tint && tint->getOpacity() != 0)
        {
            node.stopAllActions();
            node.runAction(UIFadeOut::create(duration));
        }
        return true;
    });
}

void AnimUtil::pauseAnim(engine::Object* object)
{
    forEachNodeUnder(object, &engine::ActionManager::pauseTarget);
}

void AnimUtil::resumeAnim(engine::Object* object)
{
    forEachNodeUnder(object, &engine::ActionManager::resumeTarget);
}
