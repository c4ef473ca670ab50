// The screen that lies over the arena while heroes are placed and fight.
#pragma once

struct CellTypeInfo;

class CArenaBattleUI
{
public:
    static CArenaBattleUI* singleton();

    // Puts the selected hero on a cell of that base.
    void SendHero(int cellX, int cellY, const CellTypeInfo* base);
};
