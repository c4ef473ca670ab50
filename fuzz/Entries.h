// The entry points of the fuzz targets. Each takes one input, whatever its bytes, and feeds it to the client the way
// the client meets such data; the fuzzers and the replay of the inputs that once found a fault both call them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace fuzz
{
// Bytes from the game server, into the message layer of a client in its city.
void frameStream(std::string_view bytes);
// The first byte chooses where the replay player finds the file (a download, a packed download, the resources) or
// which of the older player's kept copies it is (plain, packed); the rest is the file.
void replayFile(std::string_view bytes);
// The first byte chooses the reply (server list, account, account through another service, binding); the rest is its
// body.
void serviceReply(std::string_view bytes);
// A layout file, read into nodes.
void layout(std::string_view bytes);
// An older layout frame and the files it may inherit or include, read, written back and read again.
void frameFile(std::string_view bytes);
// The first byte chooses the kind of scene node that reads it; the rest is its node file, binary or XML, effect
// scripts included.
void nodeFile(std::string_view bytes);
// An INI file, read, edited and saved.
void iniFile(std::string_view bytes);
// The first byte chooses the table and the second the file of it; the rest is that file.
void table(std::string_view bytes);
// The first byte chooses the map (the city's, a battle's, the arena's, the world map's); the rest is its map file.
void mapFile(std::string_view bytes);
// The tutorial script, run in the city.
void tutorialScript(std::string_view bytes);
// A package of newer tables, as its download brings it.
void updatePackage(std::string_view bytes);
// The first byte chooses the reader (a sprite sheet's, or one of the three of particle lists); the rest is the file.
void spriteFile(std::string_view bytes);

// Takes the first byte off the input and gives it as one of count choices; the input must not be empty.
std::size_t takeChoice(std::string_view& bytes, std::size_t count);

struct Target
{
    const char* name; // Also the folder of its seeds and its regressions.
    void (*entry)(std::string_view bytes);
};

const std::vector<Target>& targets();
} // namespace fuzz
