// Fills the numbered file names of content, such as "ground_%02d.plist". The patterns come from files, so they are
// never handed to printf.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Each "%d", "%i" or "%u", with or without a width, takes the next number. "%%" is a percent sign; any other "%", and a
// placeholder too many, stays as it is.
std::string fillNumberPattern(std::string_view pattern, std::initializer_list<int> numbers);

// For numbered texts of the tables: each "%s", "%d", "%i" or "%u" takes the next value as it stands, "%%" is a percent
// sign, and any other "%", or a placeholder too many, stays as it is.
std::string fillTextPattern(std::string_view pattern, std::initializer_list<std::string_view> values);
