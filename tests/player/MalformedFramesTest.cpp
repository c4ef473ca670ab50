#include "AllManagers.h"
#include "PlayerDataTest.h"
#include "player/bag/BagManager.h"

#include <random>

namespace
{
class MalformedFramesTest : public PlayerDataTest
{
protected:
    template <class NextByte>
    void sendToEveryId(size_t length, NextByte nextByte)
    {
        std::string body(length - MsgHead::kServerSize, '\0');
        std::ranges::generate(body, nextByte);
        for (const MsgId id : m_ids)
            server.deliver(serverFrame(static_cast<int>(id), length).bytes(MsgHead::kServerSize, body));
        advance();
        server.takeFrames();
    }

    void hearEveryId()
    {
        m_ids = NetMessage::Instance()->registeredIds();
        // The first and the last manager made, and a reply that the player record handles.
        ASSERT_THAT(m_ids, testing::IsSupersetOf({MsgId::HeroList, MsgId::GiftGranted, MsgId::BuyShieldResult}));
    }

private:
    std::vector<MsgId> m_ids;
};
} // namespace

// It is the sanitizers that judge this one.
TEST_F(MalformedFramesTest, NoManagerCrashesOrHangs)
{
    createAllManagers();
    hearEveryId();
    std::mt19937 random(1);
    for (const size_t length : {4, 5, 7, 8, 11, 16, 27, 40, 95, 112, 300, 1024})
    {
        // As counts, these are huge and negative.
        for (const char filler : {'\x7f', '\xff', '\0'})
            sendToEveryId(length, [filler] { return filler; });
        // Small bytes often name rows that exist, and so get past the first checks.
        for (const unsigned limit : {2, 3, 4, 8, 256})
            sendToEveryId(length, [&random, limit] { return static_cast<char>(random() % limit); });
    }

    reload();
    server.deliver(serverFrame(2402, 12).i32(4, 5).i32(8, 1));
    EXPECT_THAT(BagManager::singleton()->getClientItemIDList(), testing::ElementsAre(1));
}
