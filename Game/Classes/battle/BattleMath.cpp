#include "battle/BattleMath.h"

#include "core/Saturate.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The trigonometry is evaluated here, in plain IEEE double operations, rather than by the C library: libraries differ
// in their last bit from one processor to the next, and a battle must give the same bits on a phone, a desktop and
// the server. Each function carries about 100 significant bits through its argument reduction and polynomial (as a
// pair of doubles, hi + lo) and rounds once at the end, so that its result is the correctly rounded one, which every
// correct library and every processor agree on. The arc tangent, which the battle calls most, first tries a quicker
// evaluation with a known error bound, and keeps its result whenever that bound cannot change the rounding. The
// constants are the values of the mathematics, rounded to pairs of doubles (tools/battle-math/constants.py prints
// them).
namespace battle_math
{
namespace
{
// An unevaluated sum hi + lo with |lo| <= half an ulp of hi.
struct Double2
{
    double hi;
    double lo;
};

[[gnu::always_inline]] inline Double2 twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Needs |a| >= |b| (or a == 0).
[[gnu::always_inline]] inline Double2 quickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Splits a into two halves of 26 bits, so that products of halves are exact.
[[gnu::always_inline]] inline void split(double a, double& hi, double& lo)
{
    const double c = 134217729.0 * a; // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

[[gnu::always_inline]] inline Double2 twoProduct(double a, double b)
{
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

[[gnu::always_inline]] inline Double2 add(Double2 a, Double2 b)
{
    Double2 s = twoSum(a.hi, b.hi);
    const Double2 t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

[[gnu::always_inline]] inline Double2 add(Double2 a, double b)
{
    Double2 s = twoSum(a.hi, b);
    s.lo += a.lo;
    return quickTwoSum(s.hi, s.lo);
}

[[gnu::always_inline]] inline Double2 negate(Double2 a)
{
    return {-a.hi, -a.lo};
}

[[gnu::always_inline]] inline Double2 multiply(Double2 a, Double2 b)
{
    Double2 p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

[[gnu::always_inline]] inline Double2 multiply(Double2 a, double b)
{
    Double2 p = twoProduct(a.hi, b);
    p.lo += a.lo * b;
    return quickTwoSum(p.hi, p.lo);
}

Double2 divide(Double2 a, Double2 b)
{
    const double q1 = a.hi / b.hi;
    Double2 r = add(a, negate(multiply(b, q1)));
    const double q2 = r.hi / b.hi;
    r = add(r, negate(multiply(b, q2)));
    const double q3 = r.hi / b.hi;
    return add(quickTwoSum(q1, q2), q3);
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The exponent of a finite, non-zero value, as in value = m * 2^e with 1 <= |m| < 2 (subnormals read low).
int exponentOf(double value)
{
    return static_cast<int>((bitsOf(value) >> 52) & 0x7ff) - 1023;
}

// 2^e for -1022 <= e <= 1023.
double powerOfTwo(int e)
{
    return fromBits(static_cast<std::uint64_t>(e + 1023) << 52);
}

// Rounds to the nearest whole number, ties to even, for |value| < 2^51.
double roundToWhole(double value)
{
    constexpr double kShifter = 0x1.8p52;
    return (value + kShifter) - kShifter;
}

constexpr Double2 kPiPair = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Double2 kHalfPiPair = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr Double2 kQuarterPiPair = {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr Double2 kThreeQuarterPiPair = {0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 as a sum of parts; the first three have at most 33 significant bits, so that k times each is exact for
// k < 2^20.
constexpr double kHalfPiPart1 = 0x1.921fb544p+0;
constexpr double kHalfPiPart2 = 0x1.0b4611a6p-34;
constexpr double kHalfPiPart3 = 0x1.3198a2ep-69;
constexpr Double2 kHalfPiTail = {0x1.b839a252049c1p-104, 0x1.14cf98e804178p-160};
constexpr double kReductionLimit = 1e6; // below 2^20 pi/2

// The binary digits of 2/pi, 64 at a time, from the first after the point.
constexpr std::uint64_t kTwoOverPiBits[] = {
    0xa2f9836e4e441529ull, 0xfc2757d1f534ddc0ull, 0xdb6295993c439041ull, 0xfe5163abdebbc561ull, 0xb7246e3a424dd2e0ull,
    0x06492eea09d1921cull, 0xfe1deb1cb129a73eull, 0xe88235f52ebb4484ull, 0xe99c7026b45f7e41ull, 0x3991d639835339f4ull,
    0x9c845f8bbdf9283bull, 0x1ff897ffde05980full, 0xef2f118b5a0a6d1full, 0x6d367ecf27cb09b7ull, 0x4f463f669e5fea2dull,
    0x7527bac7ebe5f17bull, 0x3d0739f78a5292eaull, 0x6bfb5fb11f8d5d08ull, 0x56033046fc7b6babull, 0xf0cfbc209af4361dull,
};

// 64 digits of 2/pi starting at digit `first` (1 is the first after the point); digits past the table read 0.
std::uint64_t twoOverPiDigits(int first)
{
    const int word = (first - 1) / 64;
    const int shift = (first - 1) % 64;
    constexpr int kWords = sizeof kTwoOverPiBits / sizeof kTwoOverPiBits[0];
    const std::uint64_t high = word < kWords ? kTwoOverPiBits[word] : 0;
    const std::uint64_t low = word + 1 < kWords ? kTwoOverPiBits[word + 1] : 0;
    return shift == 0 ? high : (high << shift) | (low >> (64 - shift));
}

// Reduces |x| >= kReductionLimit (finite) to r = |x| - k pi/2, |r| <= pi/4, by exact integer arithmetic on the digits
// of 2/pi that matter for this exponent. Returns k mod 4.
int reduceLarge(double x, Double2& r)
{
    const std::uint64_t bits = bitsOf(x);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075; // |x| = mantissa * 2^e, e >= -33 here

    // Digits of weight 2^-i with i <= e - 2 add multiples of 4 to x * 2/pi: start at digit e - 1, take 192.
    const int first = e - 1 < 1 ? 1 : e - 1;
    const std::uint64_t window[3] = {twoOverPiDigits(first), twoOverPiDigits(first + 64), twoOverPiDigits(first + 128)};

    // product = mantissa * window, 256 bits in four words, most significant first.
    std::uint64_t product[4] = {};
    unsigned __int128 carry = 0;
    for (int i = 2; i >= 0; --i)
    {
        const unsigned __int128 term = static_cast<unsigned __int128>(mantissa) * window[i] + carry;
        product[i + 1] = static_cast<std::uint64_t>(term);
        carry = term >> 64;
    }
    product[0] = static_cast<std::uint64_t>(carry);

    // x * 2/pi = product * 2^(e - first - 191): its units digit sits at bit `point` of the product.
    const int point = first + 191 - e;
    auto bitAt = [&](int fromTop) -> std::uint64_t { // 64 bits of the product whose highest is bit 255 - fromTop
        const int word = fromTop / 64;
        const int shift = fromTop % 64;
        const std::uint64_t high = word < 4 ? product[word] : 0;
        const std::uint64_t low = word + 1 < 4 ? product[word + 1] : 0;
        return shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    };
    const int top = 255 - (point + 1);     // position (from the top) of the twos bit
    const std::uint64_t head = bitAt(top); // 2 integer bits, then 62 fraction bits
    const std::uint64_t tail = bitAt(top + 64);
    const std::uint64_t third = bitAt(top + 128);

    int quadrant = static_cast<int>(head >> 62);
    // The fraction of x * 2/pi, 192 bits, most significant word first.
    std::uint64_t fraction[3] = {(head << 2) | (tail >> 62), (tail << 2) | (third >> 62), third << 2};
    const bool negative = fraction[0] >> 63; // a fraction of a half or more rounds k up, leaving fraction - 1
    if (negative)
    {
        quadrant = (quadrant + 1) & 3;
        bool borrow = true; // two's complement: 1 - fraction
        for (int i = 2; i >= 0; --i)
        {
            fraction[i] = ~fraction[i] + (borrow ? 1 : 0);
            borrow = borrow && fraction[i] == 0;
        }
    }
    // Normalise, so that a fraction close to zero keeps its full precision.
    int scale = 0;
    while (fraction[0] == 0 && scale > -128)
    {
        fraction[0] = fraction[1];
        fraction[1] = fraction[2];
        fraction[2] = 0;
        scale -= 64;
    }
    if (fraction[0] == 0)
    {
        r = {0, 0};
        return quadrant;
    }
    const int zeros = std::countl_zero(fraction[0]);
    if (zeros > 0)
    {
        fraction[0] = (fraction[0] << zeros) | (fraction[1] >> (64 - zeros));
        fraction[1] = (fraction[1] << zeros) | (fraction[2] >> (64 - zeros));
        scale -= zeros;
    }
    const double unit = powerOfTwo(scale);
    Double2 f = quickTwoSum(static_cast<double>(fraction[0] >> 11) * 0x1p-53 * unit,
                            static_cast<double>(((fraction[0] & 0x7ff) << 42) | (fraction[1] >> 22)) * 0x1p-106 * unit);
    if (negative)
        f = negate(f);
    r = multiply(f, kHalfPiPair);
    return quadrant;
}

// Reduces x (finite) to r = x - k pi/2 with |r| <= pi/4 (a little more for large x). Returns k mod 4.
int reduce(double x, Double2& r)
{
    if (std::fabs(x) <= kQuarterPiPair.hi)
    {
        r = {x, 0};
        return 0;
    }
    if (std::fabs(x) >= kReductionLimit)
    {
        const int quadrant = reduceLarge(std::fabs(x), r);
        if (x > 0)
            return quadrant;
        r = negate(r);
        return (4 - quadrant) & 3;
    }
    const double k = roundToWhole(x * kTwoOverPi);
    // x - k part1 is exact: both are within a factor of two of each other.
    Double2 t = twoSum(x - k * kHalfPiPart1, -k * kHalfPiPart2);
    t = add(t, -k * kHalfPiPart3);
    t = add(t, negate(multiply(kHalfPiTail, k)));
    r = t;
    return static_cast<int>(static_cast<std::int64_t>(k) & 3);
}

// (-1)^n / (2n + 1)! and (-1)^n / (2n)!, as pairs, for the terms that need them.
constexpr Double2 kSineTerms[] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},  // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},    // 1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73}, // -1/7!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},  // 1/9!
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},  // -1/11!
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},   // 1/13!
};
constexpr Double2 kCosineTerms[] = {
    {-0x1p-1, 0},                                     // -1/2!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},    // 1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},  // -1/6!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},   // 1/8!
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76}, // -1/10!
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},  // 1/12!
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92}, // -1/14!
};

// The terms past these are below 2^-45 of the result, so double precision suffices for them, up to the one below
// 2^-100 of it at |r| = pi/4.
double sineTail(double s)
{
    // -1/15! + s/17! - s^2/19! + ... + s^6/27!
    constexpr double kTerms[] = {-0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,  -0x1.2f49b46814157p-57,
                                 0x1.71b8ef6dcf572p-66,  -0x1.761b41316381ap-75, 0x1.3f3ccdd165fa9p-84,
                                 -0x1.d1ab1c2dccea3p-94};
    double sum = 0;
    for (int i = 6; i >= 0; --i)
        sum = sum * s + kTerms[i];
    return sum;
}

double cosineTail(double s)
{
    // 1/16! - s/18! + s^2/20! - ... + s^6/28!
    constexpr double kTerms[] = {0x1.ae7f3e733b81fp-45,  -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62,
                                 -0x1.0ce396db7f853p-70, 0x1.f2cf01972f578p-80,  -0x1.88e85fc6a4e5ap-89,
                                 0x1.0a18a2635085dp-98};
    double sum = 0;
    for (int i = 6; i >= 0; --i)
        sum = sum * s + kTerms[i];
    return sum;
}

Double2 sineKernel(Double2 r)
{
    const Double2 s = multiply(r, r);
    Double2 p = {sineTail(s.hi), 0};
    for (int i = 5; i >= 0; --i)
        p = add(multiply(p, s), kSineTerms[i]);
    return add(r, multiply(multiply(r, s), p));
}

Double2 cosineKernel(Double2 r)
{
    const Double2 s = multiply(r, r);
    Double2 p = {cosineTail(s.hi), 0};
    for (int i = 6; i >= 0; --i)
        p = add(multiply(p, s), kCosineTerms[i]);
    return add(multiply(s, p), 1.0);
}

// atan(j/64) for j = 0..64.
constexpr Double2 kArcTangents[65] = {
    {0, 0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// -1/3, 1/5, -1/7 as pairs.
constexpr Double2 kArcTangentTerms[] = {
    {-0x1.5555555555555p-2, -0x1.5555555555555p-56},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {-0x1.2492492492492p-3, -0x1.2492492492492p-57},
};

// atan(t) for 0 <= t <= 1: atan(c) + atan((t - c) / (1 + t c)) with c the nearest 64th.
Double2 arcTangentKernel(Double2 t)
{
    const int j = static_cast<int>(roundToWhole(t.hi * 64));
    const double c = j / 64.0;
    const Double2 u = divide(add(t, -c), add(multiply(t, c), 1.0));
    const Double2 s = multiply(u, u);
    // 1/9 - s/11 + s^2/13 - s^3/15 + s^4/17: these terms are below 2^-55 of the result.
    const double tail =
        0x1.c71c71c71c71cp-4 +
        s.hi * (-0x1.745d1745d1746p-4 +
                s.hi * (0x1.3b13b13b13b14p-4 + s.hi * (-0x1.1111111111111p-4 + s.hi * 0x1.e1e1e1e1e1e1ep-5)));
    Double2 p = {tail, 0};
    for (int i = 2; i >= 0; --i)
        p = add(multiply(p, s), kArcTangentTerms[i]);
    return add(kArcTangents[j], add(u, multiply(multiply(u, s), p)));
}

// atan2 of finite or infinite, non-NaN arguments, as a pair.
Double2 arcTangent2(double y, double x)
{
    const bool negativeY = std::signbit(y);
    const bool negativeX = std::signbit(x);
    auto signed_ = [&](Double2 value) { return negativeY ? negate(value) : value; };

    if (y == 0)
        return negativeX ? signed_(kPiPair) : Double2{y, 0};
    if (std::isinf(y))
    {
        if (std::isinf(x))
            return signed_(negativeX ? kThreeQuarterPiPair : kQuarterPiPair);
        return signed_(kHalfPiPair);
    }
    if (x == 0)
        return signed_(kHalfPiPair);
    if (std::isinf(x))
        return negativeX ? signed_(kPiPair) : Double2{negativeY ? -0.0 : 0.0, 0};

    double ax = std::fabs(x);
    double ay = std::fabs(y);
    // Only the ratio matters: bring the larger near 1, so that no product below overflows or loses its low half.
    const int larger = exponentOf(ax > ay ? ax : ay);
    if (larger > 500 || larger < -500)
    {
        const double scale = powerOfTwo(larger > 1022 ? -1022 : -larger); // subnormals read as 2^-1023
        ax *= scale;
        ay *= scale;
    }

    Double2 angle;
    if (ay <= ax)
        angle = arcTangentKernel(divide({ay, 0}, {ax, 0}));
    else
        angle = add(kHalfPiPair, negate(arcTangentKernel(divide({ax, 0}, {ay, 0}))));
    if (negativeX)
        angle = add(kPiPair, negate(angle));
    return signed_(angle);
}

// A quick atan2 for finite, non-zero arguments of moderate size: the same reduction as the careful one, but with the
// small correction in double precision. Its error stays below 2^-70 of the result; that is the margin the callers
// test against before they trust its rounding. Gives false for arguments it does not take.
constexpr double kQuickArcTangentError = 0x1p-69; // twice the bound, for the rounding of the test itself

bool quickArcTangent2(double y, double x, Double2& angle)
{
    double ax = std::fabs(x);
    double ay = std::fabs(y);
    if (!(ax >= 0x1p-500 && ax <= 0x1p500 && ay >= 0x1p-500 && ay <= 0x1p500))
        return false;
    const bool steep = ay > ax;
    if (steep)
        std::swap(ax, ay);

    // t = ay / ax as q + ql.
    const double q = ay / ax;
    const Double2 back = twoProduct(q, ax);
    const double ql = ((ay - back.hi) - back.lo) / ax;

    // u = (t - c) / (1 + t c), as uh + ul, with c the nearest 64th.
    const int j = static_cast<int>(roundToWhole(q * 64));
    const double c = j / 64.0;
    const Double2 numerator = twoSum(q - c, ql);
    const Double2 cq = twoProduct(c, q);
    Double2 denominator = twoSum(1.0, cq.hi);
    denominator.lo += cq.lo + c * ql;
    const double uh = numerator.hi / denominator.hi;
    const Double2 uBack = twoProduct(uh, denominator.hi);
    const double ul = (((numerator.hi - uBack.hi) - uBack.lo) + numerator.lo - uh * denominator.lo) / denominator.hi;

    // atan(u) = u + u s (-1/3 + s/5 - ...), |u| <= 1/128.
    const double s = uh * uh;
    const double correction =
        uh * s *
        (-0x1.5555555555555p-2 +
         s * (0x1.999999999999ap-3 +
              s * (-0x1.2492492492492p-3 +
                   s * (0x1.c71c71c71c71cp-4 + s * (-0x1.745d1745d1746p-4 + s * 0x1.3b13b13b13b14p-4)))));
    Double2 sum = twoSum(kArcTangents[j].hi, uh);
    sum.lo += kArcTangents[j].lo + ul + correction;
    angle = quickTwoSum(sum.hi, sum.lo);

    if (steep)
        angle = add(kHalfPiPair, negate(angle));
    if (std::signbit(x))
        angle = add(kPiPair, negate(angle));
    if (std::signbit(y))
        angle = negate(angle);
    return true;
}

float nextFloatToward(float from, double toward)
{
    std::uint32_t bits;
    std::memcpy(&bits, &from, sizeof bits);
    const bool up = toward > from;
    if (from == 0)
        bits = up ? 1u : 0x80000001u;
    else if ((from > 0) == up)
        ++bits;
    else
        --bits;
    float result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// Rounds hi + lo to the nearest float. Rounding hi alone rounds twice when hi sits exactly halfway between two
// floats; lo then says which way the sum lies.
float roundToFloat(Double2 value)
{
    const float nearest = static_cast<float>(value.hi);
    if (value.lo == 0 || static_cast<double>(nearest) == value.hi || std::isinf(nearest))
        return nearest;
    const float other = nextFloatToward(nearest, value.hi);
    const double midpoint = (static_cast<double>(nearest) + static_cast<double>(other)) * 0.5;
    if (midpoint != value.hi)
        return nearest;
    const bool sumBeyond = (value.lo > 0) == (value.hi > static_cast<double>(nearest));
    return sumBeyond ? other : nearest;
}
} // namespace

int toInt(double value)
{
    return saturate<int>(value);
}

double cos(double angle)
{
    if (!std::isfinite(angle))
        return angle - angle;
    Double2 r;
    switch (reduce(angle, r))
    {
    case 0:
        return cosineKernel(r).hi;
    case 1:
        return -sineKernel(r).hi;
    case 2:
        return -cosineKernel(r).hi;
    default:
        return sineKernel(r).hi;
    }
}

double sin(double angle)
{
    if (!std::isfinite(angle))
        return angle - angle;
    if (angle == 0)
        return angle; // keeps the sign of zero
    Double2 r;
    switch (reduce(angle, r))
    {
    case 0:
        return sineKernel(r).hi;
    case 1:
        return cosineKernel(r).hi;
    case 2:
        return -sineKernel(r).hi;
    default:
        return -cosineKernel(r).hi;
    }
}

double sqrt(double value)
{
    return std::sqrt(value); // correctly rounded by IEEE 754 on every processor
}

double atan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    // For y/x below 2^-60, atan2 lies below y/x by less than 2^-120 of it, and a quotient of two doubles is never that
    // close to a point halfway between two normal doubles: the correctly rounded quotient is the answer. Taking it
    // here also keeps a result in the subnormal range from being rounded twice through the pair.
    if (x > 0 && std::isfinite(x) && y != 0 && exponentOf(std::fabs(y)) < exponentOf(x) - 60)
        return y / x;
    Double2 angle;
    if (quickArcTangent2(y, x, angle))
    {
        const double margin = kQuickArcTangentError * std::fabs(angle.hi);
        if (angle.hi + (angle.lo + margin) == angle.hi && angle.hi + (angle.lo - margin) == angle.hi)
            return angle.hi;
    }
    return arcTangent2(y, x).hi;
}

float atan2f(float y, float x)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    Double2 angle;
    if (quickArcTangent2(y, x, angle))
    {
        const double margin = kQuickArcTangentError * std::fabs(angle.hi);
        const float below = roundToFloat(quickTwoSum(angle.hi, angle.lo - margin));
        if (below == roundToFloat(quickTwoSum(angle.hi, angle.lo + margin)))
            return below;
    }
    return roundToFloat(arcTangent2(y, x));
}

double hypot(double x, double y)
{
    if (std::isinf(x) || std::isinf(y))
        return INFINITY;
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    double ax = std::fabs(x);
    double ay = std::fabs(y);
    if (ax < ay)
        std::swap(ax, ay);
    if (ay == 0)
        return ax;
    // Scale the larger near 1, so that the squares neither overflow nor lose bits.
    const int e = exponentOf(ax);
    const int shift = e > 500 || e < -500 ? (e > 1022 ? -1022 : -e) : 0;
    const double scale = powerOfTwo(shift);
    ax *= scale;
    ay *= scale;
    const Double2 sum = add(twoProduct(ax, ax), twoProduct(ay, ay));
    const double root = std::sqrt(sum.hi);
    // One Newton step on the pair: root + (sum - root^2) / (2 root).
    const Double2 residual = add(sum, negate(twoProduct(root, root)));
    const Double2 result = quickTwoSum(root, residual.hi / (2 * root));
    return result.hi / scale; // exact, or the overflow of a result beyond the largest double
}

float toPositiveAngle(float angle)
{
    return angle > 0 ? angle : static_cast<float>(2 * kPi - std::fabs(angle));
}

float heading(double dx, double dy)
{
    return toPositiveAngle(static_cast<float>(atan2(dy, dx)));
}
} // namespace battle_math
