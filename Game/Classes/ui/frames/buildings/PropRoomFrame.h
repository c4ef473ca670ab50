// The older prop-room frame, on layout "PropRoom.xml": the magic items that a prop room sells. Nothing in the game
// makes one, so g_pPropRoomFrame stays null there; buying and the magic information page act on nothing yet.
#pragma once

#include "ui/frames/FormBase.h"
#include "ui/frames/buildings/BuildingPages.h"

class Building;
class D_Label;
class D_ListBox;

class PropRoomFrame : public FormBase
{
public:
    PropRoomFrame();
    ~PropRoomFrame() override;

    using FormBase::Show;
    virtual void Show(Building* building);
    void Refresh();
    void Update(float) override {}

    // The level from which the room sells the magic, when that is above its own; else 0.
    int _getBuyMagicBuildingLvl(int magicId) const;
    int GetSelectedMagic() const { return m_selectedMagic; }

    void _btnClick(D_Control*) {}
    void _btnBuyMagicClick(D_Control*) {}
    void _btnMagicInfoClick(D_Control* control);
    void _showMagicInfo(int) {}

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* control) override;

private:
    void _showMagicMain(bool title);

    Building* m_pBuilding = nullptr;
    BuildingPages m_pages;
    D_Control* m_pUpgradeBtn = nullptr;
    D_Control* m_pFinishBtn = nullptr;
    D_ListBox* m_pInfoList = nullptr;
    D_Label* m_pContentLabel = nullptr;
    D_Label* m_pTimeLabel = nullptr;
    D_Control* m_pIcon = nullptr;
    D_ListBox* m_pMagicList = nullptr;
    D_ListBox* m_pTopList = nullptr;
    D_Label* m_pTimeTipLabel = nullptr;
    D_Label* m_pUpgradeTipLabel = nullptr;
    int m_selectedMagic = -1;
};

// Null unless a PropRoomFrame has been made.
inline PropRoomFrame* g_pPropRoomFrame = nullptr;
