#include "Engine/io/XmlText.h"

#include <string>
#include <tinyxml.h>

namespace
{
constexpr size_t kLongestUtf8Sequence = 4;
} // namespace

void engine::parseXml(TiXmlDocument& document, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::string padded;
    padded.reserve(text.size() + kLongestUtf8Sequence);
    padded.append(text).append(kLongestUtf8Sequence, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
}
