#include "ui/layout/CCBSelectorResolverProxy.h"

#include "core/Log.h"

void CCBSelectorResolverProxy::reset()
{
    clear();
    m_functions.clear();
}

CCBSelectorResolverProxy::Callback CCBSelectorResolverProxy::resolveTimelineCallback(const std::string& selector)
{
    if (m_slots.size() >= kSlotCount)
    {
        LOG_WARNING("insufficent ResolveCCBCCCallFuncs");
        return nullptr;
    }

    const size_t colon = selector.find(':');
    Slot& slot = m_slots.emplace_back();
    slot.name = selector.substr(0, colon);
    if (colon != std::string::npos)
        SSString(selector.substr(colon + 1)).splitTo(slot.arguments, ',');

    return [self = engine::WeakRef(this), number = m_slots.size() - 1](engine::Node*) {
        if (self)
            self->callback(number);
    };
}

void CCBSelectorResolverProxy::callback(size_t slot) const
{
    if (slot >= m_slots.size())
        return;
    const auto found = m_functions.find(m_slots[slot].name);
    if (found == m_functions.end() || !found->second)
        return;
    // Copies, as the function may read the layout anew.
    const Function function = found->second;
    const std::vector<SSString> arguments = m_slots[slot].arguments;
    function(arguments);
}
