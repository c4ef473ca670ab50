// Routes the callbacks of a layout's timelines, "name" or "name:a,b", to functions registered by name.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "core/SSString.h"

#include <map>

class CCBSelectorResolverProxy : public engine::Object, public engine::TimelineCallbackResolver
{
public:
    using Function = std::function<void(const std::vector<SSString>& arguments)>;

    // Each callback of a run of a timeline takes a slot; every run starts with all of them free. Mended: slots handed
    // out once for each read of a layout left every callback past the 21st of all its timelines silent for good:
    // nine of the thirty steps of the steward's talk would never type their text.
    static constexpr size_t kSlotCount = 21;

    // Replaces a function of the same name.
    void registerFunc(const SSString& name, const Function& function) { m_functions[name] = function; }
    // Frees the slots. The callbacks handed out keep working.
    void clear() { m_slotsTaken = 0; }
    // Also forgets the functions.
    void reset();

    void onTimelineRunStarts() override { clear(); }
    Callback resolveTimelineCallback(const std::string& selector) override;

private:
    void call(const SSString& name, const std::vector<SSString>& arguments) const;

    size_t m_slotsTaken = 0;
    std::map<SSString, Function> m_functions;
};
