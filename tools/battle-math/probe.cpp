// Prints one hash of the battle's mathematics over the inputs a battle meets, so that builds for different
// processors can be compared. With --library it hashes the C library's functions instead, for comparison.
#include "battle/BattleMath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
// Folds values into 64 bits byte by byte, so the order of the calls matters, and so does the type:
// a float adds four bytes and a double eight.
class Hash
{
public:
    template <typename Value>
    void add(Value value)
    {
        unsigned char bytes[sizeof value];
        // Hashing the bytes and not the number makes a difference in the last bit show, and tells
        // 0.0 from -0.0.
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes)
            m_value = (m_value ^ byte) * 0x100000001b3u;
    }

    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325u;
};

// Has the same static functions as Battle, so hashAll can take either and feed both the same
// inputs.
struct Library
{
    static double sin(double x) { return std::sin(x); }
    static double cos(double x) { return std::cos(x); }
    static double atan2(double y, double x) { return std::atan2(y, x); }
    static float atan2f(float y, float x) { return std::atan2(y, x); }
    static double hypot(double x, double y) { return std::hypot(x, y); }
};

struct Battle
{
    static double sin(double x) { return battle_math::sin(x); }
    static double cos(double x) { return battle_math::cos(x); }
    static double atan2(double y, double x) { return battle_math::atan2(y, x); }
    static float atan2f(float y, float x) { return battle_math::atan2f(y, x); }
    static double hypot(double x, double y) { return battle_math::hypot(x, y); }
};

template <typename Math>
std::uint64_t hashAll()
{
    Hash hash;
    for (int dx = -84; dx <= 84; ++dx)
    {
        for (int dy = -84; dy <= 84; ++dy)
        {
            // The heading is rounded to float before its sine and cosine are taken, so those get
            // the rounded angle.
            const double heading = static_cast<float>(Math::atan2(dy, dx));
            hash.add(heading);
            hash.add(Math::sin(heading));
            hash.add(Math::cos(heading));
            hash.add(Math::hypot(dx, dy));
        }
    }
    std::uint64_t state = 0x2545f4914f6cdd1du;
    auto uniform = [&state](double low, double high) {
        // The state starts from a fixed value and wraps at 64 bits, so each run draws the same
        // sequence. The top 53 bits are scaled to a fraction from 0 up to 1: a shifted value of
        // 2^52 gives 0.5, which is 0 in the range -256 to 256.
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(low + (high - low) * (static_cast<double>(state >> 11) * 0x1p-53));
    };
    for (int i = 0; i < 300'000; ++i)
    {
        const double angle = uniform(-2 * battle_math::kPi, 2 * battle_math::kPi);
        hash.add(Math::sin(angle));
        hash.add(Math::cos(angle));
        // Separate statements fix the order of the draws. As arguments of one call they could be
        // evaluated in either order, and the hash would depend on the compiler.
        const float y = uniform(-256, 256);
        const float x = uniform(-256, 256);
        hash.add(Math::atan2f(y, x));
        hash.add(Math::atan2(y, x));
    }
    return hash.value();
}
} // namespace

int main(int argc, char** argv)
{
    const bool library = argc > 1 && std::strcmp(argv[1], "--library") == 0;
    std::printf("%016llx\n", static_cast<unsigned long long>(library ? hashAll<Library>() : hashAll<Battle>()));
    return 0;
}
