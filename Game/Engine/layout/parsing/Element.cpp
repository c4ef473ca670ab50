/*
 * Reads XML files into trees of plain Element values and keeps the parsed trees in a cache limited
 * by size. A load looks in the cache first, then reads the text, parses it with TinyXML, converts
 * the result and keeps it with an estimate of its memory. Only successes are kept, so a file that
 * failed is read again at the next load. Callers share one constant tree and hold it through a
 * shared pointer.
 */
#include "Engine/layout/parsing/Element.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/base/SizedCache.h"
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "Engine/layout/parsing/Diagnostics.h"

#include <tinyxml.h>

#include <algorithm>
#include <unordered_set>

namespace engine
{
namespace
{

// Recurses through the child elements in document order. Text and comments between them are
// skipped, so only names and attributes carry data.
Element convert(const TiXmlElement& source)
{
    Element element;
    element.name = source.Value();
    for (const TiXmlAttribute* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.push_back({attribute->Name(), attribute->Value()});
    for (const TiXmlElement* child = source.FirstChildElement(); child; child = child->NextSiblingElement())
        element.children.push_back(convert(*child));
    return element;
}

SizedCache<Element>& parsedFiles()
{
    static auto* files = new SizedCache<Element>(Element::kMostKeptBytes);
    return *files;
}

// Assumes that a string of up to 15 characters lies inside the string object and takes no heap. A
// capacity of 15 counts as 0, one of 31 as 32 with the terminator.
std::size_t heapBytes(const std::string& text)
{
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t heapBytes(const Element& element)
{
    // The arrays are counted by capacity and already include the child objects themselves, so the
    // recursion below adds only what each child holds on the heap.
    std::size_t bytes = heapBytes(element.name) + element.attributes.capacity() * sizeof(Attribute) +
                        element.children.capacity() * sizeof(Element);
    for (const Attribute& attribute : element.attributes)
        bytes += heapBytes(attribute.name) + heapBytes(attribute.value);
    for (const Element& child : element.children)
        bytes += heapBytes(child);
    return bytes;
}

} // namespace

void Element::forgetAll()
{
    parsedFiles().clear();
}

std::size_t Element::keptBytes()
{
    return parsedFiles().bytes();
}

std::shared_ptr<const Element> Element::load(const std::string& path, Diagnostics& diagnostics)
{
    auto& cache = parsedFiles();
    // The full path is the key, so different spellings that lead to the same full path share one
    // entry.
    const std::string key = Files::fullPath(path);
    if (std::shared_ptr<const Element> kept = cache.find(key))
        return kept;

    std::optional<std::string> text = Files::read(path, Files::Kind::Text);
    if (!text)
    {
        if (Files::refused(path))
            diagnostics.failNamed();
        else
            diagnostics.fail("cannot read " + path, /*isMissing*/ true);
        return nullptr;
    }

    TiXmlDocument document;
    parseOwnedXml(document, std::move(*text));
    if (xmlRefused(document))
    {
        // Said as a file refused for its size is, once: a layout that fails is read again each time it is asked for.
        static auto& named = *new std::unordered_set<std::string>;
        // True only the first time this file is refused; later loads fail without another line in
        // the log.
        if (named.insert(key).second)
        {
            logError("%s is not read: %s", path.c_str(), xmlErrorText(document).c_str());
            MissingContent::fault(path, xmlErrorText(document));
        }
        diagnostics.failNamed();
        return nullptr;
    }
    if (document.Error() || !document.RootElement())
    {
        diagnostics.fail("malformed XML in " + path + ": " + (document.Error() ? xmlErrorText(document) : "no root"));
        return nullptr;
    }
    auto root = std::make_shared<const Element>(convert(*document.RootElement()));
    // heapBytes() leaves out the root object itself, so its size is added here.
    cache.keep(key, root, sizeof(Element) + heapBytes(*root));
    return root;
}

const Attribute* Element::find(std::string_view attributeName) const
{
    const auto place = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const Attribute& attribute) { return attribute.name == attributeName; });
    // Points into the vector, so a set() that appends an attribute may invalidate it.
    return place == attributes.end() ? nullptr : &*place;
}

std::string Element::get(std::string_view attributeName) const
{
    // An attribute with an empty value looks the same as an absent one; use find() to tell them
    // apart.
    const Attribute* attribute = find(attributeName);
    return attribute ? attribute->value : std::string();
}

void Element::set(const std::string& attributeName, std::string value)
{
    // find() gives a pointer to a constant, so its offset is used to reach the element that can be
    // changed.
    if (const Attribute* attribute = find(attributeName))
        attributes[attribute - attributes.data()].value = std::move(value);
    else
        attributes.push_back({attributeName, std::move(value)});
}

} // namespace engine
