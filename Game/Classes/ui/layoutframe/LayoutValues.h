// The value forms of the older layout files: lists split at a separator, and picture references "{kind,name}".
#pragma once

#include <string>
#include <vector>

// Every piece between separators, empty ones and the one after the last separator included.
void SplitStr(const std::string& text, const std::string& separator, std::vector<std::string>& out);
// True with exactly two non-empty parts between the first '{' and the first '}' after it; otherwise `out` is empty.
bool SplitWithForm(const char* text, std::vector<std::string>& out);
