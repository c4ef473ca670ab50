// A property list's dictionary, as sprite sheets and particle effects are stored. Every plain value is kept as text
// (booleans as "1" and "0"), and an absent key reads as empty or zero.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Dictionary
{
public:
    using Children = std::map<std::string, Dictionary, std::less<>>;

    // Both give nothing for a malformed list; fromFile also logs the path.
    static std::optional<Dictionary> fromFile(const std::string& path);
    static std::optional<Dictionary> parse(const std::string& xml);

    bool has(std::string_view key) const;
    const std::string& text(std::string_view key) const;
    int intValue(std::string_view key) const;
    float floatValue(std::string_view key) const;
    bool boolValue(std::string_view key) const;

    // A nested dictionary, or null. An array is a dictionary with the keys "0", "1" and so on.
    const Dictionary* child(std::string_view key) const;
    const Children& children() const { return m_children; }

    void set(const std::string& key, std::string value);
    Dictionary& addChild(const std::string& key);

private:
    std::map<std::string, std::string, std::less<>> m_values;
    Children m_children;
};
} // namespace engine
