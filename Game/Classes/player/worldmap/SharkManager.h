// The elite copies of the world map, which heroes extort: the attempts left at each venue and today, and the cool-down
// of each hero who has been sent.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"

#include <set>

struct SharkInfo
{
    bool canExtort() const { return timesLeft > 0; }
    bool isExtorted() const { return false; }

    int venueId = 0;
    int buyCount = 0; // Extra attempts bought today.
    int timesLeft = 0;
};

struct ExtortHeroCD
{
    void setServerData(int seconds);
    // In seconds. It goes negative once the cool-down has run out.
    int getExtCDTime() const;

    int startTime = 0;
    int length = 0;
};

class SharkManager : public DataManager<SharkManager>, public ISystemEvent
{
public:
    using VenueCallback = std::function<void(const std::vector<int>& venueIds)>;

    void init();
    // The heroes' cool-downs, their listeners and the two counts stay.
    void onReload() override;

    const std::map<int, SharkInfo>& getSharkMap() const { return m_copies; }
    const SharkInfo* getSharkInfoByVenueID(int venueId) const;
    // The venues, those with the most valued shard first.
    const std::vector<int>& getSharkIDList() const { return m_venueIds; }
    // The server never marks a hero as busy, so this is empty.
    const std::set<int>& getSharkHeroList() const { return m_busyHeroes; }
    // The day's count of extortions as the server sends it, and the daily allowance.
    int getTotlTimes() const { return m_timesLeft; }
    int getMaxTimes() const { return m_maxTimes; }

    ExtortHeroCD getExtortHeroCD(int heroId) const;
    // A hero is in use until the server clears the cool-down, even when it has run out.
    int getUseHeroCount() const;
    int getUnuseHeroCount() const;

    void onRequestEliteInfo();

    // There is one such callback; it takes the whole frame.
    void onRegisterGetRewardCallback(std::function<void(const char*)> callback) { m_onReward = std::move(callback); }
    void onUnregisterGetRewardCallback() { m_onReward = nullptr; }

    // With these two, an owner's first callback stays until it is unregistered.
    void onRegisterVenueInfoChanged(const void* owner, VenueCallback callback);
    void onUnregisterVenueInfoChanged(const void* owner) { m_onVenues.remove(owner); }
    void onRegisterSharkInofChagned(const void* owner, std::function<void()> callback);
    void onUnregisterSharkInfoChanged(const void* owner) { m_onCopies.remove(owner); }
    // With this one, a new callback replaces it.
    void onRegisterHeroCDTimeChanged(const void* owner, std::function<void()> callback);
    void onUnregisterHeroCDTimeChanged(const void* owner) { m_onCoolDowns.remove(owner); }

    void onVenueInfoChangedFunction(const std::vector<int>& venueIds) { m_onVenues.call(venueIds); }
    void onSharkInfoChangedFunction() { m_onCopies.call(); }
    void onHeroCDTimeChanged() { m_onCoolDowns.call(); }

private:
    void onRespEliteCopy(const MessageReader& msg);
    void onRespOneEliteCopy(const MessageReader& msg);
    void onRespExtortCount(const MessageReader& msg);
    void onRespExtortRewarad(const MessageReader& msg);
    void onRespExtortHeroCDTime(const MessageReader& msg);

    // Returns the venues that the records name.
    std::vector<int> _storeCopies(const std::vector<MessageReader>& records);
    void _sortSharkID(int venueId);

    std::map<int, SharkInfo> m_copies;
    std::vector<int> m_venueIds;
    std::set<int> m_busyHeroes;
    std::map<int, ExtortHeroCD> m_coolDowns;
    int m_timesLeft = 0;
    int m_maxTimes = 0;

    std::function<void(const char*)> m_onReward;
    CallbackList<const std::vector<int>&> m_onVenues{CallbackOrder::ByOwner};
    CallbackList<> m_onCopies{CallbackOrder::ByOwner};
    CallbackList<> m_onCoolDowns{CallbackOrder::ByOwner};
};
