// The dialog that raises a hero's quality by one step: the hero as it is beside the same hero a quality higher, the
// shards that it takes and the price. The hero detail screen opens it with showUI and then setHeroID.
#pragma once

#include "ui/dialog/UIDialog.h"

class ClientHeroInfo;

class HeroQualityUpgradeUI : public UIDialog<HeroQualityUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_quality_upgrade.ccbi";
    // Of EffectConfigManager: what plays when the quality has risen.
    static constexpr int SC_CCB_EFFECT_ID = 1006;

    // Fills the dialog for the hero; closes it when the player has no such hero.
    void setHeroID(int heroId);
    // Asks the server for the next quality, once the shards and the price are there.
    void onButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);
};
