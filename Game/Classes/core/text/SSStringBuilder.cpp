/*
 * Fills the buffer from C strings and floats; a C string ends at its zero or at the byte bound,
 * and null adds nothing.
 */
#include "core/text/SSStringBuilder.h"

#include <cstdio>
#include <cstring>

SSStringBuilder& SSStringBuilder::Append(const char* text, int maxBytes)
{
    return text && maxBytes > 0 ? Append(std::string_view(text, strnlen(text, maxBytes))) : *this;
}

SSStringBuilder& SSStringBuilder::Append(std::string_view bytes)
{
    m_bytes += bytes;
    return *this;
}

SSStringBuilder& SSStringBuilder::Append(float number)
{
    char text[32];
    // Six significant digits: 1234567 becomes 1.23457e+06.
    std::snprintf(text, sizeof(text), "%g", number);
    return Append(text);
}
