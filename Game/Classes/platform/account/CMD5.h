// The MD5 digest (RFC 1321), with which the account service's requests are signed.
#pragma once

#include <string>
#include <string_view>

class CMD5
{
public:
    // 32 lower-case hexadecimal digits.
    static std::string MDString(std::string_view text);
};
