// Reads the text of one attribute as a value of a given type. Text that is no such value fails the layout.
#pragma once

#include "Engine/layout/Layout.h"
#include "Engine/layout/parsing/Diagnostics.h"

#include <initializer_list>

namespace engine
{

std::string_view trimmed(std::string_view text);
// The pieces come trimmed, and without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

class ValueReader
{
public:
    ValueReader(std::string_view name, std::string_view text, Diagnostics& diagnostics)
        : m_name(name), m_text(text), m_diagnostics(diagnostics)
    {
    }

    // A reader for a part of the same attribute.
    ValueReader part(std::string_view text) const { return {m_name, text, m_diagnostics}; }
    void fail(std::string_view expected) const;

    std::string_view text() const { return m_text; }
    float number() const;
    // Hexadecimal ones may use all 32 bits.
    int integer() const;
    std::uint8_t byte() const;
    bool boolean() const;
    // The place of the word in the list; that number itself is accepted too.
    int choice(std::initializer_list<std::string_view> words) const;
    // One number stands for both.
    RelativePoint pair() const;
    // The second number is 0 when left out.
    Point valueAndVariance() const;
    Color3 color() const;
    Color4F colorWithAlpha() const;
    BlendFunc blendFunc() const;
    FrameName frame() const;

private:
    std::uint32_t hexadecimal(std::string_view digits) const;

    std::string_view m_name;
    std::string_view m_text;
    Diagnostics& m_diagnostics;
};

} // namespace engine
