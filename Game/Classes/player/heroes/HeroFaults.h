// Which faults of the heroes' records have been named. A server sends a hero's whole record again with every change,
// so a record that the tables cannot place would be named in every frame; each fault is named once instead.
#pragma once

#include <string>

// True the first time a fault is seen, when it is to be named. Past a few thousand distinct faults, one line says that
// the others go unnamed, and this is false.
bool isNewHeroFault(const std::string& fault);
