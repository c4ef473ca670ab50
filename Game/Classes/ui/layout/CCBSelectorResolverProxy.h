// Routes the callbacks of a layout's timelines, "name" or "name:a,b", to functions registered by name.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "core/SSString.h"

#include <map>

class CCBSelectorResolverProxy : public engine::Object, public engine::TimelineCallbackResolver
{
public:
    using Function = std::function<void(const std::vector<SSString>& arguments)>;

    // Each callback of each run of a timeline takes a slot, until clear() frees them all.
    static constexpr size_t kSlotCount = 21;

    // Replaces a function of the same name.
    void registerFunc(const SSString& name, const Function& function) { m_functions[name] = function; }
    void clear() { m_slots.clear(); }
    // Also forgets the functions.
    void reset();

    Callback resolveTimelineCallback(const std::string& selector) override;
    void callback(size_t slot) const;

private:
    struct Slot
    {
        SSString name;
        std::vector<SSString> arguments;
    };

    std::vector<Slot> m_slots;
    std::map<SSString, Function> m_functions;
};
