// The small parts that make a battle repeatable: the random source, the maths and the frame-delayed calls.
#include "battle/BattleMath.h"
#include "battle/world/CFrameDelayCall.h"
#include "battle/world/CRaidRandom.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <cmath>
#include <random>

// The generator works in blocks of 624 outputs, so 1500 draws cross two block borders. After a
// reset the 624th output is left out, and the later blocks are complete again.
TEST(BattleRandomSource, IsThePublishedTwisterButSkipsOneOutputAfterAReset)
{
    CRaidRandom random;
    std::mt19937 published(19650218);
    for (int draw = 0; draw < 1500; ++draw)
        ASSERT_EQ(random.rand(), published()) << draw;

    random.reset(1);
    published.seed(1);
    for (int draw = 1; draw < 1500; ++draw)
    {
        if (draw == 624)
            published.discard(1);
        ASSERT_EQ(random.rand(), published()) << draw;
    }
}

TEST(BattleRandomSource, RollsByPlainModuloAndDrawsNothingForOneValue)
{
    CRaidRandom random;
    random.reset(1);
    EXPECT_EQ(random.getRandInt(7, 7), 7);
    EXPECT_EQ(random.getDrawCount(), 0u);
    // Bounds in the wrong order are swapped and both are included, which makes seven values from 3
    // to 9. The first draw for seed 1 is divisible by 7, so the result is 3.
    EXPECT_EQ(random.getRandInt(9, 3), 3 + 1791095845 % 7);
    // This span has 2^32 values, a count that would wrap to 0 in 32 bits and cannot serve as a
    // divisor. The raw draw is shifted down by 2^31 instead.
    EXPECT_EQ(random.getRandInt(INT_MIN, INT_MAX), static_cast<int>(4282876139u - 2147483648u));
}

TEST(BattleMath, CastsSaturate)
{
    // Truncates towards zero. The other three inputs would be undefined behaviour in a plain cast.
    EXPECT_EQ(battle_math::toInt(-2.9), -2);
    EXPECT_EQ(battle_math::toInt(1e30f), INT_MAX);
    EXPECT_EQ(battle_math::toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(battle_math::toInt(NAN), 0);
}

// If this fails on a new platform, its C library rounds differently and its battles will not match the server's.
TEST(BattleMath, TrigonometryGivesThePinnedBits)
{
    // Headings lie above 0 and up to a full turn, so straight along x gives 2 pi and not 0. The
    // arguments are x, then y, unlike those of atan2.
    EXPECT_EQ(battle_math::heading(1, 0), 0x1.921fb6p+2f);
    EXPECT_EQ(battle_math::heading(1, 1), 0x1.921fb6p-1f);
    EXPECT_EQ(battle_math::heading(-1, 0), 0x1.921fb6p+1f);
    EXPECT_EQ(battle_math::heading(3, -7), 0x1.478188p+2f);
    EXPECT_EQ(battle_math::atan2(2, 5), 0x1.85a376b677dc0p-2);
    EXPECT_EQ(battle_math::atan2f(1, 2), 0x1.dac67p-2f);
    EXPECT_EQ(battle_math::cos(0x1.921fb6p-1f), 0x1.6a09e5e333598p-1);
    EXPECT_EQ(battle_math::sin(0x1.921fb6p-1f), 0x1.6a09e6ecb41fep-1);
    // Not 0, because the float nearest to 2 pi is slightly above it and the sine is taken in
    // double precision.
    EXPECT_EQ(battle_math::sin(0x1.921fb6p+2f), 0x1.777a5cf72ceadp-23);
}

TEST(BattleFrameDelay, NoticesEverySecondLeftAndThenFiresOnce)
{
    struct Receiver : IFrameDelayCallEvent
    {
        void onFrameTimeUp(int id, int) override { heard.push_back({step, id, 0}); }
        void onFrameNotice(int id, int, int framesLeft) override { heard.push_back({step, id, framesLeft}); }

        int step = 0;
        std::vector<std::array<int, 3>> heard;
    } receiver;

    CFrameDelayCall calls;
    EXPECT_FALSE(calls.addFrameDalay(nullptr, 5, 0, 0));
    calls.addFrameDalay(&receiver, 50, 7, 0);
    calls.addFrameDalay(&receiver, 0, 8, 0);
    for (receiver.step = 1; receiver.step <= 100; ++receiver.step)
        calls.run();

    // Entries are step, id and frames left. Run n sees frame n - 1, so a delay of 50 fires in run
    // 51, with notices at 50 and 25 frames left. A delay of 0 waits until the second run.
    const std::vector<std::array<int, 3>> expected{{1, 7, 50}, {2, 8, 0}, {26, 7, 25}, {51, 7, 0}};
    EXPECT_EQ(receiver.heard, expected);
}

TEST(BattleFrameDelay, ACallLeftBehindTheCounterNeverFiresButStillHearsEverySecond)
{
    struct Receiver : IFrameDelayCallEvent
    {
        void onFrameTimeUp(int, int) override { heard.push_back({step, 0}); }
        void onFrameNotice(int, int, int framesLeft) override { heard.push_back({step, framesLeft}); }

        int step = 0;
        std::vector<std::array<int, 2>> heard;
    } receiver;

    CFrameDelayCall calls;
    calls.addFrameDalay(&receiver, 1, 0, 0); // Due at frame 1.
    calls.setCurrentFrame(100);
    for (receiver.step = 1; receiver.step <= 30; ++receiver.step)
        calls.run();

    // A call fires only on its exact frame, which the jump to 100 has skipped. The first run has
    // -99 frames left, the second -100, and a notice goes out whenever that number divides by 25.
    const std::vector<std::array<int, 2>> expected{{2, -100}, {27, -125}};
    EXPECT_EQ(receiver.heard, expected);
}
