// The fixture of the raid session's tests: a fake server, models that draw nothing, and the set-up messages.
#pragma once

#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "session/raid/CBattleManager.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

struct SentBuilding
{
    int index;
    int type;
    CellPos cell;
    int storage = 0;
    int busySeconds = 0;
};

class RaidTest : public UITest, public IBattleListener
{
protected:
    // Ids of the sample tables.
    enum Building
    {
        kTownHall = 1,
        kHeroCamp = 3,
        kGoldStore = 10,
        kElixirStore = 11,
        kWall = 30,
        kBallista = 32,
        kSpikePit = 40,
        kBush = 201,
    };
    // Of the fixture's own table.
    enum Spell
    {
        kTwiceSpell = 1,
        kDelayedSpell = 2,
    };
    static constexpr int kUnknownId = 222;
    static constexpr int kTroopSize = 2;
    static constexpr CellPos kOnStrip{5, 40};

    RaidTest();
    ~RaidTest() override;

    static MessageWriter reply(int type, int error = 0, int stageId = 0);
    static MessageWriter buildings(const std::vector<SentBuilding>& list);
    static MessageWriter heroes(int messageId, const std::vector<int>& heroIds);
    static MessageWriter spells(const std::vector<int>& ids, int durability = 100, int level = 0);
    static MessageWriter dataReady(int type);
    // A town hall and two stores near the strip; heroes 1 to 3, both spells and a flag.
    static std::vector<MessageWriter> smallRaid();

    // Plays the messages in between the reply and the start, and forgets the events so far.
    void begin(int type = 2, const std::vector<MessageWriter>& setup = smallRaid());
    void step(int count = 1);
    void runToEnd();

    // The ids of the battle's requests since the last call.
    std::vector<int> takeRequestIds();
    // The actions of each log since the last call.
    std::vector<std::vector<MSG_ACTION_INFO>> takeLogs();
    int countOf(eBATTLE_EVENT event) const;
    static std::string lastTip();
    static CToyManager& world() { return *CToyManager::singleton(); }
    static CToy* findDefender(int buildingIndex);

    void onBattle(eBATTLE_EVENT event, ToyParam*) override { events.push_back(event); }

    FakeServer server;
    CBattleManager* session = nullptr;
    std::vector<eBATTLE_EVENT> events;
};
