// The frame driver of an arena battle in the older battle model: the arena's walking roads and honour rewards, the
// heroes of both sides, the battle frame counter, and the end of the battle once a camp has no buildings left.
#pragma once

#include "legacy/GameBattlePolicy.h"

#include <cstdint>
#include <map>
#include <vector>

class GameBattlePolicy;
class NodeArea;

struct ArenaRoadPoint
{
    std::int16_t x = 0;
    std::int16_t y = 0;
};

class GameArenaProcessor
{
public:
    static constexpr int kRoadTypes = 3;
    // Below this the state counts the frames of the closing countdown.
    static constexpr std::uint32_t kRunning = 10;

    static GameArenaProcessor* Instance();
    static void Release();

    void LoadRoad();
    // The honour for losing (camp 0) or for winning (camp 1).
    std::uint8_t GetHonor(E_Game_Camp_State camp) const;
    // A type beyond the roads gives road 0.
    std::vector<ArenaRoadPoint> GetArenaRoad(unsigned char type) const;
    unsigned char GetArenaPlayer(unsigned char camp) const { return static_cast<unsigned char>(1 - camp); }
    int getWinner() const;

    void addAttackerHero(INode* node, Hero* hero, unsigned char value);
    void addDefenderHero(INode* node, Hero* hero, unsigned char value);
    void resetAttackerHero() { m_attackerHeroes.clear(); }
    const std::map<Hero*, std::uint8_t>& attackerHeroes() const { return m_attackerHeroes; }
    const std::map<Hero*, std::uint8_t>& defenderHeroes() const { return m_defenderHeroes; }

    // One frame, dt in seconds.
    void Run(float dt);
    void endBattle(bool);

    // Nothing in the game starts an arena battle of this model; a driver or a test sets the state itself.
    void SetState(std::uint32_t state) { m_state = state; }
    std::uint32_t GetState() const { return m_state; }

    void startBattle() {}
    void Processor() {}
    void StopWalk() {}
    void addBuilding(Building*, E_Game_Camp_State) {}
    void heroInit(INode*, Hero*, E_Game_Camp_State, unsigned char) {}
    void RunBattle(BattleUnitMap*, E_Game_Camp_State) {}
    void RunWalk(BattleUnitMap*, E_Game_Camp_State) {}

private:
    GameArenaProcessor();
    ~GameArenaProcessor();

    static GameArenaProcessor* m_This;

    std::map<Hero*, std::uint8_t> m_attackerHeroes;
    std::map<Hero*, std::uint8_t> m_defenderHeroes;
    std::uint8_t m_loseHonor = 0;
    std::uint8_t m_winHonor = 0;
    std::vector<ArenaRoadPoint> m_roads[kRoadTypes];
    NodeArea* m_area = nullptr;
    GameBattlePolicy* m_policy = nullptr;
    std::uint32_t m_state = 0;
};
