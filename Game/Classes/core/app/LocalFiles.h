// The client's own small files in the writable folder.
#pragma once

#include <string>

class TiXmlDocument;

// The last server list that led to a login.
inline constexpr const char* LOGIN_CONFIG_FILE_NAME = "loginData.tmp";

// Writes the account to "user.tmp"; nothing while the main player has no user id.
void SaveLocalFile();

// Tells the player, once in a launch, that the writable folder refuses what the game must keep there.
void warnThatFilesAreNotKept();

// Appends one line, formatted as by printf and ended by CR LF, to the file of that name.
[[gnu::format(printf, 2, 3)]] void saveLocalFile(const char* name, const char* format, ...);
// Appends the text as it stands, in one opening of the file.
void appendLocalFile(const char* name, const std::string& text);
void deleteLocalFile(const char* name);

// The text under which a document is stored.
std::string printXml(const TiXmlDocument& document);
