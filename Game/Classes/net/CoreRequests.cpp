#include "net/CoreRequests.h"

#include "net/MessageWriter.h"

bool RequestActive()
{
    return MessageWriter(MsgId::Heartbeat).send();
}

bool RequestGainresBuilding(int buildingId)
{
    return MessageWriter(MsgId::CollectResource, 12).i32(8, buildingId).send();
}
