// The player's role: what it starts with, the RoleInfo message, and choosing a name.
#include "Engine/base/Clock.h"
#include "standin/Server.h"
#include "standin/base/ScriptWords.h"

#include <algorithm>

namespace standin
{
namespace
{
// Fills the shared account with a scenario's starting state, reports it to the client at login,
// and handles the choice of a name and the order that sets a balance. The login message and the
// answer to a name both read the account at the moment they are built, so a change has to be
// stored before the push that reports it.
constexpr size_t kNameSize = 32;
constexpr int kNameAccepted = 0;
constexpr int kNameEmpty = 2;

// The words that the "set" order takes. Its usage text in install repeats them, so a balance added
// here belongs there too.
const std::map<std::string, Balance> kBalanceNames = {
    {"gems", Balance::Gems},
    {"gold", Balance::Gold},
    {"elixir", Balance::Elixir},
    {"power", Balance::BattlePower},
    {"honour", Balance::Honour},
    {"wealth", Balance::GuildWealth},
    {"map-tokens", Balance::MapTokens},
    {"arena-tokens", Balance::ArenaTokens},
    {"force", Balance::Force},
};

class Role : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Role, [this] { pushRoleInfo(); });
        server().onRequest(MsgId::CreateRole, std::bind_front(&Role::chooseName, this));
        server().onRefusal(MsgId::CreateRole, [this](const MessageReader&, int code) { answerName(code); });
        server().onSwitchOrder("ban", account().isBanned);
        server().onOrder("set", "gems|gold|elixir|power|honour|wealth|map-tokens|arena-tokens|force VALUE",
                         std::bind_front(&Role::setBalance, this));
    }

    void loadScenario(Scenario scenario) override
    {
        Account& role = account();
        if (scenario == Scenario::New)
        {
            role.isNew = true;
            // Enough gold for the tutorial's tavern, first soldier upgrade and keep hall.
            role.balances = {
                {Balance::Gems, 500}, {Balance::Gold, 3000}, {Balance::Elixir, 1000}, {Balance::Force, 60}};
            // Name, level and builders stay as the account already has them; they are set only
            // below, for the other scenario.
            return;
        }
        role.name = "Rowan";
        role.level = 12;
        role.builders = 3;
        // The battle power is what the heroes are worth (see Heroes).
        role.balances = {{Balance::Gems, 2500},   {Balance::Gold, 48000},    {Balance::Elixir, 36000},
                         {Balance::Honour, 1250}, {Balance::MapTokens, 300}, {Balance::ArenaTokens, 450},
                         {Balance::Force, 60}};
    }

private:
    void pushRoleInfo()
    {
        const Account& role = account();
        const std::time_t now = engine::Clock::wallSeconds();
        // A shield that has run out counts as 0: without the clamp, an end 10 seconds past would
        // give -10, which becomes 4294967286 as an unsigned number.
        const auto shieldSecondsLeft = static_cast<uint32_t>(std::max<std::time_t>(role.shieldEnd - now, 0));

        MessageWriter message(MsgId::RoleInfo, 152);
        message.i64(8, role.userId).i32(16, role.isNew).text(20, kNameSize, role.name).u8(52, role.portrait);
        // The level goes out counted from zero, so level 12 is sent as 11.
        message.u8(53, static_cast<uint8_t>(role.level - 1)).u32(56, role.experience);
        message.i32(60, server().balance(Balance::Gems))
            .i32(64, server().balance(Balance::Gold))
            .i32(68, server().balance(Balance::Elixir))
            .i32(72, server().balance(Balance::Honour))
            .i32(76, server().balance(Balance::BattlePower))
            .i32(84, server().balance(Balance::Force))
            .i32(88, server().balance(Balance::MapTokens))
            .i32(92, server().balance(Balance::ArenaTokens));
        message.u8(97, role.isBanned).u8(99, role.builders).u32(100, shieldSecondsLeft);
        message.u32(128, static_cast<uint32_t>(now)).i32(148, role.homeAreaId);
        // Ids take bytes 140 to 143 and counts 144 to 147, which leaves room for four buffs: a
        // fifth id would overwrite the first count, and a fifth count the home area at 148.
        for (size_t slot = 0; slot < role.guildBuffs.size(); ++slot)
            message.u8(140 + slot, role.guildBuffs[slot].id).u8(144 + slot, role.guildBuffs[slot].count);
        server().push(message);

        // Only the first login is that of a new player.
        account().isNew = false;
    }

    void chooseName(const MessageReader& request)
    {
        // An empty name leaves the old one in place and is answered with kNameEmpty.
        const std::string name = request.text(16, kNameSize);
        if (!name.empty())
            account().name = name;
        answerName(name.empty() ? kNameEmpty : kNameAccepted);
    }

    // Shared by chooseName and by refusals, whose code is passed on as the result, cut to one
    // byte. The name comes from the account, so a refused choice sends back the name still held.
    void answerName(int result)
    {
        server().push(MessageWriter(MsgId::CreateRoleResult, 52)
                          .i64(8, account().userId)
                          .u8(16, static_cast<uint8_t>(result))
                          .text(20, kNameSize, account().name));
    }

    bool setBalance(const Words& words)
    {
        // Checking the word here keeps the at() below from throwing.
        if (words.size() != 2 || !kBalanceNames.contains(words[0]))
            return false;
        // A value that does not parse leaves the balance untouched and makes the order return
        // false.
        const std::optional<int64_t> value = parseNumber(words[1]);
        if (value)
            server().setBalance(kBalanceNames.at(words[0]), static_cast<int>(*value));
        return value.has_value();
    }
};

// Named to sort first, so that other features can build on its part of the scenario.
const Feature::Registration<Role> registration("account");
} // namespace
} // namespace standin
