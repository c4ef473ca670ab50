#include "screens/tutorial/CTutorialManager.h"

#include "net/MessageReader.h"
#include "net/NetMessage.h"

void CTutorialManager::Initialize()
{
    NetMessage::Instance()->RegisterListener(MsgId::FinishedTutorials, this, &CTutorialManager::_onFinishedTutorials);
    GameReloadManager::sharedManager()->Register(this);
}

void CTutorialManager::_onFinishedTutorials(const char* frame)
{
    const MessageReader message(frame);
    for (const MessageReader& entry : message.records(/*first*/ 16, /*size*/ 4, /*count*/ message.i32(4)))
        m_done.insert(entry.i32(0));
}
