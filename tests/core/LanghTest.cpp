/*
 * Checks Langh as DES on blocks of 8 bytes, first against fixed vectors in both directions, then
 * against the openssl command as an independent implementation. That second test sends its bytes
 * through a shell pipeline, so key and data are first turned into text that survives it.
 */
#include "core/Langh.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace
{
std::string plainHex(std::string_view bytes)
{
    std::string digits = toHex(bytes);
    std::erase(digits, ' ');
    return digits;
}

std::string encipherWithOpenssl(const std::string& key, const std::string& data)
{
    std::string escaped;
    // Three octal digits per byte let zero bytes and quotes reach printf intact: 233 becomes 351
    // behind its backslash.
    for (const unsigned char byte : data)
        escaped += {'\\', char('0' + byte / 64), char('0' + byte / 8 % 8), char('0' + byte % 8)};
    // Without padding the output is as long as the input, which must then be a multiple of 8
    // bytes. Naming the legacy provider stops the default one from loading by itself, so both are
    // given.
    const std::string command = "printf '" + escaped + "' | openssl enc -des-ecb -nopad -provider legacy " +
                                "-provider default -K " + plainHex(key);
    FILE* const output = popen(command.c_str(), "r");
    std::string result(data.size(), '\0');
    result.resize(std::fread(result.data(), 1, result.size(), output));
    pclose(output);
    return result;
}
} // namespace

TEST(Langh, MatchesThePublishedVectors)
{
    const char* const vectors[][3] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
    };
    for (const auto& [key, plain, enciphered] : vectors)
    {
        Langh cipher(fromHex(key));
        cipher.ELangh(fromHex(plain).data());
        EXPECT_EQ(cipher.GetCiphertextInHex(), enciphered);
        cipher.DLangh(fromHex(enciphered).data());
        // The length is explicit because a plaintext may hold zero bytes, as the second vector
        // does.
        EXPECT_EQ(std::string(cipher.GetPlaintext(), 8), fromHex(plain));
    }
}

TEST(Langh, AgreesWithOpensslOnRandomBlocks)
{
    std::mt19937 random(1);
    for (int round = 0; round < 4; ++round)
    {
        std::string key(8, '\0');
        std::string data(512, '\0');
        // std::ref keeps one generator running; a copy would give the key, the data and each round
        // the same bytes again.
        std::ranges::generate(key, std::ref(random));
        std::ranges::generate(data, std::ref(random));

        const std::string expected = encipherWithOpenssl(key, data);
        Langh(key).encipher(data.data(), data.size());
        EXPECT_EQ(toHex(data), toHex(expected));
    }
}
