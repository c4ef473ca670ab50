// The battle's trigonometry against a reference of 113 bits: each result must be the correctly rounded one, the value
// that any correct library on any processor gives.
#include "battle/BattleMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#if defined(__x86_64__)
#include <quadmath.h>

namespace
{
using Quad = __float128;

// Records the inputs whose result differs from the reference, and the few first of them in full.
class Disagreements
{
public:
    // Compares one result with its reference for equality, with no tolerance. Functions of one
    // argument pass 0 as b.
    template <typename Result>
    void check(const char* function, double a, double b, Result got, Result want)
    {
        if (got == want || (std::isnan(got) && std::isnan(want)))
        {
            // Zeros of either sign compare equal, so for them the sign bit has to agree too; a -0
            // where +0 is due goes on to be recorded.
            if (got != 0 || std::signbit(got) == std::signbit(want))
                return;
        }
        // The count runs on past ten while the text stops growing. Hexadecimal shows the exact
        // bits, so a failing input can be copied back without loss.
        if (++m_count <= 10)
            m_first << function << "(" << std::hexfloat << a << ", " << b << ") = " << got << ", not " << want
                    << std::defaultfloat << "\n";
    }

    int count() const { return m_count; }
    std::string first() const { return m_first.str(); }

private:
    int m_count = 0;
    std::ostringstream m_first;
};

double rounded(Quad value)
{
    return static_cast<double>(value);
}

// Goes from 113 bits to a float in one step. By way of rounded() the value would be rounded twice,
// which can end on the wrong neighbour.
float roundedToFloat(Quad value)
{
    return static_cast<float>(value);
}

// A fixed stream of 64-bit numbers, so that every run meets the same inputs.
class Inputs
{
public:
    // The multiplication wraps modulo 2^64, as unsigned arithmetic is defined to. The shift leaves
    // the upper 53 bits, as many as a double holds exactly.
    std::uint64_t next()
    {
        m_state = m_state * 6364136223846793005u + 1442695040888963407u;
        return m_state >> 11;
    }

    // Uniform in [low, high), rounded to a float.
    float uniform(float low, float high)
    {
        // Scaling 53 bits by 2^-53 gives a fraction from 0 up to but not including 1.
        return static_cast<float>(low + (high - low) * (static_cast<double>(next()) * 0x1p-53));
    }

private:
    std::uint64_t m_state = 0x2545f4914f6cdd1du;
};

TEST(BattleMathAccuracy, HeadingsOfEveryCellOffsetAreCorrectlyRounded)
{
    // Covers 169 by 169 offsets less the origin, 28560 in total, so this range is checked in full
    // and not sampled.
    constexpr int kReach = 84;
    Disagreements wrong;
    for (int dx = -kReach; dx <= kReach; ++dx)
    {
        for (int dy = -kReach; dy <= kReach; ++dy)
        {
            // The origin has no direction; what atan2 gives for zeros is pinned in
            // SpecialValuesFollowTheUsualRules.
            if (dx == 0 && dy == 0)
                continue;
            wrong.check("atan2", dy, dx, battle_math::atan2(dy, dx), rounded(atan2q(dy, dx)));
            wrong.check("hypot", dx, dy, battle_math::hypot(dx, dy), rounded(hypotq(dx, dy)));
            // Sine and cosine get the heading just as the library computes it, so they are tested
            // on the very angles that such offsets lead to.
            const double heading = battle_math::heading(dx, dy);
            wrong.check("sin", heading, 0, battle_math::sin(heading), rounded(sinq(heading)));
            wrong.check("cos", heading, 0, battle_math::cos(heading), rounded(cosq(heading)));
        }
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

TEST(BattleMathAccuracy, AMillionFloatAnglesAreCorrectlyRounded)
{
    Inputs inputs;
    Disagreements wrong;
    for (int i = 0; i < 1'000'000; ++i)
    {
        // Drawn as a float and widened exactly, so sine and cosine are tested in double precision
        // on angles that a float can hold.
        const double angle = inputs.uniform(-2 * battle_math::kPi, 2 * battle_math::kPi);
        wrong.check("sin", angle, 0, battle_math::sin(angle), rounded(sinq(angle)));
        wrong.check("cos", angle, 0, battle_math::cos(angle), rounded(cosq(angle)));
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

TEST(BattleMathAccuracy, AMillionFloatArcTangentsAreCorrectlyRounded)
{
    Inputs inputs;
    Disagreements wrong;
    for (int i = 0; i < 1'000'000; ++i)
    {
        // Mostly the distances of a battle field, with a share of arbitrary magnitudes.
        const float reach = i % 8 == 0 ? std::ldexp(1.0f, static_cast<int>(inputs.next() % 200) - 100) : 256.0f;
        // Drawn in statements of their own, which fixes that y takes its number from the stream
        // before x. One input in eight has a reach between 2^-100 and 2^99 in place of 256.
        const float y = inputs.uniform(-reach, reach);
        const float x = inputs.uniform(-reach, reach);
        wrong.check("atan2f", y, x, battle_math::atan2f(y, x), roundedToFloat(atan2q(y, x)));
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

TEST(BattleMathAccuracy, LargeAndTinyArgumentsAreCorrectlyRounded)
{
    // Past the short reduction, and near multiples of pi/2 where the reduced argument is tiny.
    const double arguments[] = {1e6,
                                -1e6,
                                0x1.fffffp19,
                                1e7,
                                123456789.0,
                                1e15,
                                -1e22,
                                0x1p1023,
                                0x1.fffffffffffffp1023,
                                355.0,
                                103993.0,
                                6381956970095103.0 * 0x1p797,
                                5.319372648326541416e+255,
                                1e-300,
                                0x1p-1074,
                                1e-8};
    Disagreements wrong;
    for (const double x : arguments)
    {
        wrong.check("sin", x, 0, battle_math::sin(x), rounded(sinq(x)));
        wrong.check("cos", x, 0, battle_math::cos(x), rounded(cosq(x)));
    }
    Inputs inputs;
    for (int i = 0; i < 20'000; ++i)
    {
        // A number from 1 to 2 scaled by 2^20 up to 2^1019, so x is large and positive.
        const double x =
            std::ldexp(1.0 + static_cast<double>(inputs.next()) * 0x1p-53, 20 + static_cast<int>(inputs.next() % 1000));
        wrong.check("sin", x, 0, battle_math::sin(x), rounded(sinq(x)));
        wrong.check("cos", x, 0, battle_math::cos(x), rounded(cosq(x)));
        const double y = std::ldexp(1.0 + static_cast<double>(inputs.next()) * 0x1p-53,
                                    static_cast<int>(inputs.next() % 2000) - 1000);
        wrong.check("atan2", y, x, battle_math::atan2(y, x), rounded(atan2q(y, x)));
        // With y positive, the negated second argument puts the angle between a quarter and half a
        // turn, which the call above does not reach.
        wrong.check("atan2", x, -y, battle_math::atan2(x, -y), rounded(atan2q(x, -y)));
        // The exponents of x and y are drawn separately, so often one of the two is too small to
        // change the result at all.
        wrong.check("hypot", x, y, battle_math::hypot(x, y), rounded(hypotq(x, y)));
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}
} // namespace
#endif

// Stands outside the processor check above, since it needs no 113-bit reference: the expected
// values are written out, and it runs on every platform.
TEST(BattleMathAccuracy, SpecialValuesFollowTheUsualRules)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double pi = 0x1.921fb54442d18p+1;
    struct Case
    {
        // In the order atan2 takes its arguments, y before x.
        double y, x, angle;
    };
    const Case cases[] = {
        {0.0, 1.0, 0.0},       {-0.0, 1.0, -0.0},  {0.0, -1.0, pi},           {-0.0, -1.0, -pi},
        {0.0, 0.0, 0.0},       {0.0, -0.0, pi},    {-0.0, -0.0, -pi},         {1.0, 0.0, pi / 2},
        {-1.0, -0.0, -pi / 2}, {inf, inf, pi / 4}, {-inf, -inf, -3 * pi / 4}, {1.0, inf, 0.0},
        {-1.0, -inf, -pi},     {inf, 1.0, pi / 2}, {1.0, 1.0, pi / 4},        {-1.0, -1.0, -3 * pi / 4},
    };
    for (const Case& c : cases)
    {
        const double angle = battle_math::atan2(c.y, c.x);
        EXPECT_EQ(angle, c.angle) << c.y << ", " << c.x;
        // Needed beside the equality, which holds between 0 and -0: atan2(-0, 1) has to be -0.
        EXPECT_EQ(std::signbit(angle), std::signbit(c.angle)) << c.y << ", " << c.x;
        EXPECT_EQ(battle_math::atan2f(static_cast<float>(c.y), static_cast<float>(c.x)), static_cast<float>(c.angle));
    }
    EXPECT_TRUE(std::isnan(battle_math::atan2(nan, 1.0)));
    EXPECT_TRUE(std::isnan(battle_math::atan2f(1.0f, std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(battle_math::sin(inf)));
    EXPECT_TRUE(std::isnan(battle_math::cos(-inf)));
    EXPECT_TRUE(std::isnan(battle_math::sin(nan)));
    EXPECT_TRUE(std::signbit(battle_math::sin(-0.0)));
    EXPECT_EQ(battle_math::cos(-0.0), 1.0);
    EXPECT_EQ(battle_math::hypot(3, -4), 5.0);
    // An infinite side makes the length infinite whatever the other one is, even when that is not
    // a number.
    EXPECT_EQ(battle_math::hypot(-inf, nan), inf);
    // The square of 2^1023 overflows, although the length itself still fits in a double.
    EXPECT_EQ(battle_math::hypot(0x1p1023, 0x1p1023), 0x1.6a09e667f3bcdp+1023); // sqrt(2) 2^1023
    // Here the length is about 2.12 times 2^1023, beyond the largest double, so infinity is the
    // right result.
    EXPECT_EQ(battle_math::hypot(0x1.8p1023, 0x1.8p1023), inf);
    // The smallest positive double: its square underflows to 0, but the length must not.
    EXPECT_EQ(battle_math::hypot(0x1p-1074, 0), 0x1p-1074);
}
