/*
 * Loads a sheet's XML into the object's own document, checks the root's name, its picture and the
 * number of its parts, and only then resolves the picture's path. root() dereferences the root
 * element unchecked, so it may be used only after read() has returned true. The static number()
 * and rect() then turn the attributes of the parts into values.
 */
#include "Engine/graphics/AtlasFile.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"

#include <filesystem>

namespace engine
{

namespace
{
// The children of that name, counted up to one past `enough`.
int countChildren(const TiXmlElement& element, const char* name, int enough)
{
    int count = 0;
    // One past the limit is enough to tell too many: with 65536 allowed, a file of a million parts
    // is walked for 65537.
    for (auto* child = element.FirstChildElement(name); child && count <= enough;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}
} // namespace

bool AtlasFile::read(const std::string& path, std::string_view rootName, const char* partName)
{
    if (std::optional<std::string> text = Files::read(path, Files::Kind::Text))
        parseOwnedXml(m_document, std::move(*text));

    const TiXmlElement* root = m_document.Error() ? nullptr : m_document.RootElement();
    const char* texture = root && root->Value() == rootName ? root->Attribute("texture") : nullptr;
    // A refused path ends here with no log line or fault from this function.
    if (!texture && Files::refused(path))
        return false;
    if (!texture)
    {
        const std::string reason = m_document.Error() ? ": " + xmlErrorText(m_document) : "";
        logError("cannot read the %s %s%s", std::string(rootName).c_str(), path.c_str(), reason.c_str());
        MissingContent::fault(path, "not a readable " + std::string(rootName));
        return false;
    }
    if (countChildren(*root, partName, kMostParts) > kMostParts)
    {
        logError("The %s %s is not read: it has more than %d %ss", std::string(rootName).c_str(), path.c_str(),
                 kMostParts, partName);
        MissingContent::fault(path, "more than " + std::to_string(kMostParts) + " " + partName + "s");
        return false;
    }
    // Resolved as text, without touching the disk: "../pics/a.png" named in "sheets/a.xml" becomes
    // "pics/a.png".
    m_texturePath = (std::filesystem::path(path).parent_path() / texture).lexically_normal();
    return true;
}

float AtlasFile::number(const TiXmlElement& element, const char* attribute, float fallback)
{
    float value = 0;
    // A missing, non-numeric, infinite or NaN attribute gives the fallback, so callers get a
    // finite number as long as the fallback is one.
    return element.QueryFloatAttribute(attribute, &value) == TIXML_SUCCESS && std::isfinite(value) ? value : fallback;
}

Rect AtlasFile::rect(const TiXmlElement& element)
{
    return {number(element, "x"), number(element, "y"), number(element, "w"), number(element, "h")};
}

} // namespace engine
