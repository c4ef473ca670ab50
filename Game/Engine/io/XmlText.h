// The one way to parse XML text. TinyXML steps over a whole UTF-8 sequence by its first byte, so a text that ends
// inside one would be read past its end; this parses a copy that ends in enough zeros for the longest sequence.
#pragma once

#include <string_view>

class TiXmlDocument;

namespace engine
{
// Up to the first zero byte, as UTF-8. The document reports an error when that is no XML.
void parseXml(TiXmlDocument& document, std::string_view text);
} // namespace engine
