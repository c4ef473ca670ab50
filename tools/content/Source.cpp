/*
 * Loads XML, reads its elements and attributes, and writes results to disk. Text that is missing
 * and numbers that are too few end in a ContentError: numberOr relies on numbersOf, which relies
 * on requiredText. saveXml prints a tree and hands it to writeFile, which creates the folders.
 */
#include "Source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

TiXmlDocument loadXml(const fs::path& file)
{
    TiXmlDocument document;
    // A document without a root is refused too, so callers may dereference RootElement()
    // unchecked.
    if (!document.LoadFile(file.c_str(), TIXML_ENCODING_UTF8) || !document.RootElement())
        throw ContentError(file.filename().string() + ':' + std::to_string(document.ErrorRow()) + ": " +
                           document.ErrorDesc());
    return document;
}

// A null name selects every child element. The pointers belong to the parent's document and must
// not outlive it.
std::vector<const TiXmlElement*> childrenOf(const TiXmlElement& parent, const char* name)
{
    std::vector<const TiXmlElement*> children;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (!name || child->ValueStr() == name)
            children.push_back(child);
    }
    return children;
}

TiXmlElement& appendElement(TiXmlNode& parent, const char* name)
{
    // InsertEndChild stores a copy of the temporary, so the reference is to the element that the
    // parent owns.
    return *parent.InsertEndChild(TiXmlElement(name))->ToElement();
}

void saveXml(const TiXmlElement& root, const fs::path& file)
{
    TiXmlPrinter printer;
    root.Accept(&printer);
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + printer.Str());
}

std::string requiredText(const TiXmlElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    if (!text)
        throw ContentError('<' + element.ValueStr() + "> needs \"" + attribute + '"');
    return text;
}

std::string textOr(const TiXmlElement& element, const char* attribute, const std::string& fallback)
{
    const char* text = element.Attribute(attribute);
    return text ? text : fallback;
}

double numberOr(const TiXmlElement& element, const char* attribute, double fallback)
{
    // The fallback covers only a missing attribute; one that is present without a number throws,
    // which keeps front() valid.
    return element.Attribute(attribute) ? numbersOf(element, attribute, 1).front() : fallback;
}

std::vector<double> numbersOf(const TiXmlElement& element, const char* attribute, size_t least)
{
    std::string text = requiredText(element, attribute);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    const std::vector<double> numbers{std::istream_iterator<double>(stream), {}};
    if (numbers.size() < least)
        throw ContentError('<' + element.ValueStr() + "> needs " + std::to_string(least) + " numbers in " + attribute +
                           "=\"" + text + '"');
    return numbers;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    // Flushing before the test brings out write errors that the stream's destructor would swallow.
    if (!(std::ofstream(file, std::ios::binary) << bytes).flush())
        throw ContentError("cannot write " + file.string());
}
