/*
 * Finds the nodes of a layout by name and sets their text, visibility or touch functions. The
 * helpers that take names look them up through find, which checks the class and reports a miss;
 * probe stays quiet. A missing name in a list is reported and the rest are still handled.
 */
#include "ui/layout/UIMembers.h"

#include "Engine/base/MissingContent.h"
#include "Engine/nodes/Control.h"
#include "core/Log.h"
#include "ui/widgets/CUILayer.h"

std::string numbered(std::string_view prefix, int number)
{
    return std::string(prefix) + std::to_string(number);
}

engine::Node* UIMembers::probe(std::string_view name) const
{
    // The map's std::less<> lets a string_view be looked up without building a string. A node that
    // has died gives null, just as an unknown name does.
    const auto found = m_nodes.find(name);
    return found != m_nodes.end() ? found->second.get() : nullptr;
}

void UIMembers::localise(Names labels) const
{
    for (const std::string_view name : labels)
        (*this)[name].localise();
}

void UIMembers::localiseIfKnown(Names labels) const
{
    for (const std::string_view name : labels)
        (*this)[name].localiseIfKnown();
}

void UIMembers::setVisible(Names names, bool visible) const
{
    for (const std::string_view name : names)
        (*this)[name].setVisible(visible);
}

Widget UIMembers::onTap(std::string_view button, const Action& action)
{
    return onTap(find<engine::Control>(button), action);
}

Widget UIMembers::onTap(engine::Control* button, const Action& action)
{
    m_buttons.bindEvent(button, action);
    return button;
}

// The layer holds this function and m_buttons knows nothing of it, so unbindAll does not take it
// off. The same goes for onTouchUp.
Widget UIMembers::onTouchDown(std::string_view layer, const Action& action) const
{
    auto* found = find<CUILayer>(layer);
    if (found)
        found->setTouchDownDelegate(action);
    return found;
}

Widget UIMembers::onTouchUp(std::string_view layer, const Action& action) const
{
    auto* found = find<CUILayer>(layer);
    if (found)
        found->setTouchUpDelegate(action);
    return found;
}

void UIMembers::reset(const std::string& layoutPath)
{
    m_layoutPath = layoutPath;
    m_nodes.clear();
}

void UIMembers::_reportMissing(std::string_view name) const
{
    // An empty path means that no layout is loaded, when every name would be a miss.
    if (m_layoutPath.empty())
        return;
    LOG_WARNING("%s has no member %s of the class asked for.", m_layoutPath.c_str(), std::string(name).c_str());
    engine::MissingContent::member(m_layoutPath, name);
}
