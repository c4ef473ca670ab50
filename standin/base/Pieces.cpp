#include "standin/base/Pieces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>

namespace standin::pieces
{
namespace
{
// A cut looks at the 64 bytes before it; about one place in 8192 past the least ends a piece.
constexpr size_t kWindow = 64;
constexpr uint64_t kCutMask = ((uint64_t{1} << 13) - 1) << 51;
// Of the earlier pieces that follow the same bytes, as in a text of many alike letters, no more are compared: after
// a change, each cut costs at most so many comparisons of a piece.
constexpr size_t kMostTried = 4;

// A fixed number for each byte value; changing them would only cut new files elsewhere.
constexpr std::array<uint64_t, 256> kByteNumbers = [] {
    std::array<uint64_t, 256> numbers{};
    uint64_t state = 0x9e3779b97f4a7c15u;
    for (uint64_t& number : numbers)
    {
        state += 0x9e3779b97f4a7c15u;
        uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        number = mixed ^ (mixed >> 31);
    }
    return numbers;
}();

static_assert(kLeast >= kWindow && kMost > kLeast);

// Where the piece that begins at `start` ends.
size_t endOfPiece(std::string_view text, size_t start)
{
    const size_t rest = text.size() - start;
    if (rest <= kLeast)
        return text.size();
    const size_t limit = start + std::min(rest, kMost);
    uint64_t hash = 0;
    for (size_t at = start + kLeast - kWindow; at < limit; ++at)
    {
        hash = (hash << 1) + kByteNumbers[static_cast<unsigned char>(text[at])];
        if (at + 1 >= start + kLeast && (hash & kCutMask) == 0)
            return at + 1;
    }
    return limit;
}
} // namespace

std::vector<Planned> plan(std::string_view text, std::string_view earlier, const std::vector<size_t>& earlierSizes)
{
    std::vector<size_t> earlierStarts;
    // The earlier pieces after the first, by the bytes before them, which decided that a piece begins there.
    std::unordered_multimap<size_t, size_t> followingBytes;
    for (size_t index = 0, at = 0; index < earlierSizes.size(); at += earlierSizes[index++])
    {
        earlierStarts.push_back(at);
        if (index > 0 && at >= kWindow && at <= earlier.size())
            followingBytes.emplace(std::hash<std::string_view>()(earlier.substr(at - kWindow, kWindow)), index);
    }
    if (!earlierSizes.empty() && earlierStarts.back() + earlierSizes.back() != earlier.size())
        return plan(text);
    const auto isAt = [&](size_t index, size_t at) {
        return earlierSizes[index] <= text.size() - at &&
               std::memcmp(earlier.data() + earlierStarts[index], text.data() + at, earlierSizes[index]) == 0;
    };

    std::vector<Planned> planned;
    std::optional<size_t> candidate; // The earlier piece that may come next as it was.
    if (!earlierSizes.empty())
        candidate = 0;
    for (size_t at = 0; at < text.size();)
    {
        if (candidate && isAt(*candidate, at))
        {
            planned.push_back({earlierSizes[*candidate], static_cast<std::ptrdiff_t>(*candidate)});
            at += earlierSizes[*candidate];
            candidate = *candidate + 1 < earlierSizes.size() ? std::optional(*candidate + 1) : std::nullopt;
            continue;
        }
        // A change: cut afresh until a cut falls before the same bytes as an earlier one did.
        const size_t end = endOfPiece(text, at);
        planned.push_back({end - at});
        at = end;
        candidate.reset();
        if (at < kWindow || at >= text.size())
            continue;
        // First the piece that stands as far from the end as this cut, as after a change that left the rest alone.
        const size_t fromEnd = text.size() - at;
        if (fromEnd < earlier.size())
        {
            const auto same = std::ranges::lower_bound(earlierStarts, earlier.size() - fromEnd);
            if (same != earlierStarts.end() && *same == earlier.size() - fromEnd &&
                isAt(static_cast<size_t>(same - earlierStarts.begin()), at))
                candidate = static_cast<size_t>(same - earlierStarts.begin());
        }
        auto [found, last] =
            followingBytes.equal_range(std::hash<std::string_view>()(text.substr(at - kWindow, kWindow)));
        for (size_t tried = 0; found != last && !candidate && tried < kMostTried; ++found, ++tried)
        {
            if (isAt(found->second, at))
                candidate = found->second;
        }
    }
    return planned;
}
} // namespace standin::pieces
