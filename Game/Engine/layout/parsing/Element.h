// An XML element as plain data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Diagnostics;

struct Attribute
{
    std::string name;
    std::string value;
};

struct Element
{
    // The root element of a file, read once and kept. Null after a failure.
    static const Element* load(const std::string& path, Diagnostics& diagnostics);
    // The next load of each file reads it again.
    static void forgetAll();

    const Attribute* find(std::string_view attributeName) const;
    // Empty when absent.
    std::string get(std::string_view attributeName) const;
    // An attribute that is already there keeps its place.
    void set(const std::string& attributeName, std::string value);

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

} // namespace engine
