// The stand-in, and a bare client that speaks to it without the game's handlers.
#pragma once

#include "net/CNetClient.h"
#include "standin/Server.h"
#include "support/ScratchFolder.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

class BareClientTest : public testing::Test
{
protected:
    static constexpr int64_t kUserId = 100001;
    static constexpr const char* kAccessKey = "standin-key-100001";

    // A kept account lives in a data folder of the test's own, as one run of the game after another has it.
    void start(standin::Scenario scenario = standin::Scenario::Veteran, bool isKept = false);
    // A new stand-in on the account that the last one kept.
    void restart();
    void order(const standin::Words& words) { ASSERT_EQ(standIn->order(words), ""); }
    void connect(uint16_t port);

    // These give the ids of the frames that come back; frames() and last() read them.
    std::vector<int> exchange(const MessageWriter& request);
    std::vector<int> receive();
    // One receive step, as the game takes in a frame: the id of the frame that it gave, if any.
    std::optional<int> pickOne();
    std::vector<int> askLoginServer(const char* accessKey = kAccessKey);
    std::vector<int> askGameServer(const std::string& ticket);
    std::vector<int> logIn();

    // Those of the latest exchange, in order.
    const std::vector<std::string>& frames() const { return m_frames; }
    MessageReader last(int id) { return MessageReader(m_lastFrames[id]); }

    std::string savePath() const { return standin::StandIn::savePath(m_data.path(), m_scenario); }

    TestClock clock;
    std::unique_ptr<standin::StandIn> standIn;

private:
    ScratchFolder m_settings;
    ScratchFolder m_data;
    standin::Scenario m_scenario = standin::Scenario::Veteran;
    CNetClient m_client;
    std::vector<std::string> m_frames;
    std::map<int, std::string> m_lastFrames;
};
