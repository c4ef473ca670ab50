// Small operations on nodes that may be missing, and on whole node trees.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class Label;
class Node;
class Object;
} // namespace engine
class CUIButton;
class UIMembers;

// A node with this tag keeps its opacity, with all below it, when the tree around it fades.
inline constexpr int kNoFadeTag = static_cast<int>(0xbaadfade);

void safeVisible(engine::Node* node, bool visible);
// A null label leaves the text as it is.
void saveString(std::string& text, const engine::Label* label);
// A dialog's close button by its name; null, and said so on the log, when the layout has no such button.
CUIButton* closeButtonOrSay(const UIMembers& members, std::string_view name);

// Calls `visit` on the node and its descendants, parents first. Where it answers false, the children are left out.
void walkTree(engine::Node* node, const std::function<bool(engine::Node&)>& visit);

// Draw the pictures and texts of a tree grey, or in colour again. What is invisible at the time is left alone.
void CUIWalkForGray(engine::Node* node);
void CUIWalkCancelGray(engine::Node* node);

// Fade the visible nodes of a tree from nothing to their own opacity, or from there to nothing. Fading out stops
// their other actions and hides particle emitters.
void applyFadeInTraverse(engine::Node* node, float duration);
void applyFadeOutTraverse(engine::Node* node, float duration);

// Pause and resume the actions of a tree, but not its timers. An object that is no node is ignored.
namespace AnimUtil
{
void pauseAnim(engine::Object* object);
void resumeAnim(engine::Object* object);
} // namespace AnimUtil
