/*
 * Keeps one record of the player's guild and updates it from replies and broadcasts, then tells
 * the listeners through a set of change bits. The player's own record replaces the data as a
 * whole, while other messages alter single fields. Several of those carry only an id or a result,
 * so prices, member limits and edited texts are filled in from the config or from what was
 * remembered at the request. Handlers change the record first and notify last, so listeners see
 * the finished state.
 */
#include "player/guild/GuildDataManager.h"

#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <algorithm>

namespace
{

constexpr int kNoGuild = -1;

// Compared with one byte of the broadcast, so the numbers must stay as they are. A value not
// listed, such as 7, changes nothing.
enum class Broadcast : uint8_t
{
    MemberJoined = 0,
    MemberLeft = 1,
    Donation = 2,
    Edited = 3,
    LeaderChanged = 4,
    LevelUp = 5,
    TechUpgraded = 6,
    JobChanged = 9,
};

enum class JoinResult : int
{
    Applied = 0,
    GuildFull = 1,
    TooWeak = 2,
    TooSoon = 3,
};

} // namespace

void GuildDataManager::init()
{
    listen(MsgId::GuildCreated, &GuildDataManager::onRespCreateConsortia);
    listen(MsgId::OwnGuild, &GuildDataManager::onRespConsortiaMyself);
    listen(MsgId::EditGuildResult, &GuildDataManager::onRespEdirConsortia);
    listen(MsgId::GuildFlagOnSale, &GuildDataManager::onRespConsortiaBuyBufferInfo);
    listen(MsgId::BuyGuildFlagResult, &GuildDataManager::onRespConsortiaBuffer);
    listen(MsgId::JoinGuildResult, &GuildDataManager::onRespJoinConsortia_2);
    listen(MsgId::GuildBroadcast, &GuildDataManager::onRespConsortiaChatbro);
}

void GuildDataManager::onReload()
{
    m_onChanged.clear();
    m_onSelfExit = nullptr;
    m_ownBuffs.clear();
    // A negative id makes playerHaveGuild false, although the name, funds and other fields are
    // still there.
    m_guild.guildId = kNoGuild;
}

bool GuildDataManager::haveCheckMemberAuthority() const
{
    // A range test: it holds only while the job constants run without a stranger between leader
    // and elder.
    return m_guild.ownJob >= E_GuildJob_Leader && m_guild.ownJob <= E_GuildJob_Elder;
}

void GuildDataManager::onSendInviteChat()
{
    const CorpsConfig* rules = CorpsConfig::singleton();
    if (rules->getInviteMoneyType() != E_Pay_GuildFunds)
        return;
    m_guild.funds -= rules->getInviteMoney();
    _notify(E_GuildChange_Details);
}

void GuildDataManager::onRequestRestGuildInfo(const std::string& slogan, int entryRequirement, int flagId)
{
    // The reply is read only for its result, so the values wait here until onRespEdirConsortia
    // applies them. One edit is held at a time.
    m_pendingEdit = {slogan, entryRequirement, flagId};
    MessageWriter(MsgId::EditGuild, 280)
        .i64(8, GetMainPlayer()->GetUserId())
        .i32(16, entryRequirement)
        .u8(20, flagId)
        .text(21, MySelfGuildInfo::kSloganSize - 1, slogan)
        .send();
}

void GuildDataManager::registerGuildInfoChangedCallback(const void* owner, ChangeCallback callback)
{
    m_onChanged.add(owner, std::move(callback));
}

void GuildDataManager::setSelfExitGuildCallback(const void* owner, std::function<void()> callback)
{
    // The owner is tested for null but not stored, so a new callback replaces the old one whoever
    // set it.
    m_onSelfExit = owner ? std::move(callback) : nullptr;
}

void GuildDataManager::onRespConsortiaMyself(const MessageReader& msg)
{
    m_guild.assign(msg);
    // Needs the record assigned just above, as the guild id decides whether there is a flag on
    // sale to ask for.
    if (playerHaveGuild())
        MessageWriter(MsgId::GetGuildFlagOnSale, 16).i64(8, GetMainPlayer()->GetUserId()).send();
    _notify(E_GuildChange_Record);
}

void GuildDataManager::onRespCreateConsortia(const MessageReader& msg)
{
    if (msg.i32(4) != 0)
        return;
    m_guild.ownUserId = msg.i64(8);
    m_guild.guildId = msg.i32(16);
    m_guild.name = msg.text(20, MySelfGuildInfo::kNameSize);
    m_guild.slogan = msg.text(52, MySelfGuildInfo::kSloganSize);
    m_guild.entryRequirement = msg.i32(308);
    m_guild.setFlagID(msg.u8(312));
    m_guild.figureA = msg.i32(316);
    m_guild.ranking = msg.i32(320);

    // These values are not read from the reply but follow from the guild being new: level 1, with
    // its creator as leader and only member. The level must be set before the lookup of the member
    // limit, which uses it.
    m_guild.level = 1;
    m_guild.battlePower = GetMainPlayer()->GetBattlePower();
    m_guild.ownJob = E_GuildJob_Leader;
    m_guild.memberCount = 1;
    if (const CorpInfo* level = CorpsConfig::singleton()->getCorpInfoByID(m_guild.level))
        m_guild.memberMax = level->leaguerNum;
    _notify(E_GuildChange_Record);
}

void GuildDataManager::onRespJoinConsortia_2(const MessageReader& msg)
{
    TipUIMgr* tips = TipUIMgr::singleton();
    const int wait = msg.i32(16);
    switch (static_cast<JoinResult>(msg.i32(4)))
    {
    case JoinResult::Applied:
        return tips->showSystemTip("g_join_hint_success");
    case JoinResult::GuildFull:
        return tips->showSystemTip("g_join_hint_fail_number");
    case JoinResult::TooWeak:
        return tips->showSystemTip("g_join_hint_fail_fight");
    case JoinResult::TooSoon:
        // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
        return tips->showSystemTip(localised("g_join_hint_fail_time", wait / 3600, wait % 3600 / 60, wait % 60));
    }
}

void GuildDataManager::onRespEdirConsortia(const MessageReader& msg)
{
    const bool accepted = msg.i32(4) == 0;
    if (accepted)
    {
        m_guild.entryRequirement = m_pendingEdit.entryRequirement;
        m_guild.slogan = m_pendingEdit.slogan;
        m_guild.setFlagID(m_pendingEdit.flagId);
    }
    TipUIMgr::singleton()->showSystemTip(accepted ? "g_edit_hint_success" : "g_edit_hint_error");
    // Sent after a refusal too, when the record still holds the old values.
    _notify(E_GuildChange_Details);
}

void GuildDataManager::onRespConsortiaBuyBufferInfo(const MessageReader& msg)
{
    const int buffId = msg.i32(16);
    // Checked first, because writing to the map below would create an entry for an unknown id.
    if (!CorpsConfig::singleton()->getCorpSkillInfoByID(buffId))
        return;
    m_guild.activeBuffId = buffId;
    m_guild.activeBuffValue = m_guild.techs[buffId] = msg.i32(20);
    _notify(E_GuildChange_Techs);
}

void GuildDataManager::onRespConsortiaBuffer(const MessageReader& msg)
{
    if (msg.i32(4) != 0)
        return;
    const int buffId = msg.i32(20);
    m_guild.activeBuffId = buffId;
    m_guild.activeBuffValue = msg.i32(28);

    // Decides who is charged. The player's purchase adds to the flags they hold, starting from 0
    // for a new id, and leaves the funds alone; any other purchase takes the flag's price from the
    // guild's funds.
    const bool boughtByPlayer = msg.i32(16) != 0;
    if (boughtByPlayer)
    {
        m_ownBuffs[buffId] += msg.i32(24);
        _notify(E_GuildChange_Techs);
        return;
    }
    if (const CorpSkillInfo* buff = CorpsConfig::singleton()->getCorpSkillInfoByID(buffId))
        m_guild.funds -= buff->costMoney;
    _notify(E_GuildChange_Techs | E_GuildChange_Details);
}

void GuildDataManager::onRespConsortiaChatbro(const MessageReader& msg)
{
    // A cut frame would read as a member who joined.
    if (msg.has(356, 1))
        _notify(_applyBroadcast(msg));
}

int GuildDataManager::_applyBroadcast(const MessageReader& msg)
{
    const bool isPlayer = msg.i64(8) == GetMainPlayer()->GetUserId();
    switch (static_cast<Broadcast>(msg.u8(356)))
    {
    case Broadcast::MemberJoined:
        ++m_guild.memberCount;
        return E_GuildChange_Members;
    case Broadcast::MemberLeft:
        return _onMemberLeft(isPlayer);
    case Broadcast::Donation:
        // The message carries the new total and not the amount given, so it also corrects any
        // difference left by the prices booked locally.
        m_guild.funds = msg.i32(348);
        return E_GuildChange_Details | E_GuildChange_Donations |
               (isPlayer ? E_GuildChange_OwnDonation : E_GuildChange_None);
    case Broadcast::Edited:
        m_guild.slogan = msg.text(88, MySelfGuildInfo::kSloganSize);
        m_guild.entryRequirement = msg.i32(352);
        m_guild.setFlagID(msg.u8(357));
        return E_GuildChange_Details;
    case Broadcast::LeaderChanged:
        _onLeaderChanged(msg.i64(16), msg.text(56, MySelfGuildInfo::kNameSize));
        return E_GuildChange_Record | E_GuildChange_Members;
    case Broadcast::LevelUp:
        // The byte is one below the new level: 4 means the guild is now level 5.
        _onLevelUp(msg.u8(358) + 1);
        return E_GuildChange_Techs | E_GuildChange_Details | E_GuildChange_Level;
    case Broadcast::TechUpgraded:
        _onTechUpgraded(msg.i16(360));
        return E_GuildChange_Techs | E_GuildChange_Details | E_GuildChange_TechUpgraded;
    case Broadcast::JobChanged:
        // Only the player's own job is stored here, so a change of somebody else's gives no change
        // bits.
        if (!isPlayer)
            break;
        m_guild.ownJob = msg.u8(362);
        return E_GuildChange_Record | E_GuildChange_Members;
    }
    return E_GuildChange_None;
}

int GuildDataManager::_onMemberLeft(bool isPlayer)
{
    if (!isPlayer)
    {
        --m_guild.memberCount;
        return E_GuildChange_Members;
    }
    // Cleared before the callback runs, so that playerHaveGuild is already false inside it.
    m_guild.guildId = kNoGuild;
    // A copy, as the callback closes the screen that then clears it.
    if (const std::function<void()> onSelfExit = m_onSelfExit)
        onSelfExit();
    return E_GuildChange_None;
}

void GuildDataManager::_onLeaderChanged(int64_t leaderId, const std::string& name)
{
    // The stored leaderId must still be the old one here, as it shows whether the player has just
    // lost the post. If player 7 led and 9 takes over, 7 becomes a plain member; a player who is
    // neither keeps their job.
    if (leaderId == m_guild.ownUserId)
        m_guild.ownJob = E_GuildJob_Leader;
    else if (m_guild.leaderId == m_guild.ownUserId)
        m_guild.ownJob = E_GuildJob_Member;
    m_guild.leaderId = leaderId;
    m_guild.leaderName = name;
}

void GuildDataManager::_onLevelUp(int level)
{
    const CorpsConfig* rules = CorpsConfig::singleton();
    // The price stands in the row of the level being left, so it is paid before the level is
    // overwritten. Going from 4 to 5 costs what row 4 says.
    if (const CorpInfo* before = rules->getCorpInfoByID(m_guild.level))
        _payFromFunds(before->upgradeMoney);
    m_guild.level = level;
    if (const CorpInfo* now = rules->getCorpInfoByID(level))
        m_guild.memberMax = now->leaguerNum;
}

void GuildDataManager::_onTechUpgraded(int techId)
{
    m_guild.lastUpgradedTechId = techId;
    const CorpsConfig* rules = CorpsConfig::singleton();
    const CorpSkillInfo* tech = rules->getCorpSkillInfoByID(techId);
    if (!tech)
        return;

    // The levels of one tech have consecutive ids within a group. There is no previous row when
    // this is the first level.
    const CorpSkillInfo* previous = rules->getCorpSkillInfoByGroupAndID(tech->groupId, techId - 1);
    // Takes the old level's entry out of the map and keeps its value for the new id: {11: 3}
    // becomes {12: 3} when 11 rises to 12. Without an old entry the new one starts at 0.
    const auto held = previous ? m_guild.techs.extract(previous->id) : decltype(m_guild.techs)::node_type();
    m_guild.techs[techId] = held ? held.mapped() : 0;
    // As with the guild's level, the price is in the row that was left; a first level has none
    // before it and uses its own.
    _payFromFunds((previous ? previous : tech)->upgradeMoney);

    // What is on sale, and what the player holds, rises with the tech.
    const auto isOtherLevel = [&](int id) {
        const CorpSkillInfo* other = rules->getCorpSkillInfoByID(id);
        return other && other->groupId == tech->groupId && id != techId;
    };
    // Here 0 means that no flag is active, so there is nothing to move.
    if (m_guild.activeBuffId != 0 && isOtherLevel(m_guild.activeBuffId))
        m_guild.activeBuffId = techId;
    const auto own = std::ranges::find_if(m_ownBuffs, [&](const auto& buff) { return isOtherLevel(buff.first); });
    // The right side runs first: it removes the old level's entry and yields its count, which is
    // then stored under the new id. Two flags of 11 become two of 12.
    if (own != m_ownBuffs.end())
        m_ownBuffs[techId] = m_ownBuffs.extract(own).mapped();
}

void GuildDataManager::_payFromFunds(int price)
{
    // Funds stop at zero: 300 less a price of 500 leaves 0, not -200.
    m_guild.funds = std::max(0, m_guild.funds - price);
}
