// What the veteran's guild does with its wealth: members donate items to it, its officers raise its level and its
// technologies and put a battle flag on offer, which members then buy.
#include "standin/features/social/GuildTreasury.h"
#include "data/items/ItemConfigMgr.h"
#include "data/social/CorpsConfig.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"
#include "standin/features/social/GuildMembers.h"

namespace standin
{
namespace
{
// Caps how many item and count pairs one request may carry; a pair takes 8 bytes from offset 12
// on, so the tenth ends at 92.
constexpr size_t kDonationPairs = 10;
constexpr int kGuildLevel = 0;
constexpr int kStart = 0;
constexpr int kBuy = 1;

enum Broadcast : uint8_t
{
    kLevelUp = 5,
    kTechUpgraded = 6,
};

// The level and the technologies lie in the base class, where other features read them; the flag's
// sale is known here alone. The guild's funds belong to GuildMembers, so a price is first compared
// with funds() and then taken with spend(), after every other check, and a refused request changes
// nothing.
class Treasury : public GuildTreasury
{
public:
    void install() override
    {
        server().onRequest(MsgId::DonateToGuild, [this](const MessageReader& request) { donate(request); });
        server().onRequest(MsgId::UpgradeGuildTech, [this](const MessageReader& request) { upgrade(request); });
        server().onRequest(MsgId::GetGuildFlagOnSale, [this](const MessageReader&) { pushFlagOnSale(); });
        server().onRequest(MsgId::BuyGuildFlag, [this](const MessageReader& request) { buyFlag(request); });
    }

    // As the own guild's record at login tells it: level 1, with the first level of the war banner.
    void loadScenario(Scenario) override
    {
        m_level = 1;
        m_techs = {1};
        m_flagOnSale = 0;
        m_flagsLeft = 0;
    }

    void keep(Archive& archive) override
    {
        // The funds are missing here because GuildMembers holds them. A new field of this class
        // has to be named here too, or it is not kept.
        archive("level", m_level)("techs", m_techs)("flagOnSale", m_flagOnSale)("flagsLeft", m_flagsLeft);
    }

private:
    // Null both without the feature and without a guild, so callers have one pointer to test.
    GuildMembers* members() const
    {
        GuildMembers* guild = server().feature<GuildMembers>();
        return guild && guild->isMember() ? guild : nullptr;
    }

    bool isOfficer() const
    {
        const uint8_t job = members() ? members()->ownJob() : 0;
        return job == GuildMembers::kMaster || job == GuildMembers::kAssistant;
    }

    // The bag gives up what it holds of each item first; the guild then hears of the donation.
    void donate(const MessageReader& request)
    {
        Bag* bag = server().feature<Bag>();
        if (!members() || !bag)
            return;
        int value = 0;
        // Clamped while still signed: -1 would become a huge size_t, but gives 0 pairs here, and
        // 25 gives 10.
        const auto pairs = static_cast<size_t>(std::clamp(request.i32(8), 0, static_cast<int>(kDonationPairs)));
        for (size_t pair = 0; pair < pairs; ++pair)
        {
            const int itemId = request.i32(12 + 8 * pair);
            // Asking for 5 with 3 in the bag gives 3. A negative count passes through min
            // unchanged and has to be skipped below, since add(itemId, -count) would otherwise
            // hand out items.
            const int count = std::min(request.i32(16 + 8 * pair), bag->count(itemId));
            const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
            if (!item || item->clanDonate <= 0 || count <= 0)
                continue;
            bag->add(itemId, -count);
            value += count * item->clanDonate;
        }
        if (value > 0)
            members()->donate(value);
    }

    void upgrade(const MessageReader& request)
    {
        if (!isOfficer())
            return;
        const CorpsConfig& rules = *CorpsConfig::singleton();
        const int id = request.i32(20);
        if (request.u32(16) == kGuildLevel)
        {
            const CorpInfo* level = rules.getCorpInfoByID(m_level);
            // The id must name the present level, so a request sent twice raises the guild once:
            // at level 3, id 3 leads to 4, and a second id 3 is refused. The last level has no
            // successor and stays.
            if (id != m_level || !level || !rules.getCorpInfoByID(m_level + 1) ||
                members()->funds() < level->upgradeMoney)
                return;
            members()->spend(level->upgradeMoney);
            ++m_level;
            members()->broadcast(kLevelUp, members()->self(), [this](MessageWriter& message) {
                // Tells the level just left: a raise from 3 to 4 writes 3.
                message.u8(358, static_cast<uint8_t>(m_level - 1));
            });
            return;
        }
        const CorpSkillInfo* tech = rules.getCorpSkillInfoByID(id);
        // The next level of a technology has the next id, but only within the same group;
        // otherwise the last level of one group could run on into another.
        const CorpSkillInfo* next = tech ? rules.getCorpSkillInfoByGroupAndID(tech->groupId, id + 1) : nullptr;
        // frontId is the guild level that the next step needs, while the price stands in the
        // record of the step already held.
        if (!m_techs.contains(id) || !next || next->frontId > m_level || members()->funds() < tech->upgradeMoney)
            return;
        members()->spend(tech->upgradeMoney);
        // The set holds one id per technology. If the old one stayed, it could be upgraded again.
        m_techs.erase(id);
        m_techs.insert(next->id);
        // A flag on offer moves along with its technology and keeps its stock, because buyFlag
        // compares ids.
        if (m_flagOnSale == id)
            m_flagOnSale = next->id;
        members()->broadcast(kTechUpgraded, members()->self(),
                             [id = next->id](MessageWriter& message) { message.i16(360, static_cast<int16_t>(id)); });
    }

    void pushFlagOnSale()
    {
        server().push(MessageWriter(MsgId::GuildFlagOnSale, 24).i32(16, m_flagOnSale).i32(20, m_flagsLeft));
    }

    // An officer puts a technology's flag on offer for its price; members then buy pieces of the stock.
    void buyFlag(const MessageReader& request)
    {
        const CorpSkillInfo* flag = CorpsConfig::singleton()->getCorpSkillInfoByID(request.i32(20));
        const int kind = request.i32(16);
        // A refusal is answered too: offset 4 holds 0 for success and 1 otherwise, and offset 28
        // the stock after the request.
        MessageWriter reply(MsgId::BuyGuildFlagResult, 32);
        reply.i32(16, kind).i32(20, request.i32(20));
        bool done = false;
        if (flag && members() && kind == kStart && isOfficer() && members()->funds() >= flag->costMoney)
        {
            members()->spend(flag->costMoney);
            // A new offer replaces the old one, whose unsold pieces are dropped and not added to
            // the new stock.
            m_flagOnSale = flag->id;
            m_flagsLeft = std::max(request.i32(24), 0);
            done = true;
        }
        else if (flag && members() && kind == kBuy && flag->id == m_flagOnSale && m_flagsLeft > 0)
        {
            // std::clamp needs a lower bound no greater than the upper one, which the check for
            // m_flagsLeft > 0 ensures. With 5 left, a request for 8 gets 5 and one for 0 gets 1.
            const int pieces = std::clamp(request.i32(24), 1, m_flagsLeft);
            m_flagsLeft -= pieces;
            reply.i32(24, pieces);
            done = true;
        }
        reply.i32(4, done ? 0 : 1).i32(28, m_flagsLeft);
        server().push(reply);
    }

    int m_flagOnSale = 0;
    int m_flagsLeft = 0;
};

const Feature::Registration<Treasury> registration("guild-treasury");
} // namespace
} // namespace standin
