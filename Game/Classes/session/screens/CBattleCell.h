// One card of the raid HUD: a hero that waits to be deployed, the skill of one that has been, or a strategy spell.
// The HUD recycles the cards, and tells them what changes.
#pragma once

#include "ui/lists/CUITableViewCell.h"

class CToy;
struct CLIENT_STRATEGY_DATA;

// Rage is counted in fractions of the points that the player sees.
inline constexpr int kRagePerPoint = 10000;

class CBattleCell : public LayoutCell
{
public:
    enum class eTypeUi
    {
        Hero = 1,
        Skill = 2,
        Spell = 3,
    };

    CBattleCell();

    // A null hero, or a spell that the tables lack, hides the card.
    void initInfo(CToy* hero, bool laid);
    void initInfo(const CLIENT_STRATEGY_DATA& spell);
    eTypeUi getTypeUi() const { return m_kind; }
    void setSelect(bool selected) { member("m_pImgSelectFrame").setVisible(selected); }

    // A hero's card. Deaths and revivals after the card was filled only grey it or not: the card goes by whether its
    // hero was alive when it was filled.
    void updateHp();
    void onHeroDead() { setGray(true); }
    void onReliveHero() { setGray(false); }
    // Finds out whether the skill can be cast now, and shows it.
    void updateSkill();
    // The same, unless the hero was dead when the card was filled.
    void updateCoolDown();
    // Casts the skill if it is ready.
    void onClick();

    // A spell's card
    void setCd(unsigned ms);
    void setTimes(int usesLeft);

private:
    // The hero as the card found it when it was last filled.
    enum class HeroState
    {
        Empty = 0,
        Alive = 1,
        Dead = 2,
    };

    void initControl(eTypeUi kind);
    void setSkillInfo();
    void setStrategyInfo(const CLIENT_STRATEGY_DATA& spell);
    void setGray(bool gray);
    void setSkillGray(bool gray);
    void _grayPictures(UIMembers::Names names, bool gray) const;
    bool _showsLivingHerosSkill() const;

    eTypeUi m_kind = eTypeUi::Hero;
    HeroState m_heroState = HeroState::Empty;
    CToy* m_hero = nullptr;
    bool m_skillReady = false;
};
