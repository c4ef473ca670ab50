// The player's own guild and battle flags, kept current by the guild's replies and broadcasts. The guild screens send
// most requests themselves.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"
#include "player/guild/GuildRecords.h"

// The bits that tell a listener what has changed.
enum E_GuildChange : int
{
    E_GuildChange_None = 0,
    E_GuildChange_Record = 1,
    E_GuildChange_Techs = 2,
    E_GuildChange_Details = 4,
    E_GuildChange_Members = 8,
    E_GuildChange_Donations = 16,
    E_GuildChange_OwnDonation = 32,
    E_GuildChange_Level = 64,
    E_GuildChange_TechUpgraded = 128,
};

class GuildDataManager : public DataManager<GuildDataManager>, public ISystemEvent
{
public:
    using ChangeCallback = std::function<void(const MySelfGuildInfo& guild, int changes)>;

    void init();
    // Leaves the guild and drops every listener. The guild's other fields stay until the next record arrives.
    void onReload() override;

    const MySelfGuildInfo& getPlayerGuildInfo() const { return m_guild; }
    bool playerHaveGuild() const { return m_guild.guildId > 0; }
    bool playerIsGuildMaster() const { return m_guild.ownJob == E_GuildJob_Leader; }
    bool haveCheckMemberAuthority() const;
    const std::map<int, int>& getGuildBufferList() const { return m_guild.techs; }
    // How many of each battle flag the player holds.
    const std::map<int, int>& getMyselfBufferList() const { return m_ownBuffs; }

    // Neither tells the listeners.
    void onSetConsortiaBufNum(int id, int count) { m_ownBuffs[id] = count; }
    void onSetSelfWealth(int wealth) { m_guild.ownWealth = wealth; }

    // Books the price of an invitation, if the guild pays it.
    void onSendInviteChat();
    void onRequestRestGuildInfo(const std::string& slogan, int entryRequirement, int flagId);

    // An owner's first callback stays until it is unregistered.
    void registerGuildInfoChangedCallback(const void* owner, ChangeCallback callback);
    void unregistGuildInfoChangedCallback(const void* owner) { m_onChanged.remove(owner); }
    // There is one such callback; a null owner clears it.
    void setSelfExitGuildCallback(const void* owner, std::function<void()> callback);

private:
    void onRespCreateConsortia(const MessageReader& msg);
    void onRespConsortiaMyself(const MessageReader& msg);
    void onRespEdirConsortia(const MessageReader& msg);
    void onRespConsortiaBuyBufferInfo(const MessageReader& msg);
    void onRespConsortiaBuffer(const MessageReader& msg);
    void onRespJoinConsortia_2(const MessageReader& msg);
    void onRespConsortiaChatbro(const MessageReader& msg);

    // Those that return a number return the change bits.
    int _applyBroadcast(const MessageReader& msg);
    int _onMemberLeft(bool isPlayer);
    void _onLeaderChanged(int64_t leaderId, const std::string& name);
    void _onLevelUp(int level);
    void _onTechUpgraded(int techId);
    void _payFromFunds(int price);
    void _notify(int changes) { m_onChanged.call(m_guild, changes); }

    MySelfGuildInfo m_guild;
    GuildEditInfo m_pendingEdit;
    std::map<int, int> m_ownBuffs;
    CallbackList<const MySelfGuildInfo&, int> m_onChanged{CallbackOrder::ByOwner};
    std::function<void()> m_onSelfExit;
};
