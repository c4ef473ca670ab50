// An append-only text buffer. Unlike SSString it takes single bytes, so a character may arrive in pieces.
#pragma once

#include "core/SSString.h"

class SSStringBuilder
{
public:
    explicit SSStringBuilder(int initialCapacity = 64) { m_bytes.reserve(initialCapacity); }
    // The limit is only kept: the buffer grows as far as the appends take it.
    SSStringBuilder(int initialCapacity, int limit) : SSStringBuilder(initialCapacity) { m_limit = limit; }

    SSStringBuilder& Append(char byte) { return Append(std::string_view(&byte, 1)); }
    SSStringBuilder& Append(const char* text, int maxBytes = INT_MAX);
    SSStringBuilder& Append(std::string_view bytes);
    SSStringBuilder& Append(const std::string& text) { return Append(std::string_view(text)); }
    SSStringBuilder& Append(const SSString& text) { return Append(text.view()); }
    SSStringBuilder& Append(int number) { return Append(std::to_string(number)); }
    SSStringBuilder& Append(bool value) { return Append(value ? "true" : "false"); }
    SSStringBuilder& Append(float number);

    // In bytes.
    int Length() const { return static_cast<int>(m_bytes.size()); }
    SSString AsString() const { return m_bytes; }
    // Valid until the next change.
    const char* c_str() const { return m_bytes.c_str(); }
    void Clear() { m_bytes.clear(); }

private:
    std::string m_bytes;
    int m_limit = 0;
};
