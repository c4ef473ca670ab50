/*
 * Drives the step from repeated calls of checkStep, which acts on the state: waiting looks for the
 * city and the HUD, running compares what is on screen with the stored substep, and the other two
 * states show the guide again. stepBegin is the way into the running state. The control pointers
 * are caches, filled when their frame is first seen and dropped by Init.
 */
#include "legacy/DungenSelectStep.h"

#include "legacy/StepHelpers.h"
#include "player/OtherPlayers.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/DungenMainFrame.h"
#include "ui/frames/guide/GuideStepFrame.h"
#include "ui/frames/hud/GameFrame.h"

namespace older_tutorial
{
namespace
{
enum SubStep : std::uint16_t
{
    kOpenDungeons = 1,
    kAttackPanel = 2,
    kChooseGroup = 3,
    kChooseDungeon = 4,
    kAttack = 5,
};

// The user id of the first dungeon's opponent, which the step waits to come back from.
constexpr std::int64_t kFirstDungeonUser = 1;

bool isVisible(const engine::Node* node)
{
    return node && node->isVisible();
}

D_Canvas* firstRowOf(D_ListBox* list)
{
    return list ? list->Data(0) : nullptr;
}
} // namespace

void DungenSelectStep::Init()
{
    m_stepId = kStepId;
    m_state = Waiting;
    m_subStep = 0;
    m_attackCanvas = nullptr;
    m_innerAttackCanvas = nullptr;
    m_subCanvas = nullptr;
    m_dungenRow = nullptr;
    m_subRow = nullptr;
    m_subRowItem = nullptr;
    m_attackButton = nullptr;
}

void DungenSelectStep::stepBegin()
{
    if (m_state == Running)
        return;
    m_state = Running;
    // Checking at once sets the substep without waiting for the next regular check.
    checkStep();
}

std::uint16_t DungenSelectStep::_getSubStepId()
{
    DungenMainFrame* dungeons = DungenMainFrame::singleton();
    // The attack panel is looked up in the waiting branch of checkStep; while it is null it reads
    // as hidden and gives kOpenDungeons.
    if (!dungeons->IsShow())
        return isVisible(m_innerAttackCanvas) ? kAttackPanel : kOpenDungeons;

    if (!m_subCanvas)
        m_subCanvas = controlOf(dungeons, "CanvasSub");
    if (isVisible(m_subCanvas))
    {
        // The lookup repeats on later calls until the list has a first row.
        if (!m_subRow)
        {
            m_subRow = firstRowOf(controlOf<D_ListBox>(dungeons, "CanvasSub.ListBoxSub"));
            m_subRowItem = m_subRow ? m_subRow->GetControl("1") : nullptr;
            m_attackButton = controlOf(dungeons, "CanvasSub.ButtomCanvas.CanvasAttack");
        }
        return dungeons->GetSelectedDungen() == 1 ? kAttack : kChooseDungeon;
    }
    if (!m_dungenRow)
        m_dungenRow = firstRowOf(controlOf<D_ListBox>(dungeons, "CanvasMain.ListBoxDungen"));
    return kChooseGroup;
}

void DungenSelectStep::checkStep()
{
    if (m_state == GuideShown || m_state == Finished)
    {
        _showGuide();
        return;
    }
    if (m_state == Waiting)
    {
        if (isInOwnCity() && g_pGameFrame && g_pGameFrame->IsShow())
        {
            m_attackCanvas = controlOf(g_pGameFrame, "AttackCanvas");
            m_innerAttackCanvas = controlOf(g_pGameFrame, "AttackCanvas.AttackCanvas_2");
            m_state = GuideShown;
            _showGuide();
        }
        return;
    }
    if (m_state == Running)
    {
        // This test comes before the substep lookup, because the frames on screen say nothing
        // about being back from the dungeon. _getSubStepId yields 1 to 5, so kBackHome, which is
        // 6, has to be set here.
        if (GetDungePlayer()->GetUserId() == kFirstDungeonUser && isInOwnCity())
        {
            stepFinished();
            m_subStep = kBackHome;
            _showGuide();
            return;
        }
        const std::uint16_t subStep = _getSubStepId();
        if (subStep != m_subStep)
        {
            m_subStep = subStep;
            _runSubStep();
        }
    }
}

void DungenSelectStep::_showGuide()
{
    if (g_pGameFrame)
    {
        g_pGameFrame->HideAll();
        g_pGameFrame->ShowControl("AttackCanvas");
    }
    GuideFrameDungenSelect::singleton()->Show();
}
} // namespace older_tutorial
