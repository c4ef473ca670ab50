// How a saved part's text is cut into pieces, so that a change rewrites only the pieces that it touches. A piece ends
// where the bytes just before it say so, whatever came before the piece began; so a change shifts no cut past the
// next piece or two after it, and a letter added at the end or taken from the front leaves the other pieces alone.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace standin::pieces
{
// Each piece but the last holds at least the least and at most the most; a text that fits one piece is kept whole.
constexpr size_t kLeast = 4 << 10;
constexpr size_t kMost = 64 << 10;

struct Planned
{
    size_t size = 0;
    // The piece of the earlier text that holds the same bytes, or -1 for a piece to write.
    std::ptrdiff_t kept = -1;
};

// The pieces of `text`. Those of `earlier`, whose sizes are `earlierSizes`, are kept wherever the text holds them as
// they were: the work is that of cutting the pieces that changed, and of comparing the rest once.
std::vector<Planned> plan(std::string_view text, std::string_view earlier = {},
                          const std::vector<size_t>& earlierSizes = {});
} // namespace standin::pieces
