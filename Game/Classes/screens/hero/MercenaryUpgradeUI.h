// Raises one kind of soldier of one hero by a level, for its shards and a resource. It shows the soldier now, what the
// next level adds, the conditions and the skills that the levels awaken. Missing shards or resources may be bought with
// gems. While it is open it follows the soldier, and celebrates a new level.
#pragma once

#include "Engine/base/Ref.h"
#include "ui/dialog/UIDialog.h"

class SoldierInfo;
namespace engine
{
class TimelinePlayer;
}

class MercenaryUpgradeUI : public UIDialog<MercenaryUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mercenary_upgrade.ccbi";
    static constexpr int SC_CCB_EFFECT_ID = 1006;
    static constexpr const char* h_soilder_upchip1 = "h_soilder_upchip1";
    static constexpr const char* h_soilder_cue3 = "h_soilder_cue3";
    static constexpr const char* h_soilder_character = "h_soilder_character";
    static constexpr const char* h_soilder_character_red = "h_soilder_character_red";
    static constexpr const char* h_soilder_character_get = "h_soilder_character_get";

    // The conditions that the last fill found unmet.
    enum CheckBit : int
    {
        kShardsShort = 1,
        kHeroLevelShort = 2,
        kLevelMax = 4,
        kResourceShort = 8,
    };

    MercenaryUpgradeUI();
    ~MercenaryUpgradeUI() override;

    // Only while the dialog is shown. Note the order: the soldier first.
    void setSoldierID(int soldierId, int heroId);
    void onUpgradeButtonClicked();
    void onRespUpgradeSoldier(const char* frame);
    void onSoldierDataChanged(int heroId, const SoldierInfo* soldier);

    int getHeroID() const { return m_heroId; }
    int getSoldierID() const { return m_soldierId; }
    int getCheckMask() const { return m_checkMask; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _celebrate();
    void _sendUpgrade(long long gems) const;

    int m_heroId = 0;
    int m_soldierId = 0;
    int m_checkMask = 0;
    int m_soldierLevel = 0;
    // A fill that stopped early says nothing of the conditions, so the button sends nothing until one has completed.
    bool m_isFilled = false;
    engine::Ref<engine::TimelinePlayer> m_effectTimeline;
};
