// An XML element as plain data.
#pragma once

#include <cstddef>
#include <memory>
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
    // The root element of a file, read once and kept, until those read since take too much room. Null after a failure.
    static std::shared_ptr<const Element> load(const std::string& path, Diagnostics& diagnostics);
    // The next load of each file reads it again.
    static void forgetAll();
    // Of what is kept, roughly.
    static std::size_t keptBytes();
    // The files of all the sample layouts take some 1.2 MB together, those that a run of the game reads some 0.25 MB.
    static constexpr std::size_t kMostKeptBytes = std::size_t{16} << 20;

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
