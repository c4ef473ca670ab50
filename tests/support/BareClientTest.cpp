#include "support/BareClientTest.h"

#include "Engine/io/Files.h"
#include "core/Langh.h"
#include "support/Paths.h"

void BareClientTest::start(standin::Scenario scenario, bool isKept)
{
    m_scenario = scenario;
    engine::Files::setContentRoots({sampleContentFolder()});
    standIn = standin::StandIn::start(scenario, m_settings.path(), {},
                                      {.dataFolder = isKept ? m_data.path() : std::string()});
    // A failed assertion leaves only this function; the caller goes on with a null standIn.
    ASSERT_NE(standIn, nullptr);
    engine::Files::setContentRoots({m_settings.path(), sampleContentFolder()});
}

void BareClientTest::restart()
{
    standIn.reset();
    start(m_scenario, /*isKept*/ true);
}

void BareClientTest::connect(uint16_t port)
{
    m_client.SetHost("127.0.0.1", port);
    ASSERT_TRUE(m_client.Connect());
}

std::vector<int> BareClientTest::exchange(const MessageWriter& request)
{
    std::string frame = request.frame();
    // The id is read before enciphering, which changes the frame in place. The first four bytes
    // stay plain: of 32 bytes, 28 are enciphered.
    if (!MsgHead::isSentPlain(MessageReader(frame).id()))
        Langh::Instance()->encipher(&frame[4], frame.size() - 4);
    m_client.SendMsg(frame);
    return receive();
}

// The stand-in keeps only some frames' worth on their way at a time, so it settles again while it holds some back.
std::vector<int> BareClientTest::receive()
{
    // Only the list is cleared. The frames kept by id remain, so last() may give one from an
    // earlier exchange.
    m_frames.clear();
    std::vector<int> ids;
    do
    {
        standIn->settle();
        while (const std::optional<int> id = pickOne())
            ids.push_back(*id);
    } while (standIn->server().isHoldingBack());
    return ids;
}

std::optional<int> BareClientTest::pickOne()
{
    const auto message = m_client.PickMsg();
    if (!message)
        return std::nullopt;
    const MessageReader frame(message->data());
    // A later frame with the same id replaces the earlier one here, while m_frames keeps both.
    m_lastFrames[static_cast<int>(frame.id())] = m_frames.emplace_back(frame.bytes());
    return static_cast<int>(frame.id());
}

std::vector<int> BareClientTest::askLoginServer(const char* accessKey)
{
    connect(standIn->ports().login);
    return exchange(MessageWriter(MsgId{502}, 152).i64(8, kUserId).text(16, 128, accessKey));
}

std::vector<int> BareClientTest::askGameServer(const std::string& ticket)
{
    connect(standIn->ports().game);
    return exchange(MessageWriter(MsgId{503}, 192).i64(8, kUserId).text(16, 25, ticket));
}

std::vector<int> BareClientTest::logIn()
{
    askLoginServer();
    // The ticket is the text at offset 48 of frame 504, so the login server's answer must have
    // come first.
    askGameServer(last(504).text(48, 25));
    return exchange(MessageWriter(MsgId{1005}, 16).i64(8, kUserId));
}
