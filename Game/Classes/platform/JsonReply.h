// A JSON object from a web service or the Java side, read without exceptions. An absent member reads as empty or zero;
// one of another type than asked for gives nothing, and callers treat that like text that does not parse.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace Json
{
class Value;
}

class JsonReply
{
public:
    // The names that lead from the root to a member.
    using Path = std::initializer_list<const char*>;

    // Comments are allowed. Every member of a reply that does not parse, or is too long to be read, gives nothing;
    // `name` tells the log which reply was too long.
    explicit JsonReply(const std::string& text, const char* name = "A reply");
    ~JsonReply();

    // False for text that does not parse, or whose root is not an object.
    bool isObject() const { return m_root != nullptr; }
    // True for the text "null": every member of it reads as empty.
    bool isNull() const { return m_null; }
    std::optional<std::string> text(Path path) const;
    // A string, a number or a truth value as text, as the JSON library writes it ("12", "true"); nothing for an array
    // or an object.
    std::optional<std::string> scalarText(Path path) const;
    std::optional<int> integer(Path path) const;

private:
    const Json::Value* _find(Path path) const;

    std::unique_ptr<Json::Value> m_root;
    bool m_null = false;
};
