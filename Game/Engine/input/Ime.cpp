/*
 * Keeps the one delegate that holds text input and passes typed text to it. Attaching and
 * detaching need the delegates' consent and notify them after the shared pointer has changed.
 * Visibility is checked anew for each input, so a hidden delegate stays attached and receives
 * again once it can be seen.
 */
#include "Engine/input/Ime.h"

#include "Engine/nodes/Node.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

// Whether a layer in front of the node, or in front of any node that holds it, keeps every touch from it.
bool isCovered(const Node& node)
{
    for (const Node* held = &node; const Node* parent = held->getParent(); held = parent)
    {
        // Later children count as lying in front, so at each level only those after the node on
        // the path are tested.
        const Node::Children& siblings = parent->getChildren();
        const auto self = std::ranges::find(siblings, held, &Ref<Node>::get);
        if (self == siblings.end())
            continue;
        if (std::any_of(std::next(self), siblings.end(),
                        [](const Ref<Node>& front) { return front->isVisible() && front->claimsEveryTouch(); }))
            return true;
    }
    return false;
}

bool canBeSeen(const ImeDelegate& delegate)
{
    const auto* node = dynamic_cast<const Node*>(&delegate);
    // A delegate that is not a node has no place on the stage to test and counts as seen.
    return !node || (node->isRunning() && node->isVisibleInTree() && !isCovered(*node));
}

} // namespace

ImeDelegate::~ImeDelegate()
{
    ImeDispatcher& dispatcher = ImeDispatcher::shared();
    if (dispatcher.m_attached != this)
        return;
    // The pointer is cleared directly because the derived part is already destroyed here: its
    // canDetachWithIME and didDetachWithIME can no longer be reached.
    dispatcher.m_attached = nullptr;
    dispatcher.setKeyboardOpen(false);
}

bool ImeDelegate::attachWithIME()
{
    ImeDelegate*& attached = ImeDispatcher::shared().m_attached;
    if (attached == this)
        return true;
    if (!canAttachWithIME() || (attached && !attached->canDetachWithIME()))
        return false;

    // The new delegate is in place before the old one is told, so didDetachWithIME already finds
    // its successor attached.
    if (ImeDelegate* previous = std::exchange(attached, this))
        previous->didDetachWithIME();
    didAttachWithIME();
    return true;
}

bool ImeDelegate::detachWithIME()
{
    ImeDelegate*& attached = ImeDispatcher::shared().m_attached;
    if (attached != this || !canDetachWithIME())
        return false;
    attached = nullptr;
    didDetachWithIME();
    return true;
}

ImeDispatcher& ImeDispatcher::shared()
{
    static auto* dispatcher = new ImeDispatcher;
    return *dispatcher;
}

void ImeDispatcher::setKeyboardOpen(bool open)
{
    // Stored before the switch is called, and kept even when no switch is set.
    m_keyboardOpen = open;
    if (m_keyboardSwitch)
        m_keyboardSwitch(open);
}

void ImeDispatcher::setKeyboardSwitch(std::function<void(bool)> keyboardSwitch)
{
    m_keyboardSwitch = std::move(keyboardSwitch);
}

ImeDelegate* ImeDispatcher::getReceiver() const
{
    return m_attached && canBeSeen(*m_attached) ? m_attached : nullptr;
}

void ImeDispatcher::insertText(std::string_view text)
{
    if (ImeDelegate* receiver = getReceiver(); receiver && !text.empty())
        receiver->insertText(text);
}

void ImeDispatcher::deleteBackward()
{
    if (ImeDelegate* receiver = getReceiver())
        receiver->deleteBackward();
}

} // namespace engine
