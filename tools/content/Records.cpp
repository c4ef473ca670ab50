// "name.records" becomes "name": a plain replay, a run of records (u16 message id, u16 length, the bytes). The source
// has a record a line, its id and then its bytes in hexadecimal; blank lines and those from "#" on are skipped.
#include "Converters.h"

#include <fstream>
#include <sstream>

namespace
{
int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    throw ContentError(std::string("not a hexadecimal digit: ") + digit);
}

void appendU16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}
} // namespace

Outputs convertRecords(const Task& task)
{
    std::ifstream lines(task.source);
    std::string plain;
    for (std::string line; std::getline(lines, line);)
    {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        unsigned id = 0;
        std::string hex;
        if (!(words >> id))
            continue;
        words >> hex;
        if (id > 0xFFFF || hex.size() % 2 != 0 || hex.size() / 2 > 0xFFFF)
            throw ContentError("a record needs an id and whole bytes: " + line);
        appendU16(plain, id);
        appendU16(plain, static_cast<unsigned>(hex.size() / 2));
        for (size_t i = 0; i < hex.size(); i += 2)
            plain += static_cast<char>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1]));
    }

    const fs::path output = task.outputFolder / task.source.stem();
    writeFile(output, plain);
    return {output};
}
