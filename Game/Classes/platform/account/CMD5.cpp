#include "platform/account/CMD5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8;
constexpr int kStepsPerRound = 16;
constexpr int kStepCount = 4 * kStepsPerRound;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using State = std::array<std::uint32_t, 4>;

std::uint32_t sineConstant(int step)
{
    return static_cast<std::uint32_t>(std::ldexp(std::fabs(std::sin(step + 1.0)), 32));
}

std::uint32_t wordAt(std::string_view block, int index)
{
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte)
        word = word << 8 | static_cast<unsigned char>(block[index % kStepsPerRound * 4 + byte]);
    return word;
}

// The round's mixing function plus the word of the block that this step takes.
std::uint32_t mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::string_view block)
{
    switch (step / kStepsPerRound)
    {
    case 0:
        return ((b & c) | (~b & d)) + wordAt(block, step);
    case 1:
        return ((b & d) | (c & ~d)) + wordAt(block, 5 * step + 1);
    case 2:
        return (b ^ c ^ d) + wordAt(block, 3 * step + 5);
    default:
        return (c ^ (b | ~d)) + wordAt(block, 7 * step);
    }
}

void transform(State& state, std::string_view block)
{
    State next = state;
    for (int step = 0; step < kStepCount; ++step)
    {
        const auto [a, b, c, d] = next;
        const std::uint32_t sum = a + mix(step, b, c, d, block) + sineConstant(step);
        next = {d, b + std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]), b, c};
    }
    for (std::size_t index = 0; index < state.size(); ++index)
        state[index] += next[index];
}

std::string padded(std::string_view text)
{
    std::string message(text);
    message += '\x80';
    while ((message.size() + kLengthSize) % kBlockSize != 0)
        message += '\0';
    const std::uint64_t bitCount = text.size() * 8;
    for (std::size_t byte = 0; byte < kLengthSize; ++byte)
        message += static_cast<char>(bitCount >> 8 * byte);
    return message;
}
} // namespace

std::string CMD5::MDString(std::string_view text)
{
    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::string message = padded(text);
    for (std::size_t offset = 0; offset < message.size(); offset += kBlockSize)
        transform(state, std::string_view(message).substr(offset, kBlockSize));

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digest;
    for (const std::uint32_t word : state)
    {
        for (int shift = 0; shift < 32; shift += 8)
        {
            digest += kDigits[word >> (shift + 4) & 0xf];
            digest += kDigits[word >> shift & 0xf];
        }
    }
    return digest;
}
