/*
 * Enciphers and deciphers data in place with DES, each block on its own. The constructor expands
 * the key into one subkey per round, kept in forward and in reverse order, and transform() runs
 * the same rounds with either list. ELangh() and DLangh() instead leave the result of a single
 * block in m_result, which the two text getters read, so one of them must come first and each call
 * replaces the last result.
 */
#include "core/Langh.h"

#include "data/settings/ServiceConfig.h"

#include <algorithm>
#include <bitset>
#include <cinttypes>
#include <cstdio>
#include <span>

namespace
{
// The standard's tables. A permutation lists, for each output bit, the input bit counted from 1 at the high end.
// clang-format off
constexpr uint8_t kInitialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// The inverse of the initial permutation: there output bit 1 comes from input bit 58, here output
// bit 58 comes from input bit 1.
constexpr uint8_t kFinalPermutation[] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41,  9, 49, 17, 57, 25};

// Widens 32 bits to 48 by using the bits at the edges of each group of four twice, once for the
// neighbouring group.
constexpr uint8_t kExpansion[] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};

constexpr uint8_t kPermutationP[] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

// Takes 56 of the 64 key bits. Bits 8, 16 and so on to 64 are not listed, so the lowest bit of
// each key byte has no effect.
constexpr uint8_t kPermutedChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr uint8_t kPermutedChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// Positions to rotate before each round. They add up to 28, the width of a key half.
constexpr uint8_t kRotations[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Indexed by box, row and column.
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr int kBlockBits = 64;
constexpr int kHalfBlockBits = 32;
constexpr int kExpandedBits = 48;
constexpr int kKeyHalfBits = 28;
constexpr uint64_t kKeyHalfMask = (uint64_t{1} << kKeyHalfBits) - 1;

uint64_t permute(uint64_t input, int inputBits, std::span<const uint8_t> table)
{
    uint64_t output = 0;
    // Entry 1 of a 64-bit input shifts by 63 and so picks the highest bit, entry 64 the lowest.
    // The output has one bit per table entry, aligned to the low end, so a table may also widen or
    // narrow its input.
    for (const uint8_t bit : table)
        output = output << 1 | (input >> (inputBits - bit) & 1);
    return output;
}

uint64_t rotateKeyHalf(uint64_t half, int positions)
{
    // The mask removes what the left shift pushes past 28 bits; left in, it would spill into the
    // other half when the two are joined.
    return (half << positions | half >> (kKeyHalfBits - positions)) & kKeyHalfMask;
}

uint32_t roundFunction(uint32_t right, uint64_t subkey)
{
    const uint64_t mixed = permute(right, kHalfBlockBits, kExpansion) ^ subkey;
    uint32_t substituted = 0;
    int shift = kExpandedBits;
    for (const auto& box : kSBoxes)
    {
        // Lowered before use, so the first box gets the top six bits at shift 42 and the last box
        // those at shift 0.
        shift -= 6;
        const unsigned sixBits = mixed >> shift & 0b111111;
        // The outer two bits choose the row and the middle four the column: 011011 gives row 1 and
        // column 13, which is 5 in the first box.
        const unsigned row = (sixBits >> 4 & 0b10) | (sixBits & 0b01);
        const unsigned column = sixBits >> 1 & 0b1111;
        substituted = substituted << 4 | box[row][column];
    }
    return static_cast<uint32_t>(permute(substituted, kHalfBlockBits, kPermutationP));
}

uint64_t loadBlock(const char* bytes)
{
    uint64_t block = 0;
    // The first byte ends up highest. Without the cast, a negative char would be sign-extended and
    // overwrite the bits already loaded.
    for (size_t i = 0; i < Langh::kBlockSize; ++i)
        block = block << 8 | static_cast<unsigned char>(bytes[i]);
    return block;
}

void storeBlock(uint64_t block, char* bytes)
{
    // Writes the lowest byte last in the block, mirroring loadBlock(). The index is tested before
    // it is lowered, as an unsigned one never gets below zero.
    for (size_t i = Langh::kBlockSize; i-- > 0; block >>= 8)
        bytes[i] = static_cast<char>(block);
}
} // namespace

Langh* Langh::Instance()
{
    // The configured key is read on the first call only; the cipher then keeps its subkeys.
    static auto* cipher = new Langh(ServiceConfig::singleton()->getCipherKey());
    return cipher;
}

Langh::Langh(std::string_view key)
{
    // A key shorter than a block is filled up with zero bytes, and of a longer one only the first
    // block counts.
    char keyBytes[kBlockSize] = {};
    key.copy(keyBytes, kBlockSize);
    const uint64_t chosen = permute(loadBlock(keyBytes), kBlockBits, kPermutedChoice1);
    uint64_t left = chosen >> kKeyHalfBits;
    uint64_t right = chosen & kKeyHalfMask;
    for (size_t round = 0; round < m_forward.size(); ++round)
    {
        // The rotations build on each other: each round turns the halves left by the round before.
        left = rotateKeyHalf(left, kRotations[round]);
        right = rotateKeyHalf(right, kRotations[round]);
        m_forward[round] = permute(left << kKeyHalfBits | right, 2 * kKeyHalfBits, kPermutedChoice2);
    }
    // Deciphering undoes the last round first, so it needs the same subkeys from the end.
    std::reverse_copy(m_forward.begin(), m_forward.end(), m_backward.begin());
}

void Langh::encipher(char* data, size_t length) const
{
    transform(data, length, m_forward);
}

void Langh::decipher(char* data, size_t length) const
{
    transform(data, length, m_backward);
}

void Langh::ELangh(const char* block)
{
    // Works on a copy, so the caller's block stays as it is. It must hold kBlockSize bytes, as no
    // terminator is looked for.
    std::copy_n(block, kBlockSize, m_result.data());
    encipher(m_result.data(), kBlockSize);
}

void Langh::DLangh(const char* block)
{
    std::copy_n(block, kBlockSize, m_result.data());
    decipher(m_result.data(), kBlockSize);
}

std::string Langh::GetCiphertextInHex() const
{
    // Two digits per byte and the terminator. The zero padding in the format keeps the length
    // fixed when the leading bytes are zero.
    char digits[2 * kBlockSize + 1];
    std::snprintf(digits, sizeof(digits), "%016" PRIX64, loadBlock(m_result.data()));
    return digits;
}

std::string Langh::GetCiphertextInBinary() const
{
    return std::bitset<kBlockBits>(loadBlock(m_result.data())).to_string();
}

void Langh::transform(char* data, size_t length, const KeySchedule& subkeys)
{
    // Only whole blocks are changed: of 20 bytes, the first 16 are transformed and the last 4 stay
    // as they were.
    for (; length >= kBlockSize; data += kBlockSize, length -= kBlockSize)
    {
        const uint64_t block = permute(loadBlock(data), kBlockBits, kInitialPermutation);
        auto left = static_cast<uint32_t>(block >> kHalfBlockBits);
        auto right = static_cast<uint32_t>(block);
        for (const uint64_t subkey : subkeys)
        {
            // Only one half changes per round, mixed by XOR with a value made from the other, so
            // the same step with the same subkey undoes it.
            left ^= roundFunction(right, subkey);
            std::swap(left, right);
        }
        // The loop also swaps after its last round, which the cipher does not want; putting right
        // in the high half reverses that swap. This is what lets the same code decipher with the
        // reversed subkeys.
        storeBlock(permute(uint64_t{right} << kHalfBlockBits | left, kBlockBits, kFinalPermutation), data);
    }
}
