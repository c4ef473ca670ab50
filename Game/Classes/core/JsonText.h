// The one way to read the JSON reply of a web service.
#pragma once

#include <string>

namespace Json
{
class Value;
}

// False for a text that is no JSON, nests deeper than the reader goes, or is longer than any reply may be; `name` tells
// the log which reply was too long.
bool parseJsonReply(const std::string& text, Json::Value& root, const char* name);
