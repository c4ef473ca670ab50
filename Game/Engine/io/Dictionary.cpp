/*
 * Reads an XML property list into a tree of dictionaries and answers lookups in it. Parsing finds
 * the dict under the plist root and fills it recursively; values stay text, which the typed
 * getters convert at each call. Plain values and nested dictionaries live in separate maps.
 */
#include "Engine/io/Dictionary.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"

#include <tinyxml.h>

#include <cstdlib>

namespace engine
{
namespace
{
std::string textOf(const TiXmlElement& element)
{
    // GetText gives null for an element without leading text, and a std::string must not be built
    // from null.
    const char* text = element.GetText();
    return text ? text : "";
}

void readEntries(const TiXmlElement& container, Dictionary& dictionary)
{
    const bool isArray = container.ValueStr() == "array";
    std::string key;
    int index = 0;
    for (const TiXmlElement* entry = container.FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        if (isArray)
            key = std::to_string(index++);

        const std::string& type = entry->ValueStr();
        // Keys and values are siblings: a key element only sets the name for what follows, so
        // "width" and then an integer element of 5 store "5" under "width".
        if (type == "key")
            key = textOf(*entry);
        else if (type == "dict" || type == "array")
            readEntries(*entry, dictionary.addChild(key));
        else if (type == "true" || type == "false")
            dictionary.set(key, type == "true" ? "1" : "0");
        else
            dictionary.set(key, textOf(*entry));
    }
}
} // namespace

std::optional<Dictionary> Dictionary::fromFile(const std::string& path)
{
    const std::optional<std::string> xml = Files::read(path, Files::Kind::Text);
    std::optional<Dictionary> dictionary = xml ? parse(*xml) : std::nullopt;
    // A file refused for its size was already reported by Files, so only other failures are
    // reported here.
    if (!dictionary && (xml || !Files::refused(path)))
    {
        logError("Cannot read the property list %s", path.c_str());
        MissingContent::fault(path, "not a property list");
    }
    return dictionary;
}

std::optional<Dictionary> Dictionary::parse(const std::string& xml)
{
    TiXmlDocument document;
    parseXml(document, xml);
    // The handle passes null along, so a missing plist or dict shows up as a null root.
    const TiXmlElement* root = TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (document.Error() || !root)
        return std::nullopt;

    Dictionary dictionary;
    readEntries(*root, dictionary);
    return dictionary;
}

bool Dictionary::has(std::string_view key) const
{
    return m_values.contains(key) || m_children.contains(key);
}

const std::string& Dictionary::text(std::string_view key) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string absent;
    const auto found = m_values.find(key);
    return found == m_values.end() ? absent : found->second;
}

int Dictionary::intValue(std::string_view key) const
{
    // Reads the leading number: "12px" gives 12, and text without one gives 0.
    return static_cast<int>(std::strtol(text(key).c_str(), nullptr, 10));
}

float Dictionary::floatValue(std::string_view key) const
{
    return std::strtof(text(key).c_str(), nullptr);
}

bool Dictionary::boolValue(std::string_view key) const
{
    const std::string& value = text(key);
    // Any other text counts as true, even "no" or "0.0".
    return !value.empty() && value != "0" && value != "false";
}

const Dictionary* Dictionary::child(std::string_view key) const
{
    const auto found = m_children.find(key);
    return found == m_children.end() ? nullptr : &found->second;
}

void Dictionary::set(const std::string& key, std::string value)
{
    m_values[key] = std::move(value);
}

Dictionary& Dictionary::addChild(const std::string& key)
{
    // A key that is already there gives its existing child, so repeated keys merge.
    return m_children[key];
}
} // namespace engine
