// The cipher of the client's messages: DES (FIPS 46-3) in electronic-codebook mode, under a key agreed with the
// servers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Langh
{
public:
    static constexpr size_t kBlockSize = 8;

    // The cipher under the "CipherKey" of the deployment settings.
    static Langh* Instance();

    // The key has eight bytes; a shorter one is filled up with zeros.
    explicit Langh(std::string_view key);

    // Both work in place on the whole blocks; a shorter tail stays as it is.
    void encipher(char* data, size_t length) const;
    void decipher(char* data, size_t length) const;

    // One block, which is not changed: the getters below give the result.
    void ELangh(const char* block);
    void DLangh(const char* block);
    const char* GetCiphertextInBytes() const { return m_result.data(); }
    const char* GetPlaintext() const { return m_result.data(); }
    std::string GetCiphertextInHex() const;
    std::string GetCiphertextInBinary() const;

private:
    using KeySchedule = std::array<uint64_t, 16>;

    static void transform(char* data, size_t length, const KeySchedule& subkeys);

    KeySchedule m_forward{};
    KeySchedule m_backward{};
    std::array<char, kBlockSize + 1> m_result{}; // Always ends in a zero.
};
