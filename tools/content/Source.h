// What the converters of the content build have in common: their task, their error and their XML access.
#pragma once

#include <tinyxml.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using Outputs = std::vector<fs::path>;

struct Task
{
    fs::path source;
    fs::path outputFolder; // the source's own folder, below resource/
    fs::path kit;          // the palette and shapes that every drawing may use
    fs::path fontFolder;
};

// A fault in a source. The build reports it with the file's name and goes on with the other files.
struct ContentError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

TiXmlDocument loadXml(const fs::path& file);
std::vector<const TiXmlElement*> childrenOf(const TiXmlElement& parent, const char* name = nullptr);
TiXmlElement& appendElement(TiXmlNode& parent, const char* name);
void saveXml(const TiXmlElement& root, const fs::path& file);

std::string requiredText(const TiXmlElement& element, const char* attribute);
std::string textOr(const TiXmlElement& element, const char* attribute, const std::string& fallback);
double numberOr(const TiXmlElement& element, const char* attribute, double fallback);

// The numbers of an attribute, parted by commas or spaces; there must be at least `least` of them.
std::vector<double> numbersOf(const TiXmlElement& element, const char* attribute, size_t least);

void writeFile(const fs::path& file, const std::string& bytes);
