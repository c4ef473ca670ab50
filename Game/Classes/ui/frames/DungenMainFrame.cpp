/*
 * Switches one layout between a page of dungeon groups and a page for the chosen group. _initUI
 * binds the controls and builds a row for each group; a release on a row reaches _listClick, which
 * stores the group and opens its page through _showTab. There the first release on a dungeon
 * selects it and shows its rewards, and a second one, or the attack control, goes to _doAttack.
 * Dungeon id 0 stands for no selection.
 */
#include "ui/frames/DungenMainFrame.h"

#include "Engine/actions/Actions.h"
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameControls.h"
#include "ui/frames/MsgInfoFrame.h"

namespace
{
constexpr unsigned kTipText = 34014;
constexpr unsigned kTipTagText = 34072;
constexpr unsigned kDungeonCountText = 34067;
constexpr unsigned kAttackText = 1207;
constexpr unsigned kTimeText = 34018;
constexpr unsigned kRefusedText = 1509;

constexpr float kBounceSeconds = 0.1f;
constexpr float kSettleSeconds = 0.08f;
constexpr float kBounceFactor = 1.2f;
} // namespace

DungenMainFrame::DungenMainFrame() : FormBase("DungenMain.xml")
{
    // BaseFrame::Show reads this right after the first _initUI, so it must be set by then.
    m_center = true;
    m_mutex = true;
}

void DungenMainFrame::_initUI()
{
    FormBase::_initUI();
    D_Frame* const layout = m_pFrame.get();
    // Each control is looked for only while those before it were found.
    if (!(m_pBackCtrl = frame::find(layout, "BackImg")) || !(m_pTopLeftImg = frame::find(layout, "ImgTopLeft")) ||
        !(m_pMainCanvas = frame::find<D_Canvas>(layout, "CanvasMain")) ||
        !(m_pTopCanvas = frame::find<D_Canvas>(m_pMainCanvas, "CanvasTop")) ||
        !(m_pTopNumLabel = frame::find(m_pTopCanvas, "LabelNum")) ||
        !(m_pTopTimeLabel = frame::find(m_pTopCanvas, "LabelTime")) ||
        !(m_pTopAddImg = frame::find(m_pTopCanvas, "ImgAdd")) ||
        !(m_pStarNumLabel = frame::find(m_pTopCanvas, "StarCanvas.LabelNum")) ||
        !(m_pGroupList = frame::find<D_ListBox>(m_pMainCanvas, "ListBoxDungen")))
        return;
    // Reached only when all nine controls above were found; otherwise the later pointers stay
    // null, which the frame helpers accept.
    for (D_Control* control : {m_pBackCtrl, static_cast<D_Control*>(m_pTopCanvas), m_pTopAddImg})
        frame::onRelease(control, this, &DungenMainFrame::_onClick);
    for (const auto& [id, group] : StaticDB::singleton()->GetDungenGroups())
    {
        D_Canvas* row = m_pGroupList->Append(false);
        D_Control* item = frame::find(row, "CanvasItem");
        // The tag carries the group id to _listClick, which receives only the control.
        frame::setTag(item, id);
        frame::onRelease(item, this, &DungenMainFrame::_listClick);
        frame::setImage(frame::find(row, "ImgItem"), group.image);
        frame::setText(frame::find(row, "LabelName"), GetTextInfo(group.nameText));
    }
    if (!(m_pSubCanvas = frame::find<D_Canvas>(layout, "CanvasSub")) ||
        !(m_pNodeTemplate = frame::find<D_Canvas>(m_pSubCanvas, "CanvasItemNode")))
        return;
    // Hidden as soon as it is found, so that a failed look-up further down cannot leave the
    // template on the screen.
    m_pNodeTemplate->setVisible(false);
    if (!(m_pLockedNodeTemplate = frame::find<D_Canvas>(m_pSubCanvas, "CanvasItemNodeLock")))
        return;
    m_pLockedNodeTemplate->setVisible(false);
    if (!(m_pSubList = frame::find<D_ListBox>(m_pSubCanvas, "ListBoxSub")) ||
        !(m_pLineImg = frame::find(m_pSubCanvas, "ImageLineNode")) ||
        !(m_pBottomCanvas = frame::find<D_Canvas>(m_pSubCanvas, "ButtomCanvas")) ||
        !(m_pGoldLabel = frame::find(m_pBottomCanvas, "MoneyCanvas.LabelNum")) ||
        !(m_pElixirLabel = frame::find(m_pBottomCanvas, "CrystalCanvas.LabelNum")) ||
        !(m_pGemLabel = frame::find(m_pBottomCanvas, "CashCanvas.LabelNum")) ||
        !(m_pHeroClipLabel = frame::find(m_pBottomCanvas, "HeroClipCanvas.LabelNum")) ||
        !(m_pAttackCtrl = frame::find(m_pBottomCanvas, "CanvasAttack")))
        return;
    frame::onRelease(m_pAttackCtrl, this, &DungenMainFrame::_onClick);
}

void DungenMainFrame::_setText()
{
    // The base call records the language; without it, Show would take the texts for outdated at
    // each opening after a language change.
    BaseFrame::_setText();
    frame::setText(frame::find(m_pMainCanvas, "CanvasTip.LabelTip"), GetTextInfo(kTipText));
    frame::setText(frame::find(m_pMainCanvas, "CanvasTip.LabelTipTag"), GetTextInfo(kTipTagText));
    frame::setText(frame::find(m_pTopCanvas, "DungenNum"), GetTextInfo(kDungeonCountText));
    frame::setText(frame::find(m_pAttackCtrl, "Label"), GetTextInfo(kAttackText));
}

void DungenMainFrame::_initData()
{
    BaseFrame::_initData();
    SetEnabled(true);
    // Runs at each Show, so the rows go back to grey and closed to touch, whatever state they had.
    if (m_pGroupList)
        for (int i = 0; i < m_pGroupList->Count(); ++i)
        {
            D_Canvas* row = m_pGroupList->Data(i);
            frame::setVisible(frame::find(row, "ImgBkg"), false);
            frame::setGray(frame::find(row, "ImgItem"), true);
            frame::setTouchEnable(frame::find(row, "CanvasItem"), false);
        }
    _showTab(true);
    _update();
}

void DungenMainFrame::Update(float)
{
    // A hidden frame skips the refresh; _initData does it at the next opening.
    if (IsShow())
        _update();
}

void DungenMainFrame::_update()
{
    frame::setText(m_pTopTimeLabel, GetTextInfo(kTimeText));
    frame::setVisible(m_pTopAddImg, false);
    frame::setTouchEnable(m_pTopCanvas, false);
}

void DungenMainFrame::_onClick(D_Control* control)
{
    if (!control)
        return;
    if (control == m_pBackCtrl)
        _showTab(true);
    else if (control == m_pAttackCtrl)
        _doAttack();
}

void DungenMainFrame::_listClick(D_Control* control)
{
    if (!control || !m_pGroupList || !m_pGroupList->IsClicked())
        return;
    // The tag set in _initUI, cut to the 16 bits of a group id.
    m_currentGroup = static_cast<uint16_t>(control->getTag());
    m_selectedDungen = 0;
    _showTab(false);
}

// Shows one page and hides the other; the back control goes with the group's page. Opening that
// page rebuilds it, while going back leaves its content and selection until a group is opened
// again.
void DungenMainFrame::_showTab(bool main)
{
    frame::setVisible(m_pMainCanvas, main);
    frame::setVisible(m_pTopLeftImg, main);
    frame::setVisible(m_pSubCanvas, !main);
    frame::setVisible(m_pBackCtrl, !main);
    if (!main)
        _showSubDungen();
}

void DungenMainFrame::_showSubDungen()
{
    // Must come before the row is emptied: it still hides m_pShine, which sits in that row, and it
    // drops m_pSelectedNode.
    _selectDungen(0);
    if (m_pSubRow)
        m_pSubRow->RemoveAll();
    m_pSubRow = nullptr;
    if (!m_pSubList)
        return;
    m_pSubList->RemoveAll();
    m_pSubRow = m_pSubList->Append(false);
    // The dungeons of the group and their lines would be drawn here from the configuration, which there is none of.
}

void DungenMainFrame::_itemClick(engine::Node* node)
{
    auto* dungeon = dynamic_cast<D_Control*>(node);
    if (!dungeon)
        return;
    // The dungeon is already selected, so this release counts as the order to attack.
    if (dungeon->getTag() == m_selectedDungen)
    {
        _doAttack();
        return;
    }
    if (m_pSelectedNode)
    {
        // The bounce leaves a selected dungeon larger than it was, so the former one is put back
        // to 0.85 here.
        m_pSelectedNode->stopAllActions();
        m_pSelectedNode->setScale(kNodeScale);
    }
    m_pSelectedNode = dungeon;
    dungeon->stopAllActions();
    // The steps below are relative, so they need a fixed scale to start from.
    dungeon->setScale(kNodeScale);
    using namespace engine::act;
    engine::IntervalAction* settle = scaleBy(kSettleSeconds, kBounceFactor);
    // Grows from 0.85 to 1.02, then to 1.224 and back, so the selected dungeon rests at 1.02. The
    // three steps take 0.1 + 0.08 + 0.08 = 0.26 seconds.
    dungeon->runAction(sequence({scaleBy(kBounceSeconds, kBounceFactor), settle, settle->reverse()}));
    _selectDungen(static_cast<uint16_t>(dungeon->getTag()));
}

// Moves the reward display to a dungeon. Id 0 clears the selection and hides the rewards; for
// other ids the caller has already set m_pSelectedNode.
void DungenMainFrame::_selectDungen(uint16_t id)
{
    frame::setVisible(m_pShine, false);
    // Forgotten once hidden: the next group's page removes the dungeon that holds it.
    m_pShine = nullptr;
    m_selectedDungen = id;
    if (id == 0)
    {
        m_pSelectedNode = nullptr;
        frame::setVisible(m_pBottomCanvas, false);
        return;
    }
    frame::setVisible(m_pBottomCanvas, true);
    const T_DungenInfo* dungeon = StaticDB::singleton()->GetDungenInfo(id);
    if (!dungeon)
        return;
    frame::setText(m_pGoldLabel, std::to_string(dungeon->gold));
    frame::setText(m_pElixirLabel, std::to_string(dungeon->elixir));
    frame::setText(m_pGemLabel, std::to_string(dungeon->gems));
    // The configured number is the upper end of a range: 3 gives "0 - 3".
    frame::setText(m_pHeroClipLabel, "0 - " + std::to_string(dungeon->heroClips));
    // The path starts with the id, as "12.ImageDungeShine" for dungeon 12. If nothing is found
    // there, m_pShine stays null and the next selection has nothing to hide.
    if ((m_pShine = frame::find<D_Image>(m_pSubRow, std::to_string(id) + ".ImageDungeShine")))
    {
        m_pShine->SetImage(D_CtrlImgType::File, kShinePicture);
        m_pShine->setVisible(true);
    }
}

void DungenMainFrame::_doAttack()
{
    Player* player = GetMainPlayer();
    // The reset form of the check always refuses: the older battle never starts from here.
    if (!player->CheckBattle(true))
    {
        if (g_pMsgInfoFrame)
            g_pMsgInfoFrame->ShowMsg(GetTextInfo(kRefusedText));
        return;
    }
    player->AttackDungen(m_selectedDungen);
}
