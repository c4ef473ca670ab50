/*
 * Makes up the guilds and players of the rankings from short tables of names and arithmetic on a
 * running index, with the rivals and two known people added. Each list is built on the first call
 * that asks for it and then kept for the rest of the run. Building the players asks for the
 * guilds, for their ids and number; the guilds must never ask for the players in turn, as a static
 * that needs itself while it is being built is undefined behaviour.
 */
#include "standin/features/social/Crowd.h"

#include "standin/features/arena/Rivals.h"
#include "standin/features/social/People.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr int kOwnGuildPlace = 8; // The veteran's guild is 9th by battle power, as its record says.
constexpr int kGuildless = 12;

// Cut to 31 bytes, the first name ends inside its closing mark, which goes, and no word with it; the second is not
// UTF-8.
const char* const kGuildNames[] = {
    "Iron Oath",      "The Gilded Lance", "Riders of the Long Winter Sun •",
    "Ashen Wolves",   "Stormwardens",     "Þórsgarð",
    "River Kings",    "Crimson Keep",     "Hearthguard",
    "Moonfall",       "Thornwall",        "The Last Lantern",
    "Greyhaven",      "Brass Vultures",   "Silent Oak",
    "Emberfolk",      "Frostmarch",       "Saltmarsh Rovers",
    "High Tide",      "North Gate",       "Gr\xff\xfe Fellows",
    "Copper Crown",   "Wyrmsbane",        "The Quiet Few",
    "Lowland League", "Stonecutters",
};

// Together they name each generated player once.
const char* const kFirstParts[] = {"Al",  "Bre", "Cor", "Da",  "El",   "Fen", "Gar", "Hal", "Ise", "Jor", "Kel", "Lin",
                                   "Mor", "Nes", "Os",  "Pel", "Quin", "Ros", "Sil", "Tam", "Ul",  "Ves", "Wil", "Yr"};
// With 24 first parts and 12 last ones there are 288 pairs. The guilds' generated members and the
// guildless come to 255, so no pair repeats; more guilds or members could use that margin up.
const char* const kLastParts[] = {"ric", "wyn", "dan", "mira", "ton", "vel", "essa", "gorn", "ine", "bert", "ka", "is"};

// The first part changes with each number, the last part after every 24: number 50 takes first
// part 2 and last part 50 / 24 = 2, which gives "Cordan". Three numbers have names that test a
// reader of text instead.
std::string generatedName(size_t number)
{
    switch (number)
    {
    case 7:
        return "Søren Ærøskøbing";
    // The letter after \xfe must not be a hexadecimal digit, or it would become part of the
    // escape.
    case 11:
        return "Gr\xff\xfemlin";
    // The closing mark starts after 30 bytes and takes three, so a cut to 31 bytes falls inside
    // it.
    case 13:
        return "Ásgerður Þorvaldsdóttir I •";
    default:
        return std::string(kFirstParts[number % std::size(kFirstParts)]) +
               kLastParts[(number / std::size(kFirstParts)) % std::size(kLastParts)];
    }
}

// The power falls by 2600 a place, from 110800 through 90000 at the veteran's guild to 45800,
// which keeps the list in its promised order without sorting. The factor 11 shares no divisor with
// the 26 guilds, so each gets a different wealth, from 2000 to 27000.
std::vector<RankedGuild> makeGuilds()
{
    std::vector<RankedGuild> guilds;
    for (int place = 0; place < static_cast<int>(std::size(kGuildNames)); ++place)
    {
        const bool isOwn = place == kOwnGuildPlace;
        guilds.push_back({.id = isOwn ? crowd::kOwnGuildId : 100 + place,
                          .name = kGuildNames[place],
                          // Around the veteran's guild, whose power is that of its members.
                          .battlePower = 90000 + (kOwnGuildPlace - place) * 2600,
                          .wealth = 2000 + (place * 11 % 26) * 1000,
                          .memberMax = isOwn ? 20 : 20 + 10 * (place % 3),
                          .flagId = 1 + (place + 4) % 6});
    }
    return guilds;
}

// Every guild gets 5 to 14 members, the veteran's 9 besides him, Maren and Tobias; some players have no guild.
std::vector<RankedPlayer> makePlayers()
{
    std::vector<RankedPlayer> players;
    for (const Rival& rival : Rival::all())
    {
        // The list holds only rivals so far, so its size is this rival's index, and they are dealt
        // in turn to the five strongest guilds, on top of the members generated below.
        const int guildPlace = static_cast<int>(players.size()) % 5;
        players.push_back({.id = rival.id,
                           .name = rival.name,
                           .battlePower = rival.battlePower,
                           .cups = rival.cups,
                           .wins = 40 + rival.cups / 20,
                           .losses = 20 + rival.cups / 60,
                           .guildId = crowd::guilds()[static_cast<size_t>(guildPlace)].id});
    }
    players.push_back({.id = 200001,
                       .name = personOf(200001).name,
                       .battlePower = personOf(200001).battlePower,
                       .cups = 360,
                       .wins = 52,
                       .losses = 30,
                       .guildId = crowd::kOwnGuildId});
    players.push_back({.id = 200002,
                       .name = personOf(200002).name,
                       .battlePower = personOf(200002).battlePower,
                       .cups = 300,
                       .wins = 35,
                       .losses = 33,
                       .guildId = crowd::kOwnGuildId});

    // Runs on from guild to guild and into the guildless, which keeps ids and names apart.
    size_t number = 0;
    const auto addPlayer = [&](int guildId) {
        const auto seed = static_cast<int>(number);
        players.push_back({.id = crowd::kFirstGeneratedId + seed,
                           .name = generatedName(number),
                           .battlePower = 600 + seed * 7919 % 14000,
                           .cups = 100 + seed * 131 % 270,
                           .wins = 10 + seed % 40,
                           .losses = 5 + seed % 30,
                           .guildId = guildId});
        ++number;
    };
    for (const RankedGuild& guild : crowd::guilds())
    {
        // The last digit of the id decides: guild 101 has 707 % 10 = 7 and so gets 12.
        const int members = guild.id == crowd::kOwnGuildId ? 9 : 5 + guild.id * 7 % 10;
        for (int member = 0; member < members; ++member)
            addPlayer(guild.id);
    }
    for (int loner = 0; loner < kGuildless; ++loner)
        addPlayer(0);
    // One has not chosen his name yet, and the client calls him a stranger; no guild takes him in nameless.
    players.back().name.clear();
    return players;
}
} // namespace

const std::vector<RankedGuild>& crowd::guilds()
{
    static const std::vector<RankedGuild> all = makeGuilds();
    return all;
}

// Points into the list that guilds keeps, so the result stays valid and the caller does not own
// it.
const RankedGuild* crowd::guild(int id)
{
    const auto found = std::ranges::find(guilds(), id, &RankedGuild::id);
    return found == guilds().end() ? nullptr : &*found;
}

const std::vector<RankedPlayer>& crowd::players()
{
    static const std::vector<RankedPlayer> all = makePlayers();
    return all;
}
} // namespace standin
