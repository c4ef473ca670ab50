// Turns XML files and texts into TinyXML documents, always as UTF-8. A text that does not parse still gives a document,
// with its error state set; only a file that cannot be read gives null. Callers include <tinyxml.h>.
#pragma once

#include <cstddef>
#include <memory>

class TiXmlDocument;
class TiXmlElement;

namespace Tinyxml_loader
{
using Document = std::unique_ptr<TiXmlDocument>;

// Reads through the search paths. `notify` shows the engine's notice when the file is missing.
Document LoadTiXmlCodument(const char* path, bool notify = true);
// `name` tells the log which text was too long to be read.
Document LoadTiXmlCodumentOnData(const char* text, const char* name = "A text");
// Reads the file of that name, whatever its folders, from "tmp/" in the writable folder.
Document LoadTiXmlCodumentOnTmp(const char* path, bool notify = true);
// Loads on a thread of its own, one file at a time: call again with the same id until the document comes.
Document LoadTiXmlCodumentThread(const char* path, bool notify, int id);

// The root of a document that was read and parsed, or null.
const TiXmlElement* rootOf(const Document& document);
// An integer attribute; a missing or malformed one gives `absent`.
int intOf(const TiXmlElement& element, const char* name, int absent = 0);

// Deciphers the whole blocks of a buffer in place with the message cipher.
void EncryptXML(char* data, size_t length);
} // namespace Tinyxml_loader
