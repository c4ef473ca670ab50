/*
 * Formats durations and amounts, packs version numbers and copies data within bounds. Both
 * duration formats take their parts from durationParts() and glue them with join(): FormateTime()
 * rounds up to its smallest unit first, while FormateTimeTrim() splits the exact value and cuts
 * parts off the end.
 */
#include "core/Helpers.h"

#include "Engine/base/Clock.h"
#include "core/SSString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
struct TimeUnit
{
    unsigned seconds;
    char suffix;
};

// Indexed by E_FormateTimeType.
constexpr std::array<TimeUnit, 4> kTimeUnits = {{{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}}};

// The first maxUnits of days, hours, minutes and seconds, without the leading ones that are zero.
std::vector<std::string> durationParts(uint64_t seconds, size_t maxUnits)
{
    std::vector<std::string> parts;
    for (size_t i = 0; i < maxUnits; ++i)
    {
        // Once a unit has been shown, later zeros are kept as "00": 3605 seconds give "1h", "00m"
        // and "5s". maxUnits must not exceed the size of kTimeUnits.
        const uint64_t count = seconds / kTimeUnits[i].seconds;
        seconds %= kTimeUnits[i].seconds;
        if (count != 0 || !parts.empty())
            parts.push_back((count != 0 ? std::to_string(count) : "00") + kTimeUnits[i].suffix);
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

int leftAlignedInThreeDigits(int number)
{
    // 5 becomes 500 and 12 becomes 120, while 123 stays.
    if (number <= 9)
        return number * 100;
    return number <= 99 ? number * 10 : number;
}
} // namespace

std::string FormateTime(unsigned seconds, E_FormateTimeType type)
{
    // Any other type is not rounded: one below days shows days, one beyond seconds days to minutes.
    const bool known = type >= E_FormateTime_Day && type <= E_FormateTime_Second;
    // Adding one unit less a second rounds up: 61 seconds in minutes become 120, thus "2m", while
    // 0 stays below a minute and gives no text. The sum is 64 bits wide so that it cannot wrap.
    const uint64_t roundedUp = uint64_t{seconds} + (known ? kTimeUnits[type].seconds - 1 : 0);
    const size_t units = known ? type + 1 : type < E_FormateTime_Day ? 1 : E_FormateTime_Second;
    return join(durationParts(roundedUp, units), " ");
}

std::string FormateTimeTrim(unsigned seconds, unsigned char maxParts)
{
    std::vector<std::string> parts = durationParts(seconds, kTimeUnits.size());
    if (maxParts != 0 && parts.size() > maxParts)
        parts.resize(maxParts);
    return join(parts, "");
}

std::string FormatThousandsSeparator(int value)
{
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid. The sign is not a digit:
    // "-123456" gets a comma at 4, and the next position, 1, ends the loop, so none follows the
    // minus.
    for (int comma = static_cast<int>(text.size()) - kGroupSize; comma > firstDigit; comma -= kGroupSize)
        text.insert(comma, 1, ',');
    return text;
}

int randomBetweenInt(int a, int b)
{
    srand48(engine::Clock::wallSeconds());
    const long draw = lrand48();
    // Equal bounds would divide by zero. The remainder takes the sign of the draw, which is never
    // negative, so a = 2 and b = 5 give 5 to 7.
    return a == b ? b : b + static_cast<int>(draw % (a - b));
}

void memcpy_s(void* destination, size_t destinationSize, const void* source, size_t sourceSize)
{
    std::copy_n(static_cast<const char*>(source), std::min(destinationSize, sourceSize),
                static_cast<char*>(destination));
}

int strcpy_s(char* destination, size_t destinationSize, const char* source)
{
    if (destinationSize == 0)
        return -1;
    // One byte is kept for the terminator: "abcd" into 4 bytes stores "abc" and returns -1.
    const size_t length = strnlen(source, destinationSize - 1);
    std::copy_n(source, length, destination);
    destination[length] = '\0';
    return source[length] == '\0' ? 0 : -1;
}

int Version_StrToInt(const char* text)
{
    std::vector<int> parts;
    SSString(text).splitTo(parts, '.');
    // Missing parts count as 0 and further ones are dropped, so "1.2" gives 1200000.
    parts.resize(3);
    return parts[0] * 1'000'000 + leftAlignedInThreeDigits(parts[1]) * 1000 + leftAlignedInThreeDigits(parts[2]);
}

void TramsformJsonData(const std::vector<char>* data, std::string& out, int maxLength)
{
    if (!data)
        return;
    out.clear();
    int depth = 0;
    // Text before the first brace is skipped; without a brace the result is empty.
    for (auto byte = std::ranges::find(*data, '{'); byte != data->end() && std::ssize(out) < maxLength; ++byte)
    {
        out += *byte;
        if (*byte == '{')
            ++depth;
        else if (*byte == '}' && --depth == 0)
            break;
    }
}
