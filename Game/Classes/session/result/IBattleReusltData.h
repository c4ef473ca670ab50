// What the result screen reads of a finished battle.
#pragma once

#include "session/BattleType.h"

#include <array>
#include <string>
#include <vector>

struct BattleResultDrop
{
    int reserved = 0; // Carried as the server sends it.
    int itemId = 0;
    int count = 0;
};

struct BattleResultGain
{
    int money = 0;   // Gold.
    int crystal = 0; // Elixir.
    int honor = 0;
    int heroExp = 0;
    int gem = 0;
    int gold = 0; // A further amount, which a raid's result shows apart from the loot.
    std::array<BattleResultDrop, 5> drops{};
};

// One hero's row.
struct BattleResultCellData
{
    bool alive = true;
    bool hasSoldiers = false;
    int heroTypeId = 0;
    int fatigue = 0; // The change of its force: zero or negative.
    int deadSoldiers = 1;
    int level = -1;    // In the battle.
    int curLevel = -1; // Now; -1 for a hero that is not the player's.
    int curExp = 0;
    int battleExp = 0;
    int battleMaxExp = 0;
    int quality = 0;
    std::string heroIcon;
    std::string soldierIcon;
};

class IBattleReusltData
{
public:
    virtual ~IBattleReusltData() = default;

    // These append a row for each hero that the battle world holds now.
    virtual void getAttack(std::vector<BattleResultCellData>& rows) const = 0;
    virtual void getDefend(std::vector<BattleResultCellData>& rows) const = 0;

    virtual void getGain(BattleResultGain& gain) const = 0;
    virtual int getPercent() const = 0;
    virtual int getStarNum() const = 0;
    virtual BATTLE_TYPE getBattleType() const = 0;
    virtual int getExp() const = 0;
    virtual int getFirstThreeStar() const = 0;
    // The layout of the banner.
    virtual const char* getWinOrLostPath() const = 0;
    virtual int getOrbitTokens() const = 0;
    virtual int getArenaPoint() const = 0;
    virtual int getComboPoint() const = 0;
    // As sent: it may be more than the gain holds.
    virtual int getDropNum() const = 0;
    virtual bool isWin() const = 0;
    virtual int getArenaToken() const = 0;
    // The arena wins in a row before this one.
    virtual int getComb() const = 0;
};
