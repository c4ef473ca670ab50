// Reports each step of the login road to the statistics service.
#pragma once

#include "core/ChaSingleton.h"

enum class ENUM_GAMELADER
{
    AccountRequested = 1000,
    AccountReceived = 1001
};

class CUserCollection : public ChaSingleton<CUserCollection>
{
public:
    void sendStatisticsMessage(ENUM_GAMELADER step, int newbie = 0);
};
