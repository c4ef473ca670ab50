// The settings that only the display needs: scales, shakes, hero frames, effect timings (clientglobal.xml).
#pragma once

#include "Engine/base/Color.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class Node;
}

class TableRow;

// A battle car's place on the city grid.
struct ClientBattleCarConfig
{
    int id = 0;
    int x = 0;
    int y = 0;
};

struct HeroQualityFrame
{
    int quality = 0;
    engine::Color3 color;
    std::string icon;
    std::string fightIcon;
    int lv = 0;
    int maxLv = 0;
};

struct HeroQualityType
{
    int heroType = 0;
    engine::Color3 color;
    std::string icon;
};

struct HeroQualityInfo
{
    int heroQuality = 0;
    std::string ccbi;
    bool hasTimeLine = false;
    std::string timeLine;
};

struct ClientSceneActivityMenuItem
{
    std::string icon;
    std::string tid;
    std::string func;
    std::string param;
};

struct BattleZoom
{
    float fromScale = 0;
    float toScale = 0;
    float time = 0;
    float minScale = 0;
    int movePercent = 0;
    int speedNeed = 0;
};

struct RouletteEffectParams
{
    int runningTime = 0;
    int slowlyDeltaTime = 0;
    int overNum = 0;
    int runningDelta = 0;
};

struct HeroQualityParams
{
    int quality = 0;
    int heroType = 0;
    engine::Node* icon = nullptr; // a sprite or a nine-slice sprite
    engine::Node* effectContainer = nullptr;
};

class ClientGlobalManager
{
public:
    static ClientGlobalManager* singleton();
    void Initialize();

    const ClientBattleCarConfig* GetBattleCarConfig(int id) const;
    // An unknown type or quality gives the lowest one, or an empty record when there is none.
    const HeroQualityType& getHeroQualityType(int heroType) const;
    const HeroQualityInfo& getHeroQualityInfo(int quality) const;
    // Valid until the next call.
    const char* getCurrencyIconPath(int currencyType) const;

    // The colour of an amount that the player cannot pay.
    const engine::Color3* getUIStyle() const { return &m_insufficientColor; }
    const engine::Color3* getHeroCallingStyle() const { return &m_heroCallingColor; }
    const BattleZoom* getBattleZoom() const { return &m_battleZoom; }
    const RouletteEffectParams* getRouletteEffectParams() const { return &m_rouletteEffect; }
    const std::vector<ClientSceneActivityMenuItem>& getSceneActivityMenu() const { return m_sceneActivityMenu; }
    float getHitDuration() const { return m_hitDuration; }
    float getHitScale() const { return m_hitScale; }
    int getLayLineX() const { return m_layLineX; }
    int getIntervalWidth() const { return m_intervalWidth; }
    int getTutorialFlag() const { return m_tutorialFlag; }
    double getRankTime() const { return m_rankTime; }
    double getRankDelayTime() const { return m_rankDelayTime; }
    // One of the death effects, at random; 0 when there are none.
    int getFlyEffectId() const;

    // Gives the icon the frame of the hero's type, and the container the effect of its quality.
    bool setHeroQuality(const HeroQualityParams& params) const;

    int shakeRange = 0;
    float attenuation = 0;
    float buildModelScale = 2.0f;
    float soldierModelScale = 1.5f;
    float heroModelScale = 1.5f;
    int hpDelayHideTime = 3;
    int buildTitleWidth = 0;
    std::vector<std::string> dialogBackgrounds; // layout files

private:
    void _loadScene(const TableRow& root);
    void _loadHeroStyles(const TableRow& root);
    void _loadBattle(const TableRow& root);
    void _loadScreens(const TableRow& root);

    engine::Color3 m_insufficientColor;
    engine::Color3 m_heroCallingColor;
    std::map<int, ClientBattleCarConfig> m_battleCars;
    std::map<int, HeroQualityFrame> m_heroFrames;
    std::vector<int> m_flyEffectIds;
    std::map<int, HeroQualityType> m_heroTypes;
    std::map<int, HeroQualityInfo> m_heroQualities;
    std::vector<ClientSceneActivityMenuItem> m_sceneActivityMenu;
    BattleZoom m_battleZoom;
    float m_hitDuration = 0;
    float m_hitScale = 0;
    int m_layLineX = 0;
    int m_intervalWidth = 0;
    int m_tutorialFlag = 0;
    double m_rankTime = 0;
    double m_rankDelayTime = 0;
    RouletteEffectParams m_rouletteEffect;
    // Room for the path of any 32-bit type.
    mutable std::array<char, 48> m_currencyIconPath{};
};
