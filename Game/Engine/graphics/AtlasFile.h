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
    // Far above any file of the game (the largest sheet has 338 frames, the fonts 200 glyphs; a font's glyphs are one
    // for each UTF-16 unit at most): each part is kept for as long as the file is, and a damaged file's million would
    // take a gigabyte.
    static constexpr int kMostParts = 1 << 16;

    // False, and logged, when the file is missing, malformed, has another root or more than kMostParts children named
    // `partName` (whose plural the log adds an "s" to).
    bool read(const std::string& path, std::string_view rootName, const char* partName);

    const TiXmlElement& root() const { return *m_document.RootElement(); }
    // The file gives it relative to itself.
    const std::string& texturePath() const { return m_texturePath; }

    static float number(const TiXmlElement& element, const char* attribute, float fallback = 0);
    // From the attributes x, y, w and h.
    static Rect rect(const TiXmlElement& element);

private:
    TiXmlDocument m_document;
    std::string m_texturePath;
};

} // namespace engine
