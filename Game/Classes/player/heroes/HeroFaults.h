// Which faults of one hero's record have been named. A server sends a hero's whole record again with every change, so
// a record that the tables cannot place would be named in every frame; each of its faults is named once instead. The
// hero's record keeps its own, so a reload, which makes the records afresh, names them again.
#pragma once

#include <string>
#include <unordered_set>

class HeroFaults
{
public:
    // True the first time this record meets the fault, when it is to be named. Past a few hundred distinct faults,
    // one line says that the others go unnamed, and this is false.
    bool isNew(const std::string& fault);

private:
    std::unordered_set<std::string> m_named;
    bool m_silenced = false;
};
