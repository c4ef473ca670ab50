/*
 * Runs the arena battle one frame at a time and closes it down. Run counts the frame, lets the
 * policy take deleted records out of its lists, looks for a camp without buildings and, at
 * intervals, has the battle player package its messages. One number, m_state, holds the whole
 * phase: 0 is idle, 1 to 9 the closing countdown, and from 10 on it grows by the elapsed
 * milliseconds. The policy singleton is released together with this one.
 */
#include "legacy/GameArenaProcessor.h"

#include "core/Tinyxml_loader.h"
#include "data/legacy/ParaManager.h"
#include "legacy/NodeArea.h"
#include "session/legacy/GameBattlePlayer.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdint>

std::uint16_t m_battleFPS = 0;

GameArenaProcessor* GameArenaProcessor::m_This = nullptr;

namespace
{

constexpr const char* kRoadFile = "cc_data/ArenaRoad.xml";
constexpr int kFramesPerPackage = 50;
// The greatest float below 2^32.
constexpr float kStateLimit = 4294967040.0f;

} // namespace

GameArenaProcessor* GameArenaProcessor::Instance()
{
    if (!m_This)
        m_This = new GameArenaProcessor();
    return m_This;
}

void GameArenaProcessor::Release()
{
    // The destructor resets m_This, so a later Instance() builds a new object, and a second
    // Release() deletes null, which does nothing.
    delete m_This;
}

GameArenaProcessor::GameArenaProcessor()
{
    m_battleFPS = 0;
    m_area = NodeArea::Instance();
    m_policy = GameBattlePolicy::Instance();
    ParaManager::Instance();
    LoadRoad();
}

GameArenaProcessor::~GameArenaProcessor()
{
    GameBattlePolicy::Release();
    m_policy = nullptr;
    m_This = nullptr;
}

void GameArenaProcessor::LoadRoad()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(kRoadFile, true);
    const TiXmlElement* root = Tinyxml_loader::rootOf(document);
    if (!root)
        return;
    int win = 0;
    root->QueryIntAttribute("Winhonor", &win);
    // A missing attribute leaves the variable as it was, so a table with just Winhonor 10 gives 10
    // for losing too.
    int lose = win;
    root->QueryIntAttribute("Losehonor", &lose);
    m_winHonor = static_cast<std::uint8_t>(win);
    m_loseHonor = static_cast<std::uint8_t>(lose);

    // Kept outside the loop, so a road without a Type takes that of the road before it. In the
    // same way a point without PosX or PosY repeats the previous coordinate of its road.
    int type = 0;
    for (const TiXmlElement* road = root->FirstChildElement(); road; road = road->NextSiblingElement())
    {
        road->QueryIntAttribute("Type", &type);
        if (type < 0 || type >= kRoadTypes)
            continue;
        int x = 0;
        int y = 0;
        for (const TiXmlElement* point = road->FirstChildElement(); point; point = point->NextSiblingElement())
        {
            point->QueryIntAttribute("PosX", &x);
            point->QueryIntAttribute("PosY", &y);
            m_roads[type].push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
}

std::uint8_t GameArenaProcessor::GetHonor(E_Game_Camp_State camp) const
{
    return camp == E_Camp_Attacker ? m_loseHonor : m_winHonor;
}

std::vector<ArenaRoadPoint> GameArenaProcessor::GetArenaRoad(unsigned char type) const
{
    return m_roads[type < kRoadTypes ? type : 0];
}

int GameArenaProcessor::getWinner() const
{
    // If both camps have run out of buildings, the answer is 1 as well.
    return m_policy->getBuildingNum(E_Camp_Attacker) == 0 ? 1 : 0;
}

void GameArenaProcessor::addAttackerHero(INode* node, Hero* hero, unsigned char value)
{
    if (node && hero)
        m_attackerHeroes[hero] = value;
}

void GameArenaProcessor::addDefenderHero(INode* node, Hero* hero, unsigned char value)
{
    if (node && hero)
        m_defenderHeroes[hero] = value;
}

void GameArenaProcessor::Run(float dt)
{
    if (m_state == 0)
        return;
    if (m_state < kRunning)
    {
        // From state 1, the ninth frame reaches 10 and ends the battle, which puts the state back
        // to 0.
        if (++m_state == kRunning)
            endBattle(true);
        return;
    }
    ++m_battleFPS;
    // From state 10, a step of 0.5 seconds gives 510. Fractions of a millisecond are dropped at
    // each frame.
    const float elapsed = static_cast<float>(m_state) + dt * 1000.0f;
    // Casting a negative, NaN or endless sum to unsigned is undefined: such a step adds nothing, a huge one saturates.
    if (std::isfinite(elapsed) && elapsed >= 0)
        m_state = elapsed < kStateLimit ? static_cast<std::uint32_t>(elapsed) : UINT32_MAX;
    Processor();
    // Deletions are handled before the count below, so a building queued during this frame already
    // counts as gone.
    m_policy->dealDeletedObject(m_battleFPS);
    if (m_policy->getBuildingNum(E_Camp_Attacker) == 0 || m_policy->getBuildingNum(E_Camp_Defender) == 0)
    {
        // The records stay allocated through the countdown; endBattle frees them.
        m_state = 1;
        StopWalk();
    }
    if (m_battleFPS % kFramesPerPackage == 0)
        GameBattlePlayer::Instance()->PackageBattleMsg(m_battleFPS);
}

void GameArenaProcessor::endBattle(bool)
{
    // The hero maps merely forget their pointers, while battleCompleted deletes the policy's
    // records. State 0 then makes Run return at once until a new state is set.
    GameBattlePlayer::Instance()->Reset();
    m_policy->battleCompleted();
    m_defenderHeroes.clear();
    m_attackerHeroes.clear();
    m_state = 0;
    m_battleFPS = 0;
}
