/*
 * Sends hero, soldier and item frames to the hero manager and checks the derived values, the order
 * of its hero lists, the announcements and the log lines. Small configuration tables are given
 * first, as a record is accepted only when its quality and star have rows there. HeroesTest works
 * with four heroes and notes each announcement as a line of text, which a test takes and compares;
 * ManyHeroesTest uses 400 unowned heroes to check the ordering under bursts of shard counts.
 * Numbers expected in the tests follow from the rows written by the table helpers, so the two have
 * to change together.
 */
#include "PlayerDataTest.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "support/LoggedLines.h"
#include "ui/TipUIMgr.h"

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// What a test varies of a hero's server record.
struct Record
{
    uint8_t id = 1;
    uint8_t star = 0;
    uint8_t quality = 0;
    uint8_t level = 1;
    uint8_t force = 100;
    uint16_t talent = 0;
    uint16_t building = 0;
    std::vector<MsgHeroData::Soldier> soldiers = {{.id = 1, .level = 1, .count = 3}};
};

// A record takes 88 bytes from at. Soldiers start at offset 40 with three bytes each, which leaves
// room for 16. Among the offsets not written here are 7, 8, 22, 23 and 28 to 39, which one test
// fills itself.
void write(MessageWriter& frame, size_t at, const Record& hero)
{
    frame.u8(at, hero.id).u8(at + 1, hero.star).u8(at + 2, hero.quality).u8(at + 3, /*skill level*/ 1);
    frame.u8(at + 4, hero.level).u8(at + 5, /*active soldier*/ 1).u8(at + 6, hero.force);
    frame.u8(at + 9, static_cast<uint8_t>(hero.soldiers.size()));
    frame.u16(at + 14, hero.talent).u16(at + 20, hero.building).u32(at + 24, /*exp*/ 55);
    for (size_t index = 0; index < hero.soldiers.size(); ++index)
    {
        const auto [id, level, count] = hero.soldiers[index];
        frame.u8(at + 40 + 3 * index, id).u8(at + 41 + 3 * index, level).u8(at + 42 + 3 * index, count);
    }
}

std::string heroRow(int id, int type, int shardsToSummon)
{
    // The shard item of a hero is 100 + id. Quality 0 has stars 0 and 1, and quality 1, the last,
    // has star 0 alone; records with quality 7 or star 7 thus find no row.
    return SSString(R"(
        <Hero ID="{1}" HeroType="{2}" HeroChip="{3},{4}" NameID="h_name_wren" AutoSkill="101" LvType="1" ExpType="1"
              SoldierID="1,2,3">
            <Quality QUA="0" ATKGrow="2.5" DEFGrow="1.5" HPGrow="10" QUARatio="1.5" LvRatio="4" SPDRatio="2"
                     ProItem="100,25">
                <Star Star="0" ATK="20" DEF="10" HP="100"/>
                <Star Star="1" ATK="30" DEF="15" HP="150"/>
            </Quality>
            <Quality QUA="1"><Star Star="0" HP="500"/></Quality>
        </Hero>)")
        .format(id, type, /*shard*/ 100 + id, shardsToSummon)
        .str();
}

std::string soldierRow(int id)
{
    // The price of a step stands on the level being left: 5 shards at level 0 unlock the soldier,
    // and 10 at level 1 allow the upgrade to level 2.
    const int shard = 200 + id;
    return SSString(R"(
        <Soldier ID="{1}" NameId="s_name_swordsman">
            <Level Lv="0" Upgrade_Item="{2},5"/>
            <Level Lv="1" Upgrade_Item="{3},10" Num="6" Time="20" Power="9"/>
            <Level Lv="2" Upgrade_Item="{4},20" Num="8" Time="30" Power="19"/>
        </Soldier>)")
        .format(id, shard, shard, shard)
        .str();
}

// The tables that a hero record needs, with these heroes and items.
void giveHeroTables(const std::function<void(const std::string&, const std::string&)>& give,
                    const std::string& heroRows, const std::string& itemRows)
{
    give("hero", "<Heroes>" + heroRows + "</Heroes>");
    give("soldier", "<Soldiers>" + soldierRow(1) + soldierRow(2) + soldierRow(3) + "</Soldiers>");
    give("item", "<Items>" + itemRows + "</Items>");
    give("hero_expand", R"(<HeroExpand>
        <LvType><Type ID="1"><Star Star="1" MaxLvl="10"/></Type></LvType>
        <ExpType><Type ID="1"><Level Lv="4" Exp="400" Num="2,0,0"/></Type></ExpType>
        <SpeedType><Type ID="1"><Speed Star="1" MoveSpeed="35"/></Type></SpeedType>
    </HeroExpand>)");
    give("hero_weight", R"(<HeroWeight speed_coefficient="10" star_coefficient="30"/>)");
    give("passivity", R"(<Passives><Passive ID="1" HpPer="10" AttackPer="50" FightingPower="7"/></Passives>)");
    give("skill", R"(<Skills><Skill ID="101"><Level Lv="1" FightingPower="40"/></Skill></Skills>)");
    give("global", R"(<global><setting AttackUseForce="5"/></global>)");
}

class HeroesTest : public PlayerDataTest
{
protected:
    HeroesTest()
    {
        // The tables are in place before the hero manager is fetched here. BagManager is fetched
        // without using the result, so that it exists when the item messages arrive.
        giveTables();
        heroes = HeroDataManager::singleton();
        BagManager::singleton();
        heroes->registerHeroDataChangedListener(
            {.owner = this,
             .onHero =
                 [this](const ClientHeroInfo* hero) { changes.push_back("hero " + std::to_string(hero->getID())); },
             .onSoldier = std::bind_front(&HeroesTest::noteSoldier, this)});
    }

    void send(const Record& hero)
    {
        MessageWriter frame = serverFrame(2601, 96);
        write(frame, 8, hero);
        server.deliver(frame);
    }

    void sendAll(const std::vector<Record>& records)
    {
        MessageWriter frame = serverFrame(2605, 24 + 88 * records.size());
        frame.u8(4, 2).u8(5, 3).u8(6, static_cast<uint8_t>(records.size()));
        for (size_t index = 0; index < records.size(); ++index)
            write(frame, 24 + 88 * index, records[index]);
        server.deliver(frame);
    }

    // The count is the new total and not a difference, so 0 says that none is left.
    void setItem(int id, int count) { server.deliver(serverFrame(2402, 12).i32(4, count).i32(8, id)); }
    const ClientHeroInfo& hero(int id = 1) const { return *heroes->getHeroInfoByID(id); }
    // Hands over the notes and empties the list, so the next check sees only what happened since.
    std::vector<std::string> takeChanges() { return std::exchange(changes, {}); }

    HeroDataManager* heroes = nullptr;
    std::vector<std::string> changes;

private:
    void noteSoldier(int heroId, const SoldierInfo* soldier)
    {
        // A change of shards is announced with a null soldier, which is noted as 0.
        changes.push_back(SSString("soldier {1} of {2}").format(soldier ? soldier->getSoldierID() : 0, heroId).str());
    }

    // Hero 3 alone is of type 2 and hero 4 alone needs 20 shards, so the expected orders show
    // which key decided.
    void giveTables()
    {
        giveHeroTables(std::bind_front(&HeroesTest::give, this),
                       heroRow(1, 1, 10) + heroRow(2, 1, 10) + heroRow(3, 2, 10) + heroRow(4, 1, 20),
                       R"(<Item Id="101" Type="4"/><Item Id="102" Type="4"/><Item Id="104" Type="4"/>
                          <Item Id="201" Type="0"/><Item Id="203" Type="0"/>)");
    }
};

// A table of many heroes, none owned, each collecting its shards.
class ManyHeroesTest : public PlayerDataTest
{
protected:
    static constexpr int kHeroes = 400;
    static constexpr int kShardsToSummon = 50;

    // Stays below 50, so no hero becomes summonable, and repeats every 50 ids, so equal counts do
    // occur and the id has to decide.
    static int shardsOf(int id) { return id * 37 % kShardsToSummon; }

    ManyHeroesTest()
    {
        std::string heroRows;
        std::string itemRows;
        for (int id = 1; id <= kHeroes; ++id)
        {
            heroRows += heroRow(id, 1 + id % 3, kShardsToSummon);
            itemRows += "<Item Id=\"" + std::to_string(100 + id) + "\" Type=\"4\"/>";
        }
        giveHeroTables(std::bind_front(&ManyHeroesTest::give, this), heroRows, itemRows);
        BagManager::singleton();
    }

    // One shard count for each hero, as a bag's items come.
    void sendShards(int shards(int id))
    {
        for (int id = 1; id <= kHeroes; ++id)
            server.deliver(serverFrame(2402, 12).i32(4, shards(id)).i32(8, 100 + id));
    }

    static std::vector<int> preparationOrder(int shards(int id))
    {
        std::vector<int> ids(kHeroes);
        std::iota(ids.begin(), ids.end(), 1);
        // All keys sort falling, and the minus sign turns the last one round: with equal type and
        // shards the lower id comes first. The type must follow the same 1 + id % 3 that the table
        // rows were given.
        std::ranges::sort(ids, std::greater(), [&](int id) { return std::tuple(1 + id % 3, shards(id), -id); });
        return ids;
    }
};
} // namespace

TEST_F(HeroesTest, DerivesValuesFromStarLevelTalentSkillAndTroop)
{
    send({});
    EXPECT_EQ(hero().getLvMaxHP(), 100u);

    // Three levels above the first add growth. HP is 150 + 3 x 10 = 180, and 10 percent more makes
    // 198. Attack is 30 + 7.5, cut to 37, and half as much again makes 55; uncut it would give 56.
    // Defence is 15 + 4.5, cut to 19.
    send({.star = 1, .level = 4, .talent = 1});
    EXPECT_EQ(hero().getLvMaxHP(), 198u);
    EXPECT_EQ(hero().getLvBaseAttackVal(), 55u); // 37.5 is cut before the talent adds its half.
    EXPECT_EQ(hero().getLvBaseDef(), 19u);
    // Level 4 multiplies the sum of 1.5 x 4 and the speed part, 35 / 10 cut to 3, times 2. To this
    // come the skill's 40 x 1.5, the talent's 7, the soldier's 9 and 30 for the one star.
    EXPECT_EQ(hero().getLvBaseFightingCapacity(), 4 * (6 + 3 * 2) + 60 + 7 + 9 + 30u);
    EXPECT_EQ(hero().getActiveSoldier()->getActiveMaxSoldierCount(), 6 + 2);
    EXPECT_EQ(hero().getMaxLevel(), 10);
    EXPECT_EQ(hero().getCurrentExp(), 55);
    EXPECT_EQ(hero().getMaxExp(), 400);
    EXPECT_EQ(hero().getNeedShardCount(), 25);
    EXPECT_TRUE(hero().isStarMax());
    EXPECT_FALSE(hero().isQualityMax());
}

TEST_F(HeroesTest, ListsOwnedHeroesByTypeQualityLevelAndId)
{
    EXPECT_THAT(heroes->getPreparationHeroIDList(), ElementsAre(3, 1, 2, 4));
    EXPECT_EQ(heroes->getNextHeroID(1), 0);

    // Hero 99 has no table row and is passed over. With equal type, quality and level, owned
    // heroes stand by falling id, while those in preparation above stand by rising id.
    sendAll({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}, {.id = 99}});
    EXPECT_THAT(takeChanges(), ElementsAre("hero 1", "hero 2", "hero 3", "hero 4"));
    EXPECT_THAT(heroes->getActiveHeroIDList(), ElementsAre(3, 4, 2, 1));
    EXPECT_THAT(heroes->getPreparationHeroList(), IsEmpty());

    // Heroes 3 and 4 are not in this list and still stay owned. Quality weighs more than level:
    // hero 1 with quality 1 stands ahead of hero 2 with level 4.
    sendAll({{.id = 1, .quality = 1}, {.id = 2, .level = 4}});
    EXPECT_THAT(heroes->getActiveHeroIDList(), ElementsAre(3, 1, 2, 4));
    // Both directions wrap round at the ends of the list. An id that is not in it leads to the
    // first hero, and with no hero owned the answer was 0.
    EXPECT_EQ(heroes->getNextHeroID(4), 3);
    EXPECT_EQ(heroes->getLastHeroID(3), 4);
    EXPECT_EQ(heroes->getLastHeroID(99), 3);
}

TEST_F(HeroesTest, ARecordWithoutTableRowsChangesNothing)
{
    send({.quality = 7});
    send({.star = 7});
    EXPECT_FALSE(hero().isActive());
    EXPECT_EQ(hero().getHeroCurrentQtyData(), nullptr);
    EXPECT_THAT(changes, IsEmpty());

    send({.level = 2});
    // Quality 1 exists but has no star 7. The record has to be refused as a whole: the level stays
    // 2 and the quality 0, with no half of it applied.
    send({.star = 7, .quality = 1, .level = 3});
    EXPECT_EQ(hero().getCurrentLv(), 2);
    EXPECT_FALSE(hero().isQualityMax());
}

// The server sends a hero's record again with each change: a record that the tables cannot place is named once.
TEST_F(HeroesTest, ARecordWithoutTableRowsIsNamedOnce)
{
    const std::string log = logOf([this] {
        // The two failures take turns, so remembering just the latest one would not keep the log
        // to one line each.
        for (int frame = 0; frame < 50; ++frame)
        {
            send({.quality = 7});
            send({.star = 7});
        }
    });
    EXPECT_EQ(linesHolding(log, "could not found hero quality - [7] data, hero id:[1]"), 1);
    EXPECT_EQ(linesHolding(log, "could not found hero star - [7] data, hero id:[1]"), 1);
}

// Each record that fails is named once, whichever other record failed alike, and again after a reload.
TEST_F(HeroesTest, EachFailingRecordIsNamedOnceAndAgainAfterAReload)
{
    // Soldier 9 has no table row, and soldier 1 comes twice. The line about soldier 9 does not
    // name the hero, so it is expected twice below, once for each of the two heroes.
    const std::vector<MsgHeroData::Soldier> faulty = {
        {.id = 9, .level = 1, .count = 1}, {.id = 1, .level = 1, .count = 3}, {.id = 1, .level = 2, .count = 3}};
    const auto frames = [&](int count) {
        return logOf([&] {
            for (int frame = 0; frame < count; ++frame)
            {
                for (const uint8_t id : {1, 2})
                {
                    send({.id = id, .quality = 7});
                    send({.id = id, .soldiers = faulty});
                }
            }
        });
    };
    const std::pair<const char*, int> named[] = {
        {"could not found hero quality - [7] data, hero id:[1]", 1},
        {"could not found hero quality - [7] data, hero id:[2]", 1},
        {"could not found Soldier config data by id:[9]", 2},
        {"soldier was exist, create failed, id:[1], hero id:[1]", 1},
        {"soldier was exist, create failed, id:[1], hero id:[2]", 1},
    };
    const std::string log = frames(20);
    for (const auto& [line, times] : named)
        EXPECT_EQ(linesHolding(log, line), times) << line;

    // The reload also forgets which failures were named, so a single round brings every line back.
    reload();
    const std::string afterReload = frames(1);
    for (const auto& [line, times] : named)
        EXPECT_EQ(linesHolding(afterReload, line), times) << line << " after a reload";
}

// The bytes that the client does not read are kept for the screens, and experience is unsigned.
TEST_F(HeroesTest, TheStoredRecordKeepsItsUnreadBytesAndAnUnsignedExperience)
{
    MessageWriter frame = serverFrame(2601, 96);
    write(frame, 8, {});
    // The record starts at byte 8 of the frame. This experience is above INT_MAX and would turn
    // negative in a signed 32-bit field.
    frame.u8(8 + 7, 0x71).u8(8 + 8, 0x81).u8(8 + 22, 0x22).u8(8 + 23, 0x23).u32(8 + 24, 0xF0000000u);
    // Each byte holds its own offset, so a byte stored in the wrong place shows in the comparison.
    for (size_t offset = 28; offset < 40; ++offset)
        frame.u8(8 + offset, static_cast<uint8_t>(offset));
    server.deliver(frame);

    const MsgHeroData& record = *hero().getServerHeroData();
    EXPECT_EQ(hero().getCurrentExp(), 4026531840u);
    EXPECT_THAT(record.unreadAt7, ElementsAre(0x71, 0x81));
    EXPECT_THAT(record.unreadAt22, ElementsAre(0x22, 0x23));
    EXPECT_THAT(record.unreadAt28, ElementsAre(28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39));
}

TEST_F(HeroesTest, ShardsMakeAHeroSummonableOnceAndForGood)
{
    // Hero 4 has 12 of 20 shards and hero 1 has 5 of 10, so neither is announced. Their counts do
    // decide the order later on, where 4 stands before 1.
    setItem(104, 12);
    setItem(101, 5);
    EXPECT_THAT(changes, IsEmpty());
    // The tenth shard makes hero 2 summonable. The eleventh announces nothing more, and the fall
    // to 0 does not take it back.
    for (const int count : {10, 11, 0})
        setItem(102, count);
    EXPECT_THAT(takeChanges(), ElementsAre("hero 2"));
    EXPECT_TRUE(hero(2).isCanBeCalling());
    EXPECT_THAT(heroes->getReadinessHeroIDList(), ElementsAre(2));
    EXPECT_THAT(heroes->getPreparationHeroIDList(), ElementsAre(3, 4, 1));

    send({.id = 2});
    EXPECT_THAT(takeChanges(), ElementsAre("hero 2"));
    EXPECT_FALSE(hero(2).isCanBeCalling());
    EXPECT_THAT(heroes->getReadinessHeroIDList(), IsEmpty());
}

TEST_F(HeroesTest, AReloadForgetsHeroesShardsAndListeners)
{
    send({.building = 7});
    setItem(102, 10);
    // Taken before the reload, so the empty list at the end shows that the listener is gone, even
    // though the same ten shards make hero 2 summonable anew.
    takeChanges();
    reload();
    EXPECT_THAT(heroes->getPreparationHeroIDList(), ElementsAre(3, 1, 2, 4));
    EXPECT_FALSE(hero(2).isCanBeCalling());
    EXPECT_EQ(heroes->getHeroIDByBuildingID(7), 0);

    setItem(102, 10);
    EXPECT_THAT(heroes->getReadinessHeroIDList(), ElementsAre(2));
    EXPECT_THAT(changes, IsEmpty());
}

// The test itself stands registered: a second record of it is refused, and named once while the first stands.
TEST_F(HeroesTest, AnOwnerKeepsItsFirstRecordAndARefusalIsNamedOnceWhileItStands)
{
    constexpr const char* refused = "register hero data changed listener failed, this listener already exist";
    std::vector<std::string> seen;
    const HeroInfoChanged second{.owner = this, .onHero = [&seen](const ClientHeroInfo*) { seen.push_back("second"); }};
    const auto registerThrice = [&] {
        for (int time = 0; time < 3; ++time)
            heroes->registerHeroDataChangedListener(second);
    };
    EXPECT_EQ(linesHolding(logOf(registerThrice), refused), 1);
    send({});
    EXPECT_THAT(takeChanges(), ElementsAre("hero 1"));
    EXPECT_THAT(seen, IsEmpty());

    heroes->unRegisterHeroDataChangedListener(this);
    // The first of these three calls is accepted and the other two are refused, which gives one
    // line again: removing the owner has to clear the memory of the earlier refusal too.
    EXPECT_EQ(linesHolding(logOf(registerThrice), refused), 1);
    send({});
    EXPECT_THAT(seen, ElementsAre("second"));
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(HeroesTest, AnAttributeMessageKeepsTheSoldiersAndShowsTheOldLevelWhileItIsAnnounced)
{
    const char* attributes = "01010001 04012a00 0b000c00 01000e00 0f000900 e8030000";
    server.deliver(2602, attributes);
    EXPECT_FALSE(hero().isActive());

    send({.level = 3});
    int levelSeen = 0;
    // The listener removes itself while it is being called, so the manager has to bear a change of
    // its listeners during an announcement. At this moment getLastLv() still gives 3, the level
    // before the message; it turns to 4 only afterwards.
    heroes->registerHeroDataChangedListener({.owner = &levelSeen, .onHero = [&](const ClientHeroInfo* changed) {
                                                 levelSeen = changed->getLastLv();
                                                 heroes->unRegisterHeroDataChangedListener(&levelSeen);
                                             }});
    server.deliver(2602, attributes);
    EXPECT_EQ(levelSeen, 3);
    EXPECT_EQ(hero().getLastLv(), 4);
    EXPECT_EQ(hero().getActiveSoldier()->getSoldierCount(), 3);

    const MsgHeroData& data = *hero().getServerHeroData();
    EXPECT_THAT((std::vector<int>{data.star, data.force, data.leadSkillId, data.newLeadSkillId, data.perksSkillId,
                                  data.newPerksSkillId, data.skillExp, data.buildingId, static_cast<int>(data.exp)}),
                ElementsAre(1, 42, 11, 12, 1, 14, 15, 9, 1000));
}

TEST_F(HeroesTest, BuildsSoldiersFromTheRecordAndLocksTheRest)
{
    // The second entry for soldier 1 supplies the count of 5. Soldier 2 has no row for level 9 and
    // stays locked, as does soldier 3, which the record leaves out; both are still listed. Soldier
    // 77 does not belong to the hero and is not.
    send({.soldiers = {{1, 1, 3}, {1, 2, 5}, {2, 9, 4}, {77, 1, 1}}});
    EXPECT_THAT(hero().getSoldierIDList(), ElementsAre(1, 2, 3));
    EXPECT_EQ(hero().getActiveSoldier()->getSoldierCount(), 5);
    EXPECT_FALSE(hero().getSoldierByID(2)->isActive());
    EXPECT_FALSE(hero().getSoldierByID(3)->isActive());
}

TEST_F(HeroesTest, SoldierShardsUnlockUpgradeAndReorder)
{
    sendAll({{.id = 1}, {.id = 2}});
    takeChanges();
    // Five shards are the price of unlocking soldier 3, which both heroes lack, so both are
    // announced. It then moves ahead of soldier 2, which has no shards.
    setItem(203, 5);
    EXPECT_THAT(takeChanges(), ElementsAre("soldier 0 of 1", "soldier 0 of 2"));
    EXPECT_THAT(hero().getSoldierIDList(), ElementsAre(1, 3, 2));
    EXPECT_TRUE(hero().getSoldierByID(3)->isCanCalling());

    // Ten shards make soldier 1 upgradable, and the later 0 leaves that standing. For soldier 3,
    // having 4 of the 5 shards takes the calling back.
    setItem(201, 10);
    setItem(201, 0);
    setItem(203, 4);
    EXPECT_TRUE(hero().getSoldierByID(1)->isCanUpgrade());
    EXPECT_FALSE(hero().getSoldierByID(3)->isCanCalling());
}

TEST_F(HeroesTest, ASoldierMessageUpdatesTheHeroAndAnnouncesAnUnlocking)
{
    send({});
    takeChanges();
    const unsigned capacity = hero().getLvBaseFightingCapacity();
    // The four bytes are hero, soldier, level and count. Level 2 has a Power of 19 in place of 9,
    // hence the 10 more; the change of the count from 3 to 7 adds nothing to the capacity.
    server.deliver(2603, "01010207");
    EXPECT_EQ(hero().getLvBaseFightingCapacity(), capacity + 10);
    EXPECT_EQ(hero().getServerHeroData()->soldiers[0].count, 7);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), IsEmpty());

    // The first message unlocks soldier 2 and brings the tip. The next names a soldier without a
    // row and the last a hero not owned, so neither leaves a tip or a note.
    server.deliver(2603, "01020100");
    server.deliver(2603, "01630100");
    server.deliver(2603, "02010100");
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre(testing::StartsWith("Wren")));
    EXPECT_THAT(changes, ElementsAre("soldier 1 of 1", "soldier 2 of 1"));
}

TEST_F(HeroesTest, CountsATrainingDown)
{
    send({});
    const SoldierInfo& soldier = *hero().getActiveSoldier();
    // Before any training message the time is worked out from the table: three places free out of
    // six, at 20 seconds each.
    EXPECT_EQ(soldier.getTrainDelateTime(), (6 - 3) * 20);

    // Three are in training at 10 seconds each, and the first has 7 left. Five seconds later that
    // one needs 2 more and the other two need 20, which makes 22.
    server.deliver(2604, "01010300 0a000000 07000000");
    m_clock.frame(std::chrono::seconds(5));
    EXPECT_EQ(soldier.getTrainDelateTime(), 2 * 10 + 7 - 5);

    server.deliver(2603, "01010106");
    server.deliver(2604, "01010000 00000000 00000000");
    EXPECT_FALSE(soldier.isTrain());
    EXPECT_EQ(soldier.getTrainDelateTime(), 0);
}

TEST_F(HeroesTest, HeroesThatChangePlacesBothKeepABuilding)
{
    send({.id = 3});
    EXPECT_FALSE(heroes->isThereHeroInBuild());

    sendAll({{.id = 1, .building = 7}, {.id = 2, .building = 8}});
    EXPECT_FALSE(heroes->isThereNoneSoldier());
    // Hero 1 takes building 8 while hero 2 is still noted there. When hero 2 then moves to 7, it
    // must not clear an entry that is no longer its own, or hero 1 would lose its place.
    sendAll({{.id = 1, .force = 4, .building = 8}, {.id = 2, .building = 7, .soldiers = {{1, 1, 0}}}});
    EXPECT_EQ(heroes->getHeroIDByBuildingID(7), 2);
    EXPECT_EQ(heroes->getHeroIDByBuildingID(8), 1);
    EXPECT_EQ(hero().getOldBuildingID(), 7);
    // Hero 1 has a force of 4, below the 5 that an attack uses. Hero 2 has a soldier entry with a
    // count of 0, which is what the next check finds.
    EXPECT_EQ(heroes->getHeroInBuildForceNotEnoughCount(), 1);
    EXPECT_TRUE(heroes->isThereNoneSoldier());

    send({.id = 1});
    EXPECT_EQ(heroes->getHeroIDByBuildingID(8), 0);
}

TEST_F(HeroesTest, APreviewLeavesTheBuildingsAlone)
{
    send({.building = 7});
    MsgHeroData next = *hero().getServerHeroData();
    next.quality = 1;
    next.buildingId = 8;
    ClientHeroInfo preview;
    // The preview works out its values from the changed copy, here the 500 HP of quality 1, but
    // must not enter itself under building 8, or the real hero's place would be overwritten.
    ASSERT_TRUE(preview.initializeAsPreview(next, true));
    EXPECT_EQ(preview.getLvMaxHP(), 500u);
    EXPECT_EQ(heroes->getHeroIDByBuildingID(8), 0);
}

TEST_F(HeroesTest, FreeResetsReachTheirOneCallback)
{
    int calls = 0;
    heroes->setHeroOtherInfoChangedCallBack(this, [&calls] { ++calls; });
    sendAll({});
    EXPECT_EQ(heroes->getPlayerStrategyFreeTimes(), 2);
    // A callback without an owner is not called, and the earlier one no longer is either: the
    // message below updates the times while calls stays at the 1 from the full list.
    heroes->setHeroOtherInfoChangedCallBack(nullptr, [&calls] { ++calls; });
    server.deliver(2606, "0405");
    EXPECT_EQ(heroes->getPlayerTalentFreeTimes(), 5);
    EXPECT_EQ(calls, 1);
}

// Each shard count moves its hero alone into its place, where every count sorted every hero again: after each burst
// the heroes in preparation stand by kind, then shards, then id, and those with all their shards wait to be summoned.
TEST_F(ManyHeroesTest, ABurstOfShardCountsLeavesThePreparationInOrder)
{
    HeroDataManager* heroes = HeroDataManager::singleton();
    sendShards(shardsOf);
    EXPECT_EQ(heroes->getPreparationHeroIDList(), preparationOrder(shardsOf));
    EXPECT_THAT(heroes->getReadinessHeroIDList(), IsEmpty());

    // Counts run from 0 to 6 only, so many heroes tie and the id decides more often than in the
    // first burst.
    const auto fewer = [](int id) { return id * 11 % 7; };
    sendShards(fewer);
    EXPECT_EQ(heroes->getPreparationHeroIDList(), preparationOrder(fewer));

    // Every tenth now has all it needs.
    const auto summonable = [](int id) { return id % 10 == 0 ? kShardsToSummon : id % 5; };
    sendShards(summonable);
    std::vector<int> preparing = preparationOrder(summonable);
    std::erase_if(preparing, [](int id) { return id % 10 == 0; });
    EXPECT_EQ(heroes->getPreparationHeroIDList(), preparing);
    std::vector<int> ready;
    // Summonable heroes of one type stand by falling id, the reverse of those in preparation. They
    // are collected in that order, and the stable sort by type keeps it within each type.
    for (int id = kHeroes; id >= 1; --id)
    {
        if (id % 10 == 0)
            ready.push_back(id);
    }
    std::ranges::stable_sort(ready, std::greater(), [](int id) { return 1 + id % 3; });
    EXPECT_EQ(heroes->getReadinessHeroIDList(), ready);
}
