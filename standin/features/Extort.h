// Extortion: heroes sent to the elite copy of a venue come back with its boss's shards. Each venue allows a few
// attempts a day and the player a number of extortions; gems buy more of both, and send resting heroes at once.
// Other features ask it which heroes are away.
#pragma once

#include "standin/Server.h"

#include <map>
#include <vector>

struct MajorPVE;

namespace standin
{
struct Hero;

class Extort : public Feature
{
public:
    struct EliteCopy
    {
        int venueId = 0;
        int timesLeft = 0;
        int buyCount = 0;
    };

    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;
    void update() override;

    // The hero is still away on an extortion, resting as its screens say.
    bool isAway(int heroId) const { return secondsLeft(heroId) > 0; }
    // How long he is still away; 0 once he is back.
    int secondsLeft(int heroId) const;

private:
    static void writeCopy(MessageWriter& message, size_t at, const EliteCopy& copy);
    static int lengthOf(const MajorPVE& stage, const std::vector<Hero*>& heroes);
    void pushCopies();
    void pushCopy(const EliteCopy& copy);
    void pushTimesLeft();
    void pushCoolDowns();
    void extort(const MessageReader& request);
    void pushReward(const MessageReader& request, const MajorPVE& stage, int heroCount);
    void buyTimes();
    void buyAttempt(int venueId);

    int m_timesLeft = 0;
    std::map<int, EliteCopy> m_copies;
    std::map<int, long long> m_restingUntil; // wall seconds, by hero
    long long m_checkedAt = 0;               // Rests that ended until then, in wall seconds, have been told.
};
} // namespace standin
