#include "core/NotBuilt.h"

#include <cstdio>

void reportNotBuilt(const char* function)
{
    std::fprintf(stderr, "Not built: %s\n", function);
}
