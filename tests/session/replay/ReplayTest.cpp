/*
 * Makes replays out of server messages and plays them through the replay session. compose()
 * strings the records together in the order of a live battle, with a head under id 0 in front;
 * play() stores them as a file and has it read, and playToEnd() runs it out.
 */
#include "ReplayTest.h"

#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "net/ReplayFile.h"
#include "session/screens/CRecordResultUI.h"
#include "ui/TipUIMgr.h"

namespace
{
std::string recordOf(const MessageWriter& message)
{
    return replay_file::makeRecord(MessageReader(message.data()).id(), message.frame());
}
} // namespace

ReplayTest::ReplayTest()
{
    VersionManager::singleton()->SetVersion("1.2.0");
    replay = CRecordRaidManager::singleton();
    CRecordResultUI::singleton()->init();
    m_scene.add(Stage::singleton());
}

void ReplayTest::useRealModels(bool real) const
{
    if (real)
        ModelSet::use();
    else
        m_nullModels.use();
}

std::string ReplayTest::compose(const std::vector<MSG_ACTION_INFO>& actions, const std::vector<MessageWriter>& setup,
                                int type)
{
    // As a record the head takes 16 bytes, four of them the record's own, so the version starts at
    // byte 4 of the file.
    const MessageWriter head = serverFrame(0, 12).i32(0, VersionManager::singleton()->GetVersionNumber()).i32(4, type);
    std::string records = replay_file::makeRecord(MsgId{0}, head.frame()) + recordOf(reply(type));
    for (const MessageWriter& message : setup)
        records += recordOf(message);
    return records + recordOf(dataReady(type)) + recordOf(writeActionLog(actions));
}

void ReplayTest::play(const std::string& records)
{
    replay->readLocalVideo(m_content.write("packaged.replay", records).c_str());
}

void ReplayTest::playToEnd()
{
    while (replay->isDoRun())
        replay->run();
}

bool ReplayTest::wasSentHome()
{
    // Compared before the tips are cleared. The clearing makes the next call depend on a new tip,
    // so a loop over bad replays can't pass on an old one.
    const bool wasTold = lastTip() == textOf("error_38").str();
    TipUIMgr::singleton()->clearAllSystemTips();
    return wasTold && gameState() == E_Game_State::OwnCity && !replay->isVolid();
}
