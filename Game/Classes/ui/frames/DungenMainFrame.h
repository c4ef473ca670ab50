// The older dungeon-selection frame, on layout "DungenMain.xml": the dungeon groups, the dungeons of one group with
// their rewards, and an attack button. Made on first use. No configuration of a group's dungeon map exists, so a
// group's page holds one empty row, and the attack is always refused.
#pragma once

#include "Engine/base/Geometry.h"
#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

#include <cstdint>
#include <map>
#include <vector>

class D_Canvas;
class D_Image;
class D_ListBox;

namespace engine
{
class Node;
}

// A dungeon on a group's map, and a line between two of them.
struct T_DungenNodeData
{
    uint16_t id = 0;
    engine::Point position;
};

struct T_DungenLineData
{
    uint16_t from = 0;
    uint16_t to = 0;
};

class DungenMainFrame : public FormBase, public ChaSingleton<DungenMainFrame>
{
public:
    static constexpr float kNodeScale = 0.85f;
    static constexpr const char* kShinePicture = "ui/res/dunge/dunge_shine.png";

    DungenMainFrame();

    void Update(float seconds) override;

    uint16_t GetCurrentGroup() const { return m_currentGroup; }
    uint16_t GetSelectedDungen() const { return m_selectedDungen; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _update();
    void _onClick(D_Control* control);
    void _listClick(D_Control* control);
    void _showTab(bool main);
    void _showSubDungen();
    void _itemClick(engine::Node* node);
    void _selectDungen(uint16_t id);
    void _doAttack();
    bool _loadConfig() { return false; }
    void _drawline(const std::vector<engine::Point>& /*points*/, bool /*locked*/) {}

private:
    D_Control* m_pBackCtrl = nullptr;
    D_Control* m_pTopLeftImg = nullptr;
    D_Canvas* m_pMainCanvas = nullptr;
    D_Canvas* m_pSubCanvas = nullptr;
    D_Canvas* m_pTopCanvas = nullptr;
    D_ListBox* m_pGroupList = nullptr;
    D_Control* m_pTopNumLabel = nullptr;
    D_Control* m_pTopTimeLabel = nullptr;
    D_Control* m_pTopAddImg = nullptr;
    D_Control* m_pStarNumLabel = nullptr;
    D_Canvas* m_pNodeTemplate = nullptr;
    D_ListBox* m_pSubList = nullptr;
    D_Canvas* m_pLockedNodeTemplate = nullptr;
    D_Canvas* m_pSubRow = nullptr;
    D_Control* m_pSelectedNode = nullptr;
    D_Control* m_pLineImg = nullptr;
    D_Canvas* m_pBottomCanvas = nullptr;
    D_Control* m_pGoldLabel = nullptr;
    D_Control* m_pElixirLabel = nullptr;
    D_Control* m_pGemLabel = nullptr;
    D_Control* m_pHeroClipLabel = nullptr;
    D_Control* m_pAttackCtrl = nullptr;
    uint16_t m_currentGroup = 0;
    uint16_t m_selectedDungen = 0;
    D_Image* m_pShine = nullptr;
    std::map<uint16_t, std::map<uint16_t, T_DungenNodeData>> m_nodes;
    std::map<uint16_t, std::vector<T_DungenLineData>> m_lines;
};
