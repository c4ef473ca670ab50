// The XML file of a sprite sheet or a bitmap font: a root that names a picture, over elements that are parts of it.
#pragma once

#include "Engine/base/Geometry.h"

#include <tinyxml.h>

#include <string>

namespace engine
{

class AtlasFile
{
public:
    // False, and logged, when the file is missing, malformed or has another root.
    bool read(const std::string& path, std::string_view rootName);

    const TiXmlElement& root() const { return *m_document.RootElement(); }
    // The file gives it relative to itself.
    const std::string& texturePath() const { return m_texturePath; }

    // The children of that name, counted up to one past `enough`.
    static int countChildren(const TiXmlElement& element, const char* name, int enough);
    static float number(const TiXmlElement& element, const char* attribute, float fallback = 0);
    // From the attributes x, y, w and h.
    static Rect rect(const TiXmlElement& element);

private:
    TiXmlDocument m_document;
    std::string m_texturePath;
};

} // namespace engine
