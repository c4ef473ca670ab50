#include "ui/layout/CCBSelectorResolverProxy.h"

#include "core/Log.h"

void CCBSelectorResolverProxy::reset()
{
    clear();
    m_functions.clear();
}

CCBSelectorResolverProxy::Callback CCBSelectorResolverProxy::resolveTimelineCallback(const std::string& selector)
{
    if (m_slotsTaken >= kSlotCount)
    {
        LOG_WARNING("insufficent ResolveCCBCCCallFuncs");
        return nullptr;
    }
    ++m_slotsTaken;

    // Each callback holds its own name and arguments: the nested layouts of a tree share this proxy, and the run of
    // one frees the slots while the callbacks of another are still due.
    const size_t colon = selector.find(':');
    SSString name(selector.substr(0, colon));
    std::vector<SSString> arguments;
    if (colon != std::string::npos)
        SSString(selector.substr(colon + 1)).splitTo(arguments, ',');

    return [self = engine::WeakRef(this), name = std::move(name), arguments = std::move(arguments)](engine::Node*) {
        if (self)
            self->call(name, arguments);
    };
}

void CCBSelectorResolverProxy::call(const SSString& name, const std::vector<SSString>& arguments) const
{
    const auto found = m_functions.find(name);
    if (found == m_functions.end() || !found->second)
        return;
    // Copies, as the function may read the layout anew.
    const Function function = found->second;
    const std::vector<SSString> copied = arguments;
    function(copied);
}
