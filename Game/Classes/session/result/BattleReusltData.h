// Receives the result of a battle of any kind, keeps it until the next, and opens the result screen on it.
#pragma once

#include "core/ChaSingleton.h"
#include "session/result/IBattleReusltData.h"

class BattleReusltData : public IBattleReusltData, public ChaSingleton<BattleReusltData>
{
public:
    BattleReusltData();

    // Whether the hero has anything to mourn: its own death, or soldiers.
    static bool isCanHeroShow(const BattleResultCellData& row) { return !row.alive || row.deadSoldiers != 0; }

    void getAttack(std::vector<BattleResultCellData>& rows) const override;
    void getDefend(std::vector<BattleResultCellData>& rows) const override;
    void getGain(BattleResultGain& gain) const override { gain = m_gain; }
    int getPercent() const override { return m_percent; }
    int getStarNum() const override { return m_stars; }
    BATTLE_TYPE getBattleType() const override { return m_type; }
    int getExp() const override { return m_gain.heroExp; }
    // The result message does not tell.
    int getFirstThreeStar() const override { return 0; }
    const char* getWinOrLostPath() const override;
    int getOrbitTokens() const override { return m_orbitTokens; }
    int getArenaPoint() const override { return m_arenaPoints; }
    int getComboPoint() const override { return m_comboPoints; }
    int getDropNum() const override { return m_dropCount; }
    bool isWin() const override { return m_stars > 0; }
    int getArenaToken() const override { return m_arenaTokens; }
    int getComb() const override { return m_winStreak; }

private:
    void resultMsg(const char* frame);

    BATTLE_TYPE m_type = BATTLE_TYPE::None;
    int m_stars = 0;
    int m_percent = 0;
    int m_orbitTokens = 0;
    int m_arenaPoints = 0;
    int m_comboPoints = 0;
    int m_dropCount = 0;
    int m_arenaTokens = 0;
    int m_winStreak = 0;
    BattleResultGain m_gain;
};
