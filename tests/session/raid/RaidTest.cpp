/*
 * Builds the server frames that set up a raid and drives the session through them. The static
 * builders put each field at a fixed offset. begin() delivers the reply, the set-up and the ready
 * message in that order, then drops the frames and events this caused, so that a test sees only
 * what follows. step() and runToEnd() then advance the session. takeRequestIds() and takeLogs()
 * draw on the same frames at the fake server, so a call to one also uses up what the other would
 * have returned.
 */
#include "RaidTest.h"

#include "support/battle/NullModel.h"
#include "ui/TipUIMgr.h"

#include <algorithm>

RaidTest::RaidTest()
{
    engine::Files::setWritablePath(m_content.path());
    // The ids match the Spell enum. A fixture that wants the sample spells has to remove this file
    // again, as the replay fidelity tests do.
    m_content.write("resource/xml/strategic.xml", R"(<Strategies>
        <Strategy ID="1" ClassTpye="2" CoolDownTime="2500">
            <Level UpTime="2" BuffId="6" Raidus="6" LastTime="1000"/>
        </Strategy>
        <Strategy ID="2" ClassTpye="4" CoolDownTime="2500" DelayTime="20">
            <Level UpTime="1" BuffId="8" Raidus="6" LastTime="1000"/>
        </Strategy>
    </Strategies>)");
    NullModel::registerForAllKinds();
    session = CBattleManager::singleton();
    session->RegListener(this);
}

RaidTest::~RaidTest()
{
    // The session is a singleton that can outlive the fixture, so it must not keep a pointer to
    // it.
    session->UnRegListener(this);
}

MessageWriter RaidTest::reply(int type, int error, int stageId)
{
    return serverFrame(2651, 32).i32(4, type).i32(8, error).i64(16, 77).i32(24, stageId);
}

MessageWriter RaidTest::buildings(const std::vector<SentBuilding>& list)
{
    // The size is that of the whole frame: three buildings take 24 + 3 * 16 = 72 bytes.
    MessageWriter frame = serverFrame(2658, 24 + 16 * list.size()).i16(6, list.size());
    for (size_t at = 24; const SentBuilding& building : list)
    {
        frame.i32(at, building.busySeconds).i32(at + 4, building.storage);
        frame.u16(at + 8, building.cell.x).u16(at + 10, building.cell.y);
        frame.u16(at + 12, building.index).u8(at + 14, building.type).u8(at + 15, /*level*/ 1);
        at += 16;
    }
    return frame;
}

MessageWriter RaidTest::heroes(int messageId, const std::vector<int>& heroIds)
{
    MessageWriter frame = serverFrame(messageId, 24 + 20 * heroIds.size()).i32(4, heroIds.size());
    for (size_t at = 24; const int id : heroIds)
    {
        frame.u8(at, id).u8(at + 1, /*level*/ 5).u8(at + 4, /*skill level*/ 1).u16(at + 6, /*tactic*/ 200 + id);
        frame.u8(at + 11, /*soldier*/ 1).u8(at + 12, /*soldier level*/ 1).u8(at + 13, kTroopSize);
        at += 20;
    }
    return frame;
}

MessageWriter RaidTest::spells(const std::vector<int>& ids, int durability, int level)
{
    MessageWriter frame = serverFrame(2686, 24 + 12 * ids.size()).i32(4, ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        frame.i32(24 + 12 * i, ids[i]).u8(28 + 12 * i, level).u8(29 + 12 * i, durability);
    return frame;
}

MessageWriter RaidTest::dataReady(int type)
{
    return serverFrame(2659, 20).i32(16, type);
}

std::vector<MessageWriter> RaidTest::smallRaid()
{
    return {
        buildings({{1, kTownHall, {20, 36}}, {2, kGoldStore, {14, 30}, 1000}, {3, kElixirStore, {14, 46}, 500}}),
        serverFrame(2678, 28).i32(4, 1).i32(24, /*guild skill*/ 2),
        spells({kTwiceSpell, kDelayedSpell}),
        heroes(2656, {1, 2, 3}),
    };
}

void RaidTest::begin(int type, const std::vector<MessageWriter>& setup)
{
    server.deliver(reply(type));
    for (const MessageWriter& message : setup)
        server.deliver(message);
    server.deliver(dataReady(type));
    server.takeFrames();
    events.clear();
}

void RaidTest::step(int count)
{
    for (int i = 0; i < count; ++i)
        session->run();
}

void RaidTest::runToEnd()
{
    // There is no limit on the steps: a battle that never ends would hang here.
    while (session->isBattleStart())
        session->run();
}

std::vector<int> RaidTest::takeRequestIds()
{
    std::vector<int> ids;
    for (const std::string& frame : server.takeFrames())
    {
        // Both ends count, so an action log (2661) is listed among the requests too.
        if (const int id = MessageReader(frame).u16(2); id >= 2650 && id <= 2666)
            ids.push_back(id);
    }
    return ids;
}

std::vector<std::vector<MSG_ACTION_INFO>> RaidTest::takeLogs()
{
    std::vector<std::vector<MSG_ACTION_INFO>> logs;
    for (const std::string& frame : server.takeFrames())
    {
        if (const MessageReader msg(frame); msg.u16(2) == 2661)
            logs.push_back(readActionLog(msg));
    }
    return logs;
}

int RaidTest::countOf(eBATTLE_EVENT event) const
{
    return static_cast<int>(std::ranges::count(events, event));
}

std::string RaidTest::lastTip()
{
    const std::vector<std::string> tips = TipUIMgr::singleton()->standingTips();
    return tips.empty() ? "" : tips.back();
}

CToy* RaidTest::findDefender(int buildingIndex)
{
    // A building may stand in the list of no camp, so that one is searched as well; the result is
    // null if neither has the index.
    for (const CAMP_TYPE camp : {CAMP_TYPE::Defender, CAMP_TYPE::None})
    {
        const ToyList& toys = world().getToyList(camp);
        if (const auto found = std::ranges::find(toys, buildingIndex, &CToy::getIndexId); found != toys.end())
            return *found;
    }
    return nullptr;
}
