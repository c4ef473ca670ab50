/*
 * Builds one frame per request with a MessageWriter and answers with the result of its send(). The
 * first argument of each field call is the field's byte offset in the frame, counted from the
 * frame's start, so offsets and lengths have to match what the server expects. No state is kept
 * between requests.
 */
#include "net/CoreRequests.h"

#include "net/MessageWriter.h"
#include "player/Player.h"

namespace
{
constexpr int kPrivateChannel = 1;
constexpr size_t kChatLength = 136;
constexpr size_t kChatTextSize = 64;
} // namespace

// A heartbeat carries no fields, so the writer's default length is enough.
bool RequestActive()
{
    return MessageWriter(MsgId::Heartbeat).send();
}

bool RequestGainresBuilding(int buildingId)
{
    return MessageWriter(MsgId::CollectResource, 12).i32(8, buildingId).send();
}

bool RequestCreateBuilding(int type, int x, int y, int finishesQueueHead)
{
    // The layout of the city's own build request; the server numbers the new building.
    constexpr int kNoBuildingIndex = -1;
    // The cell goes out as two 16-bit fields, so only the low 16 bits of x and y are sent: 65537
    // would arrive as 1.
    return MessageWriter(MsgId::Build, 28)
        .i32(8, type)
        .i32(12, kNoBuildingIndex)
        .u16(16, static_cast<uint16_t>(x))
        .u16(18, static_cast<uint16_t>(y))
        .i32(20, finishesQueueHead)
        .send();
}

bool RequestCancelBuild(int building)
{
    return MessageWriter(MsgId::CancelBuild, 12).i32(8, building).send();
}

bool RequestSpeedBuild(int building)
{
    return MessageWriter(MsgId::SpeedUpBuild, 12).i32(8, building).send();
}

bool RequestChangeBuilding(int building, int target)
{
    return MessageWriter(MsgId::AdvanceBuilding, 16).i32(8, building).i32(12, target).send();
}

bool RequestFillStorageCredit(int storeType, int amount)
{
    return MessageWriter(MsgId::BuyResource, 20).i32(8, storeType).i32(12, amount).send();
}

bool RequestDelBuilding(int building, int mode)
{
    return MessageWriter(MsgId::RemoveBuilding, 16).i32(8, building).i32(12, mode).send();
}

bool RequestMoveBuild(int building, unsigned short x, unsigned short y)
{
    return MessageWriter(MsgId::MoveBuilding, 16).i32(8, building).u16(12, x).u16(14, y).send();
}

bool RequesGainCashAward(unsigned char rewardId, char claim)
{
    return MessageWriter(MsgId::GainCashAward, 12).u8(8, rewardId).i8(9, claim).send();
}

bool RequestChat(int channel, const char* text, long long target)
{
    // The fields sit where the chat of today has them.
    MessageWriter chat(MsgId::Chat, kChatLength);
    // On other channels the target passed in is ignored and no call sets the eight bytes at 16.
    if (channel == kPrivateChannel)
        chat.i64(16, target);
    // The text field spans the bytes 68 to 131; a null text goes out as an empty one.
    return chat.i32(28, channel).text(68, kChatTextSize, text ? text : "").send();
}

bool RequestGetWorldChat()
{
    return MessageWriter(MsgId::GetWorldChat, 12).send();
}

bool RequestAddfriend(int operation, long long player)
{
    // The 64-bit id sits at 16, a multiple of 8, so no call sets the bytes 12 to 15.
    return MessageWriter(MsgId::ChangeFriend, 24).i32(8, operation).i64(16, player).send();
}

bool RequestChoosePlayer(long long player)
{
    return MessageWriter(MsgId::ChoosePlayer, 16).i64(8, player).send();
}

// The main player must exist by now, as its id goes into the frame.
bool RequestPlayerRank(int first, int second)
{
    return MessageWriter(MsgId::GetPowerRanking, 24)
        .i64(8, GetMainPlayer()->GetUserId())
        .i32(16, first)
        .i32(20, second)
        .send();
}
