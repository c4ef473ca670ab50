// The value of a custom property of a layout: an integer, a float or a text.
#pragma once

#include "Engine/base/Object.h"

#include <string>
#include <variant>

namespace engine
{

class LayoutValue : public Object
{
public:
    explicit LayoutValue(std::variant<int, float, std::string> value) : m_value(std::move(value)) {}

    bool isInt() const { return std::holds_alternative<int>(m_value); }
    bool isFloat() const { return std::holds_alternative<float>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }

    // Nothing is converted: a value of another type reads as 0 or as the empty text.
    int getInt() const { return isInt() ? std::get<int>(m_value) : 0; }
    float getFloat() const { return isFloat() ? std::get<float>(m_value) : 0; }
    std::string getString() const { return isString() ? std::get<std::string>(m_value) : std::string(); }

private:
    std::variant<int, float, std::string> m_value;
};

} // namespace engine
