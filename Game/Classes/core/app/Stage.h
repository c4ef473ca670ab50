// The root node of the game and its frame driver.
#pragma once

class Stage
{
public:
    static Stage* singleton();

    // The server has been heard from, so no heartbeat is pending any more.
    void SetRequestActive();
};
