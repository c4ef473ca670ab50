// Bytes written as hexadecimal digits, for tests that pin a wire or file format to a literal.
#pragma once

#include <string>
#include <string_view>

// Spaces are skipped: fromHex("0800 eb03").
std::string fromHex(std::string_view digits);

// In lower case, in groups of four bytes: "07000000 ffffffff 01".
std::string toHex(std::string_view bytes);
