/*
 * Drives the message layer over a real loopback connection and checks what it dispatches, sends
 * and keeps queued. The test plays the server: it writes raw bytes, waits until the client's
 * socket holds them, then calls the processing step by hand, so that the outcome of a step does
 * not depend on network timing. Dispatched frames are recorded as hex by listeners and handed out
 * by the step that produced them. The last test needs no socket of its own and checks the listener
 * table through a fake server.
 */
#include "net/NetMessage.h"
#include "Engine/io/Files.h"
#include "net/CSocket.h"
#include "net/INetClient.h"
#include "support/FakeServer.h"
#include "support/Hex.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// 9001 is 0x2329, so frames with this id show the bytes 2923 after their length.
constexpr MsgId kNews{9001};

// The message layer on a real connection, whose other end the test drives byte by byte.
class Connected : public testing::Test
{
protected:
    void SetUp() override
    {
        m_content.write("resource/xml/service.xml", R"(<service CipherKey="testkey1"/>)");
        engine::Files::setContentRoots({m_content.path()});

        // Port 0 lets the system choose a free port, which connectAgain() reads back from the
        // listener.
        const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        ASSERT_EQ(bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(listen(m_listener.get(), 1), 0);
        connectAgain();
        for (const MsgId id : {kNews, MsgId::ConnectionLost})
            net.RegisterListener(id, nullptr, [this](const char* frame) { record(frame); });
    }

    void connectAgain()
    {
        ASSERT_TRUE(net.Connect("localhost", net::localPortOf(m_listener)));
        // Assigning replaces the descriptor of an earlier connection. The listener stays open for
        // the whole test, so this can run again after a close.
        m_peer = net::Descriptor(accept(m_listener.get(), nullptr, nullptr));
        const int on = 1;
        // Without this, small sends could be held back to be joined, and the byte by byte tests
        // would wait for them.
        setsockopt(m_peer.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }

    void peerSends(const std::string& bytes)
    {
        // Waits for growth by exactly the size sent, since unread bytes of an earlier send may
        // still be there. When this returns, the next step finds all of the bytes.
        const uint64_t before = net::CSocket::traffic()->bytesWaiting;
        send(m_peer.get(), bytes.data(), bytes.size(), 0);
        while (net::CSocket::traffic()->bytesWaiting < before + bytes.size())
            std::this_thread::yield();
    }

    std::string peerReceives(size_t size)
    {
        std::string bytes(size, '\0');
        // MSG_WAITALL blocks until the full size has come, so ask for no more than the client has
        // sent.
        recv(m_peer.get(), bytes.data(), size, MSG_WAITALL);
        return bytes;
    }

    // As a kill of the connection does, and not as an orderly close.
    void peerResets()
    {
        // A linger time of zero makes the close send a reset instead of the normal end of stream.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(m_peer.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
        peerCloses();
    }

    void peerCloses()
    {
        m_peer = {};
        // Returns once the client's side has seen the end, so the following step is sure to meet
        // it.
        while (!net::CSocket::traffic()->peerHasClosed)
            std::this_thread::yield();
    }

    // The frames that were dispatched in that many steps.
    std::vector<std::string> step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            net.NetMessageProcess();
        // Empties the record as well, so that a later call does not return the same frames again.
        return std::exchange(m_frames, {});
    }

    NetMessage& net = *NetMessage::Instance();
    net::Descriptor m_listener{socket(AF_INET, SOCK_STREAM, 0)};

private:
    void record(const char* frame) { m_frames.push_back(toHex(MessageReader(frame).bytes())); }

    ScratchFolder m_content;
    net::Descriptor m_peer;
    std::vector<std::string> m_frames;
};
} // namespace

TEST_F(Connected, AFrameWaitsForItsLastByte)
{
    // The head announces 7 bytes and the loop sends 6 of them, with a step after each one that
    // must dispatch nothing.
    for (const char byte : fromHex("0700 2923 0102"))
    {
        peerSends({byte});
        EXPECT_THAT(step(), IsEmpty());
    }
    peerSends("\x03");
    EXPECT_THAT(step(), ElementsAre("07002923 010203"));
}

TEST_F(Connected, JoinedFramesComeOnePerStepAndIdZeroIsDropped)
{
    peerSends(fromHex("0400 2923  0500 0000 ff  0500 2923 07"));
    EXPECT_THAT(step(), ElementsAre("04002923"));
    // The middle frame has id zero: it is not dispatched, yet it uses up a step of its own.
    EXPECT_THAT(step(), IsEmpty());
    EXPECT_THAT(step(), ElementsAre("05002923 07"));
}

TEST_F(Connected, ABadLengthEmptiesTheBufferButKeepsTheConnection)
{
    // The lengths are 3, less than the head itself, and 0x0401 = 1025, one above the longest. The
    // good frame behind each is lost too, because after a wrong length there is no telling where
    // the next frame starts.
    for (const char* badHead : {"0300 2923", "0104 2923"})
    {
        peerSends(fromHex(badHead) + fromHex("0400 2923"));
        EXPECT_THAT(step(3), IsEmpty());
    }
    // 4 + 1020 = 1024 bytes, the longest frame that is taken; its arrival also shows that the
    // connection survived both bad heads.
    peerSends(fromHex("0004 2923") + std::string(1020, '\0'));
    EXPECT_EQ(step().size(), 1u);
}

TEST_F(Connected, ABurstLargerThanTheBufferLosesNothing)
{
    for (int i = 0; i < 20; ++i)
        peerSends(serverFrame(9001, 1000).frame());
    EXPECT_EQ(step(25).size(), 20u);
}

// Each step takes one frame, and the buffer is read into again only once half of it has been taken: a burst of small
// frames read a few bytes for each.
TEST_F(Connected, ABurstOfSmallFramesComesInOrderAndIsReadHalfABufferAtATime)
{
    constexpr int kFrames = 3000;
    std::string burst;
    for (int i = 0; i < kFrames; ++i)
        burst += serverFrame(9001, 8).i32(4, i).frame();
    peerSends(burst);

    std::vector<std::string> frames = step();
    EXPECT_EQ(net::CSocket::traffic()->bytesRead, net::CSocket::kBufferSize);
    // 500 frames of 8 bytes are 4000 bytes, still less than half the buffer, so the count of bytes
    // read must not have moved.
    for (int i = 1; i < 500; ++i)
        frames.push_back(step().at(0));
    EXPECT_EQ(net::CSocket::traffic()->bytesRead, net::CSocket::kBufferSize);
    for (int i = 500; i < kFrames; ++i)
        frames.push_back(step().at(0));
    EXPECT_THAT(step(), IsEmpty());
    ASSERT_EQ(frames.size(), size_t{kFrames});
    for (int i = 0; i < kFrames; ++i)
        EXPECT_EQ(frames[i], toHex(serverFrame(9001, 8).i32(4, i).frame())) << i;
}

TEST_F(Connected, OnlyWholeBlocksAfterTheIdAreEncipheredAndLoginsGoFirst)
{
    // The login is asked last but must arrive first. It is sent in the clear with zero at offset
    // 4, whereas the heartbeat, second of the others, carries 2 there.
    MessageWriter(MsgId{1319}, 15).i32(8, 7).text(12, 3, "abc").send();
    MessageWriter(MsgId::Heartbeat).send();
    MessageWriter(MsgId::Login, 12).i32(8, 5).send();
    step(2);
    EXPECT_EQ(toHex(peerReceives(12)), "0c00f601 00000000 05000000");
    // Of the 15 bytes, the 4 of the head stay plain, the next 8 form one enciphered block, and the
    // last 3 are too few for a block and stay as 616263. The heartbeat has just 4 bytes after its
    // head, so nothing of it is enciphered.
    EXPECT_EQ(toHex(peerReceives(15)), "0f002705 f7a491ec fcf0d5ef 616263");
    EXPECT_EQ(toHex(peerReceives(8)), "0800eb03 02000000");
}

TEST_F(Connected, ALongQueueDrainsTwiceAsFast)
{
    for (int i = 0; i < 32; ++i)
        MessageWriter(MsgId::Heartbeat).send();
    step();
    // With 32 waiting a step sends two messages; with 30 it is back to one.
    EXPECT_EQ(net.queuedMessages(), 30u);
    step();
    EXPECT_EQ(net.queuedMessages(), 29u);
    EXPECT_FALSE(MessageWriter(kNews, 1025).send());
}

TEST_F(Connected, ACloseDiscardsFramesAndTheRequestsLeftForThatConnection)
{
    peerSends(fromHex("0400 2923 0400 2923"));
    step();
    peerCloses();
    MessageWriter(kNews, 12).i32(8, 7).send();
    // 0x000b is the id of ConnectionLost. The second 9001 frame had already arrived but is not
    // dispatched, and three steps report the loss once.
    EXPECT_THAT(step(3), ElementsAre("04000b00"));

    connectAgain();
    MessageWriter(MsgId::Heartbeat).send();
    step();
    // The number at offset 4 starts again at 1, and the request left over from the old connection
    // is gone.
    EXPECT_EQ(toHex(peerReceives(8)), "0800eb03 01000000");
    EXPECT_EQ(net.queuedMessages(), 0u);
}

// A connection reset from outside (as a kill of either end does) at any point of a loop of purchases, three asked
// at a time: the loss is dispatched in the step that finds it, and what was asked before it never reaches the next
// connection, whose first request is the first one asked on it.
TEST_F(Connected, AResetAtAnyPointOfABurstOfRequestsSendsNothingOfItLater)
{
    constexpr MsgId kPurchase{1050};
    for (int cut = 0; cut < 12; ++cut)
    {
        int asked = 0;
        for (int round = 0; round < cut; ++round)
        {
            // Three are asked for each step, faster than a step sends them, so a later cut meets a
            // longer queue.
            for (int i = 0; i < 3; ++i)
                MessageWriter(kPurchase, 12).i32(8, ++asked).send();
            step();
        }
        peerResets();
        int steps = 0;
        std::vector<std::string> dispatched;
        // The bound of 3 ends the loop if no loss is ever reported; the check below demands that
        // one step is enough.
        while (dispatched.empty() && steps < 3)
        {
            MessageWriter(kPurchase, 12).i32(8, ++asked).send();
            dispatched = step();
            ++steps;
        }
        EXPECT_THAT(dispatched, ElementsAre("04000b00")) << cut;
        EXPECT_EQ(steps, 1) << cut;

        connectAgain();
        // 16 bytes instead of 12 tell this request from the old ones by its length, which is part
        // of the plain head.
        MessageWriter(kPurchase, 16).i32(8, 1000).send();
        step();
        EXPECT_EQ(toHex(peerReceives(4)), "10001a04") << cut;
        EXPECT_EQ(net.queuedMessages(), 0u) << cut;
    }
}

TEST_F(Connected, SendingToAClosedPeerReportsTheLossOnce)
{
    peerCloses();
    // The first sends after a close can still succeed, so logins are repeated until one fails.
    while (MessageWriter(MsgId::Login, 2500).send())
        std::this_thread::yield();
    EXPECT_FALSE(MessageWriter(MsgId::Login).send());
    EXPECT_THAT(step(3), ElementsAre("04000b00"));
}

TEST_F(Connected, AHandlerMayDropTheConnection)
{
    // This is added beside the recording listener of the fixture, which has no owner, so the frame
    // is still recorded. Dropping the connection from inside the dispatch must not disturb the
    // step, and it is not reported as a loss.
    net.RegisterListener(kNews, this, [this](const char*) { net.NetClientFree(); });
    MessageWriter(MsgId::Heartbeat).send();
    peerSends(fromHex("0400 2923"));
    EXPECT_THAT(step(2), ElementsAre("04002923"));
    EXPECT_FALSE(MessageWriter(MsgId::Heartbeat).send());
    // The message asked after the drop is refused, yet one still stands in the queue.
    EXPECT_EQ(net.queuedMessages(), 1u);
}

TEST_F(Connected, AFailedConnectReportsNothingAndDropsRequests)
{
    // The port is read while the listener still listens; after the shutdown a connection to it is
    // refused.
    const uint16_t port = net::localPortOf(m_listener);
    shutdown(m_listener.get(), SHUT_RDWR);
    EXPECT_FALSE(net.Connect("127.0.0.1", port));
    MessageWriter(MsgId::Heartbeat).send();
    EXPECT_THAT(step(), IsEmpty());
    EXPECT_EQ(net.queuedMessages(), 0u);
}

TEST(NetMessage, HandlersKeepTheirPlaceAndLeaveByOwner)
{
    FakeServer server;
    NetMessage& net = *NetMessage::Instance();
    // The elements serve as two distinct addresses to name owners by; their values are not used.
    const int owners[2] = {};
    const auto answerWith = [](int value) {
        return [value](const char*) { MessageWriter(MsgId{9002}, 12).i32(8, value).send(); };
    };
    net.RegisterListener(kNews, &owners[1], answerWith(1));
    net.RegisterListener(kNews, &owners[0], answerWith(2));
    // Registering again for the same id and owner replaces the handler but keeps its place: the
    // answers come as 3, 2 and not as 2, 3.
    net.RegisterListener(kNews, &owners[1], answerWith(3));

    server.deliver(serverFrame(9001));
    EXPECT_THAT(server.takeRequests(), ElementsAre("9002: 03000000", "9002: 02000000"));
    net.UnregisterListener(&owners[1]);
    server.deliver(9001, "");
    EXPECT_THAT(server.takeRequests(), ElementsAre("9002: 02000000"));
}
