// The other players whom the account meets in its friend list and in the chat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
struct Person
{
    int64_t userId = 0;
    std::string name; // May be longer than the 31 bytes that a name field holds.
    int battlePower = 0;
    bool online = true;
};

const std::vector<Person>& people();
// Null for someone whom the stand-in does not know.
const Person* findPerson(int64_t userId);
// Someone the stand-in does not know gets a name from the id.
Person personOf(int64_t userId);
} // namespace standin
