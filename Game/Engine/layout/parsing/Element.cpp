#include "Engine/layout/parsing/Element.h"

#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "Engine/layout/parsing/Diagnostics.h"

#include <tinyxml.h>

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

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

std::map<std::string, Element>& parsedFiles()
{
    static auto* files = new std::map<std::string, Element>;
    return *files;
}

} // namespace

void Element::forgetAll()
{
    parsedFiles().clear();
}

const Element* Element::load(const std::string& path, Diagnostics& diagnostics)
{
    auto& cache = parsedFiles();
    const std::string key = Files::fullPath(path);
    if (const auto entry = cache.find(key); entry != cache.end())
        return &entry->second;

    const std::optional<std::string> text = Files::read(path, Files::Kind::Text);
    if (!text)
    {
        if (Files::refused(path))
            diagnostics.failNamed();
        else
            diagnostics.fail("cannot read " + path, /*isMissing*/ true);
        return nullptr;
    }

    TiXmlDocument document;
    parseXml(document, *text);
    if (document.Error() || !document.RootElement())
    {
        diagnostics.fail("malformed XML in " + path + ": " + (document.Error() ? xmlErrorText(document) : "no root"));
        return nullptr;
    }
    return &(cache[key] = convert(*document.RootElement()));
}

const Attribute* Element::find(std::string_view attributeName) const
{
    const auto place = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const Attribute& attribute) { return attribute.name == attributeName; });
    return place == attributes.end() ? nullptr : &*place;
}

std::string Element::get(std::string_view attributeName) const
{
    const Attribute* attribute = find(attributeName);
    return attribute ? attribute->value : std::string();
}

void Element::set(const std::string& attributeName, std::string value)
{
    if (const Attribute* attribute = find(attributeName))
        attributes[attribute - attributes.data()].value = std::move(value);
    else
        attributes.push_back({attributeName, std::move(value)});
}

} // namespace engine
