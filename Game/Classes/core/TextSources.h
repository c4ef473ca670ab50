// Named placeholders, such as "{max_money_storage}": they let a text show a live value that its caller does not know.
#pragma once

#include "core/SSString.h"

// Takes the placeholder's name and gives the text to put in its place.
using TextSource = std::function<SSString(const SSString&)>;

// The first source registered under a name stays.
void RegisterStringSourceID(const char* name, const TextSource& source);

// Fills the named placeholders (with nothing where no source is registered) and drops the numbered ones.
SSString FormatStringBySourceID(const SSString& text);
SSString FormatStringByCustomSourceID(const SSString& text, const TextSource& source);
