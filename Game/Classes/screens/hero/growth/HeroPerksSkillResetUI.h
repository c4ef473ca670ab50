// The dialog in which the player keeps a hero's newly rolled lead skill or talent, or rolls it again. It sends one
// request and redraws when the hero data manager reports the hero or the free rolls changed. The hero detail screen
// opens it with showUI, then setResetSkillType and setSkillID.
#pragma once

#include "ui/dialog/UIDialog.h"

class ClientHeroInfo;

class HeroPerksSkillResetUI : public UIDialog<HeroPerksSkillResetUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_perks_skill_reset.ccbi";
    // The price line while free rolls are left, for either slot.
    static constexpr const char* FREE_TEXT_TID = "h_talent_button3";

    enum ESkillType
    {
        eStrategySkill = 0, // The lead skill, a row of CSkillConfingMgr.
        eTalentSkill = 1,   // The talent, a row of CPassivityConfig.
    };

    void setResetSkillType(ESkillType type);
    void setSkillID(int currentSkillId, int newSkillId, int heroId);

    void onLearningButtonClicked();
    void onResetButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onHeroOtherInfoDataChanged();
};
