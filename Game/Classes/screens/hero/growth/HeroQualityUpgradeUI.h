// The dialog that raises a hero's quality by one step: the hero as it is beside the same hero a quality higher, the
// shards that it takes and the price. The hero detail screen opens it with showUI and then setHeroID.
#pragma once

#include "Engine/base/Ref.h"
#include "ui/dialog/UIDialog.h"

class ClientHeroInfo;
class Widget;

namespace engine
{
class TimelinePlayer;
}

class HeroQualityUpgradeUI : public UIDialog<HeroQualityUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_quality_upgrade.ccbi";
    // Of EffectConfigManager: what plays when the quality has risen.
    static constexpr int SC_CCB_EFFECT_ID = 1006;

    ~HeroQualityUpgradeUI() override;

    // Fills the dialog for the hero; closes it when the player has no such hero.
    void setHeroID(int heroId);
    // Asks the server for the next quality, once the shards and the price are there.
    void onButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    // The value labels are bitmap-font labels: one of another kind under such a name is neither filled nor hidden.
    Widget _valueLabel(const char* name) const;
    void _showNextQuality(const ClientHeroInfo& hero);
    void _showPrice(const ClientHeroInfo& hero);
    void _announceUpgrade(const ClientHeroInfo& hero);
    void _playEffect();
    void _sendUpgrade() const;

    int m_nHeroID = 0;
    int m_nQuality = 0; // As last shown: a higher one in a hero change is the upgrade.
    // Loaded by the first upgrade of an opening, and replayed by the next.
    engine::Ref<engine::TimelinePlayer> m_pEffectAnimation;
};
