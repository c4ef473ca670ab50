// The one way to parse XML text. TinyXML steps over a whole UTF-8 sequence by its first byte, so a text that ends
// inside one would be read past its end; this parses a copy that ends in enough zeros for the longest sequence.
// TinyXML also recurses once a level of elements, so a text nested some thousands deep would overflow the stack, and
// looks through an element's attributes for each new one, so that thousands of them would take minutes: such texts
// are refused unparsed.
#pragma once

#include <cstddef>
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
// Of all elements of one document, each pair of attributes of one element, which the parser compares: the files of the
// game have some 11,000 at the most, and 16 MB of real rows of 30 attributes some 11 million.
constexpr std::size_t kMostXmlAttributePairs = std::size_t{1} << 26;
// Elements, attributes, texts and other nodes of one document, counted before it is built: the largest file of the
// game, the text table, has some 5,000, a hundredth of these. A layout of the most takes some half a second and 250 MB
// to be parsed and read.
constexpr std::size_t kMostXmlPieces = std::size_t{1} << 19;

// Up to the first zero byte, as UTF-8. The document reports an error when that is no XML, nests deeper than
// kMostXmlLevels, has an element with more than kMostXmlAttributes, more than kMostXmlAttributePairs in all, or would
// be built of more than kMostXmlPieces; such a document holds nothing. Nothing is logged: the caller names the text.
void parseXml(TiXmlDocument& document, std::string_view text);
// The same with a text that it takes over and frees once parsed, so that a file's document is not built beside two
// copies of the file.
void parseOwnedXml(TiXmlDocument& document, std::string&& text);
// Whether the document was refused unparsed, for its depth, width or size.
bool xmlRefused(const TiXmlDocument& document);

// For a log, what is wrong with a document that reports an error: the parser's description and line, or its depth,
// width or size.
std::string xmlErrorText(const TiXmlDocument& document);

// How deep the elements of the text nest, as the parser would read them, up to the first zero byte: 0 for a text with
// none. The scan is one pass without recursion, and stops once it is deeper than `enough`.
int xmlDepth(std::string_view text, int enough = kMostXmlLevels);
// How many elements, attributes, texts and other nodes the parser would make of the text, never fewer, in one pass.
std::size_t xmlPieces(std::string_view text);
} // namespace engine
