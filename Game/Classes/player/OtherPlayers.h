// The records of the two opponents. Nothing that changes on them is announced.
#pragma once

#include "player/PlayerBase.h"

// The player whose city is being raided or visited.
class ChoosePlayer : public PlayerBase
{
public:
    ChoosePlayer() : PlayerBase(Kind::Chosen) {}

    // Also resets the battle scene.
    void ResetAll() override;
    void Update(float /*seconds*/) {}
    void UpdatePlayerData(E_UpdatePlayerType, int, int) override {}

    void SetEntranceMode(int mode) { m_entranceMode = mode; }
    using PlayerBase::PickUpGameObject;
    // Picks only while the city is watched (entrance mode 0).
    void PickUpGameObject(GameObject* object);
    // Makes the stores' contents, times the scale, the amounts that a raid can take.
    void SetPlunderSacle(float scale);
    int GetEntranceMode() const { return m_entranceMode; }

private:
    int m_entranceMode = 0;
};

// The opponent of a PvE battle.
class DungePlayer : public PlayerBase
{
public:
    DungePlayer() : PlayerBase(Kind::Dungeon) {}

    // Also deletes the battle scene.
    void ResetAll() override;
    void Update(float /*seconds*/) {}
    void UpdatePlayerData(E_UpdatePlayerType, int, int) override {}

    int GetMode() const { return kMode; }
    void SetBossHP(int hp) { m_bossHp = hp; }
    int GetBossHP() const { return m_bossHp; }

private:
    static constexpr int kMode = 5;

    int m_bossHp = 0;
};

// Both are made on first use and never destroyed.
ChoosePlayer* GetChoosePlayer();
DungePlayer* GetDungePlayer();
