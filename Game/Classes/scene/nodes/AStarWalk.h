// The random source of the display. Making it seeds the C library's 48-bit generator, which scenes, models and effects
// draw from; the battle simulation has a generator of its own.
#pragma once

class AStarWalk
{
public:
    static AStarWalk* Instance();

    void randomize();
    // From 0 to count - 1; 0 for a count below 2.
    int randGet(int count);

private:
    AStarWalk() { randomize(); }
};
