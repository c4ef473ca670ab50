// One hero on the line-up screen. In the hero list a tap adds it to the team; in a slot a tap takes it out again.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "ui/layout/WithLayout.h"

#include <optional>

struct HeroSquadData
{
    int heroId = 0;
    bool isInLineUp = false;
    int quality = 0;
    int heroType = 0;
    int level = 0;
    std::string heroIcon;
    std::string soldierIcon;
    int soldierCount = 0;
};

class SquadCellUI : public LayoutLayer, public engine::TimelineListener
{
public:
    enum class Place
    {
        List,
        Slot
    };

    // It is placed by its centre.
    explicit SquadCellUI(Place place);

    void setHeroInfo(const HeroSquadData& hero);
    // Null before the first hero.
    const HeroSquadData* getHeroInfo() const { return m_hero ? &*m_hero : nullptr; }

    void onTimelineCompleted(const char* name) override;

private:
    void bindController(UIMembers& members) override;
    void onClicHeroBtn();

    Place m_place;
    std::optional<HeroSquadData> m_hero;
    // The hero that was tapped out, until its animation ends. The slot may show another by then.
    std::optional<int> m_leavingHeroId;
};
