// The one way to parse XML text. TinyXML steps over a whole UTF-8 sequence by its first byte, so a text that ends
// inside one would be read past its end; this parses a copy that ends in enough zeros for the longest sequence.
// TinyXML also recurses once a level of elements, so a text nested some thousands deep would overflow the stack, and
// looks through an element's attributes for each new one, so that thousands of them would take minutes: such texts
// are refused unparsed.
#pragma once

#include <string>
#include <string_view>

class TiXmlDocument;

namespace engine
{
// Far deeper than any file of the game nests, and shallow enough for the parser, and for the readers that walk the
// elements it makes, on a thread's stack.
constexpr int kMostXmlLevels = 256;
// Of one element; the files of the game have at most some 30.
constexpr int kMostXmlAttributes = 1000;

// Up to the first zero byte, as UTF-8. The document reports an error when that is no XML, nests deeper than
// kMostXmlLevels or has an element with more than kMostXmlAttributes; such a document holds nothing.
void parseXml(TiXmlDocument& document, std::string_view text);

// For a log, what is wrong with a document that reports an error: the parser's description and line, or its depth or
// width.
std::string xmlErrorText(const TiXmlDocument& document);

// How deep the elements of the text nest, as the parser would read them, up to the first zero byte: 0 for a text with
// none. The scan is one pass without recursion, and stops once it is deeper than `enough`.
int xmlDepth(std::string_view text, int enough = kMostXmlLevels);
} // namespace engine
