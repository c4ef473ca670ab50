// Cuts long lists out of the JSON text of a saved part before it is read, so that a part that holds more than is
// kept costs no more to read than what is kept.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace standin
{
// The text of an object, of whose fields each list named keeps only its last so many elements. Of a text that is not
// well formed, only lists that close are cut; its reading then fails as it would have.
std::string keepingNewest(std::string_view text, const std::map<std::string, size_t, std::less<>>& most);
} // namespace standin
