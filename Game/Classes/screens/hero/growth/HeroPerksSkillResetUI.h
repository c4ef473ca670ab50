// The dialog in which the player keeps a hero's newly rolled lead skill or talent, or rolls it again. It sends one
// request and redraws when the hero data manager reports the hero or the free rolls changed. The hero detail screen
// opens it with showUI, then setResetSkillType and setSkillID; the tutorial points at m_pImgNewSkillIcon.
#pragma once

#include "ui/dialog/UIDialog.h"

class ClientHeroInfo;
struct TextInfo;

class HeroPerksSkillResetUI : public UIDialog<HeroPerksSkillResetUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_perks_skill_reset.ccbi";
    // The price line while free rolls are left, for either slot.
    static constexpr const char* FREE_TEXT_TID = "h_talent_button3";

    // Callers may pass other values, which select no slot.
    enum ESkillType : int
    {
        eStrategySkill = 0, // The lead skill, a row of CSkillConfingMgr.
        eTalentSkill = 1,   // The talent, a row of CPassivityConfig.
    };

    ~HeroPerksSkillResetUI() override;

    // Another value keeps the slot's texts as they were.
    void setResetSkillType(ESkillType type);
    void setSkillID(int currentSkillId, int newSkillId, int heroId);

    // Keeps the new skill. The server decides whether there is one.
    void onLearningButtonClicked();
    // Free, or paid in gems; a player short of gems is offered more first.
    void onResetButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onHeroOtherInfoDataChanged();

    int getResetCost() const { return m_nResetCost; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _showResetCost();
    int _freeRolls() const;
    int _resetPrice() const;
    TextInfo _resetCostCaption() const;
    void _sendReset() const;

    ESkillType m_eSkillType = eStrategySkill;
    // The slot whose title and descriptions are shown: the last valid one that was set, none before the first.
    ESkillType m_eTextsType = ESkillType(-1);
    int m_nHeroID = 0;
    int m_nResetCost = 0; // In gems; 0 while free rolls are left.
};
