// The older building-evolution frame, on layout "buildingEvolution.xml": what a building can turn into, each choice
// drawn with its scene node and its gold price, and a page on one choice. Nothing in the game makes one, so
// g_pBuildEvolutionFrame stays null there; choosing closes the frame and sends nothing.
#pragma once

#include "ui/frames/FormBase.h"
#include "ui/frames/buildings/BuildingPages.h"

#include <map>

class Building;
class D_Canvas;
class D_Image;
class D_Label;
class D_ListBox;

class BuildEvolutionFrame : public FormBase
{
public:
    // The list shows at least this many rows, the spare ones empty.
    static constexpr int kMinRows = 3;

    BuildEvolutionFrame();
    ~BuildEvolutionFrame() override;

    using FormBase::Show;
    void Show(Building* building);

    // Building id to level, ascending by id.
    const std::map<int, int>& GetChoices() const { return m_choices; }
    int GetSelectedId() const { return m_selectedId; }
    bool IsInfoShown() const { return m_pages.isInfoShown(); }

    void _appendItem(D_Canvas* row, int id, int level, bool selectable);
    void _infoClickEvt(D_Control* control);
    void _okClickEvt(D_Control* control);
    void _backClick(D_Control*) { m_pages.showMain(); }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    BuildingPages m_pages;
    D_Label* m_pNameLabel = nullptr;
    D_Label* m_pLevelLabel = nullptr;
    D_Control* m_pBuildingImg = nullptr;
    D_ListBox* m_pInfoList = nullptr;
    D_ListBox* m_pItemList = nullptr;
    D_Label* m_pContentLabel = nullptr;
    Building* m_pBuilding = nullptr;
    int m_selectedId = -1;
    std::map<int, int> m_choices;
};

// Null unless a BuildEvolutionFrame has been made.
inline BuildEvolutionFrame* g_pBuildEvolutionFrame = nullptr;
