// The state of hero recruiting: free recruits, the cool-down until the next, and the prices. It counts the cool-down
// down by the second. A new login does not reset it; the server sends the state again.
#pragma once

#include "core/DelayCaller.h"
#include "player/DataManager.h"

struct RecruitInfo
{
    float coolDownAtReply = 0; // Seconds.
    float coolDownLeft = 0;
    int freeMax = 0;
    int freeLeft = 0;
    int priceOfOne = 0; // Gems.
    int priceOfTen = 0;
};

class RecruitDataManager : public DataManager<RecruitDataManager>
{
public:
    using Callback = std::function<void(const RecruitInfo* info)>;

    void init();

    const RecruitInfo* getRecruitInfo() const { return &m_info; }

    // An owner's first callback stays until it is unregistered.
    void registerListener(const void* owner, Callback callback) { m_listeners.add(owner, std::move(callback)); }
    void unregisterListener(const void* owner) { m_listeners.remove(owner); }

private:
    void onRespSlotMachineInfo(const MessageReader& msg);
    void onRespFreeSlotSuccess(const MessageReader& msg);

    void _startCoolDown(int seconds);
    void onCoolTimeChanged();
    void _onRecruitInfoChanged();

    RecruitInfo m_info;
    CallbackList<const RecruitInfo*> m_listeners{CallbackOrder::ByOwner};
    DelayCallerPtr m_timer;
};
