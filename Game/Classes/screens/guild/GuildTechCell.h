// One row of the own-guild screen's technology list: the guild's level with the price of the next, or one of its
// technologies with the price of putting its battle flag on offer and the stock that it brings. The row's button
// starts a technology's flag, for the master and the assistants, or opens the flag shop while that flag is on offer;
// a touch elsewhere on the row hands the row to the screen, which shows its detail.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/layout/WithLayout.h"

#include <functional>
#include <string>

class CUIButton;
class CUISprite;

enum TechTypeEnum : int
{
    TechType_GuildLevel = 0,
    TechType_Skill = 1,
};

class GuildTechCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_tech_cell.ccbi";
    static constexpr const char* SC_BUTTON_TEXT_1 = "g_sc_science_btn_start";
    static constexpr const char* SC_BUTTON_TEXT_2 = "g_sc_science_btn_buy";

    // The record's id, and the row's kind.
    using TouchCallback = std::function<void(int id, int kind)>;

    // Autoreleased; null when the layout cannot be read.
    static GuildTechCell* createCell(int index, int id, TechTypeEnum type);
    // Shows a guild level (type 0) or a technology's record (type 1) on that row of the list.
    void setGuildTechID(int index, int id, TechTypeEnum type);
    // Touches go to the callback while the owner is not null; a null owner keeps the callback but stops the reports.
    void setCallBack(const void* owner, const TouchCallback& callback);

    void onBuyBuffBtnClicked();
    void onUpgradeBtnClicked();

    int getTechID() const { return m_nTechID; }
    TechTypeEnum getTechType() const { return m_eTechType; }

private:
    void bindController(UIMembers& members) override;
    void _startBuff() const;

    TechTypeEnum m_eTechType = TechType_Skill;
    int m_nTechID = 0;
    engine::WeakRef<engine::Node> m_pImgBg_01;
    engine::WeakRef<engine::Node> m_pImgBg_02;
    engine::WeakRef<CUIButton> m_pBtn_1;
    engine::WeakRef<CUIButton> m_pBtn_2;
    engine::WeakRef<CUISprite> m_pImgTechIcon;
    engine::WeakRef<engine::Node> m_pTextTechCost;
    engine::WeakRef<engine::Node> m_pTextTechName;
    engine::WeakRef<engine::Node> m_pTextTechNum;
    engine::WeakRef<engine::Node> m_pTextBtn_1;
    std::string m_strTechCostTID;
    std::string m_strTechNameTID;
    std::string m_strTechNumTID;
    const void* m_pCallBackTarget = nullptr;
    TouchCallback m_callBack;
};
