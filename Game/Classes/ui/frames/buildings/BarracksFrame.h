// The older barracks frame, on layout "barracks.xml": the soldiers that a barracks trains, its training queue with
// the speed-up, and a page on one soldier with its attack and defence types and how hard it hits each defence type.
// Nothing in the game makes one, so g_pBarracksFrame stays null there. Training itself sends nothing.
#pragma once

#include "ui/frames/FormBase.h"
#include "ui/frames/buildings/BuildingPages.h"

#include <map>
#include <string>
#include <vector>

class D_Canvas;
class D_Image;
class D_Label;
class D_ListBox;

class BarracksFrame : public FormBase
{
public:
    static constexpr int kDefenceTypes = 5;

    BarracksFrame();
    ~BarracksFrame() override;

    using FormBase::Show;
    virtual void Show(unsigned buildingId);
    // Rebuilding fills the soldier list anew; the queue is emptied either way.
    void Refresh(bool rebuild);
    void Update(float seconds) override;

    unsigned GetBuildingId() const { return m_buildingId; }
    bool IsHeld() const { return m_held; }
    // By defence type, in percent.
    const std::map<int, int>& GetAttackRatios() const { return m_attackRatios; }
    bool IsInfoShown() const { return m_pages.isInfoShown(); }

    void _btnClick(D_Control* control);
    void _btnSpeedClick(D_Control*);
    void _btnCreateSoldierClick(D_Control* control);
    void _btnCreateSoldierKeepClick(D_Control* control);
    void _btnCancelSoldierClick(D_Control*) {}
    void _btnInfoSoldierClick(D_Control* control);
    void _attackTypeClick(D_Control* control);
    void _denfenseTypeClick(D_Control* control);
    void _attackRatioClick(D_Control* control);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* control) override;

private:
    void _showPop(D_Control* control);
    void _appendSoldier(unsigned short soldierId);

    unsigned m_buildingId = 0;
    BuildingPages m_pages;
    D_Image* m_pAttackTypeImg = nullptr;
    D_Image* m_pDefenceTypeImg = nullptr;
    D_Label* m_pSpaceLabel = nullptr;
    D_ListBox* m_pBaseList = nullptr;
    D_ListBox* m_pDefenceList = nullptr;
    D_Image* m_pInfoImage = nullptr;
    D_Label* m_pContentLabel = nullptr;
    D_Canvas* m_pTotalCanvas = nullptr;
    D_Canvas* m_pTopCanvas = nullptr;
    D_Canvas* m_pQueueCanvas = nullptr;
    D_Canvas* m_pSoldierCanvas = nullptr;
    D_Canvas* m_pSpeedCanvas = nullptr;
    D_Label* m_pSpeedPrice = nullptr;
    D_Label* m_pTotalTime = nullptr;
    D_ListBox* m_pQueueList = nullptr;
    D_ListBox* m_pSoldierList = nullptr;
    std::vector<unsigned short> m_queuedSoldiers;
    std::string m_savedTitle;
    int m_queuedCount = 0;
    D_Canvas* m_pPopCanvas = nullptr;
    D_Label* m_pPopLabel = nullptr;
    std::map<int, int> m_attackRatios;
    // Set by a held soldier row, so that the release that ends the hold does nothing.
    bool m_held = false;
};

// Null unless a BarracksFrame has been made.
inline BarracksFrame* g_pBarracksFrame = nullptr;
