// Raises a hero's star by one, which raises its level cap. It shows the hero now and at the next star, and the three
// conditions: stars won on the world map, honour and elixir. Missing elixir may be bought with gems. While it is open
// it follows the hero, and celebrates a new star.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"

class ClientHeroInfo;
namespace engine
{
class TimelinePlayer;
}

class HeroUpgradeUI : public UIDialog<HeroUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_upgrade.ccbi";
    static constexpr int SC_CCB_EFFECT_ID = 1006;

    // The conditions that the last fill found unmet.
    enum CheckBit : int
    {
        kWorldStarsShort = 1,
        kStarMax = 2,
        kLevelShort = 4,
        kHonourShort = 8,
        kElixirShort = 16,
    };

    ~HeroUpgradeUI() override;

    // Only while the dialog is shown. An unknown hero hides it.
    void setHeroID(int heroId);
    void onUpgradeButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);

    int getHeroID() const { return m_heroId; }
    int getCheckMask() const { return m_checkMask; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _fillCurrentStar(const ClientHeroInfo& hero, int maxLevel);
    void _fillNextStar(const ClientHeroInfo& hero, int nextMaxLevel);
    void _fillConditions(const ClientHeroInfo& hero);
    void _fillHighestStar();
    void _celebrate(const ClientHeroInfo& hero);
    void _sendUpgrade() const;

    int m_heroId = 0;
    int m_shownStar = 0;
    int m_checkMask = 0;
    // A fill that stopped early says nothing of the conditions, so the button sends nothing until one has completed.
    bool m_isFilled = false;
    int m_elixirPurchaseAmount = 0;
    int m_elixirPurchaseType = 0;
    engine::Ref<engine::TimelinePlayer> m_effectTimeline;
};
