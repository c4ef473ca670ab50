// The world map: the lands the player has opened, the stages in them, the venues that other players hold, their
// income and the mail about fights over them. The fights themselves are the raids' and the arena's; they ask here what
// a venue's win brings, and tell here of the win.
#pragma once

#include "standin/Server.h"

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin
{
class WorldMap : public Feature
{
public:
    // What the venue's dialog says a win brings.
    struct Prize
    {
        int gold = 0;
        int elixir = 0;
        int mapTokens = 0;
        int heroExp = 0;
    };

    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // Of a venue that another player holds, by the bracket of his power; nothing for any other.
    Prize prizeOf(int venueId) const;
    struct Holding;
    // Who holds the venue, when another player does; null otherwise.
    const Holding* holdingOf(int venueId) const;
    // The account holds the venue from now on, a stage cleared or another player's venue taken, and a mail says so.
    void win(int venueId);

    struct Holding
    {
        int venueId = 0;
        int freezeEvent = 0; // 2: raided through the holder's city; 3: fought for on the spot
        int townHallLevel = 0;
        int power = 0;
        int coolDown = 0;
        long long ownerId = 0;
        std::string owner;
    };

    struct Mail
    {
        int kind = 0; // 1 won, 2 venue taken, 3 lost
        int venueId = 0;
        int time = 0;
        std::string opponent;
    };

private:
    void pushMap();
    void pushStages();
    void pushMails();
    void unlock(int areaId);
    struct Income
    {
        int gold = 0;
        int elixir = 0;
        bool full = false; // the store holds all it can
    };

    int heldVenues() const;
    Income waitingIncome() const;
    void collect();
    void reset(int venueId, bool withGems);
    void pushIncome(MsgId id, const Income& waiting);

    // Of each venue held, the wall second from which its income counts: when it was taken, or last collected.
    std::vector<std::time_t> m_incomeSince;
    int m_unread = 0;
    std::set<int> m_openAreas;
    std::map<int, Holding> m_holdings;
    std::vector<Mail> m_mails;
    std::set<int> m_cleared; // stages won
};
} // namespace standin
