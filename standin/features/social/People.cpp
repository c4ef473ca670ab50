#include "standin/features/social/People.h"

#include "standin/features/social/Crowd.h"

#include <algorithm>

namespace standin
{
const std::vector<Person>& people()
{
    static const std::vector<Person> everyone = {
        {200001, "Maren", 5200, true},
        {200002, "Tobias", 3100, false},
        {200011, "Idony", 9400, true},
        {200012, "Corwin", 16800, true},
        {200013, "Hasse", 1200, true},
        {200014, "Yuki", 4300, true},
        // A server cuts this one to its field by bytes, inside its closing mark.
        {200015, "Ásgerður Þorvaldsdóttir I •", 7700, true},
        // The holders of the veteran's venues on the world map, whose towns a visit shows.
        {7001, "Mordrake", 4300, false},
        {7002, "Ysolde", 7400, true},
    };
    return everyone;
}

const Person* findPerson(int64_t userId)
{
    const std::vector<Person>& everyone = people();
    const auto known = std::ranges::find(everyone, userId, &Person::userId);
    return known != everyone.end() ? &*known : nullptr;
}

// A player of the rankings is the same player everywhere, with the name and power that they show.
Person personOf(int64_t userId)
{
    if (const Person* known = findPerson(userId))
        return *known;
    const std::vector<RankedPlayer>& ranked = crowd::players();
    if (const auto player = std::ranges::find(ranked, userId, &RankedPlayer::id); player != ranked.end())
        return {userId, player->name, player->battlePower, true};
    return {userId, "Player " + std::to_string(userId % 10000), 2000, true};
}
} // namespace standin
