/*
 * Lists the magic records as rows and shows them on the main page of a two-page frame. The rows
 * are built once, while the layout is bound, and each carries its magic id as a tag so that one
 * handler can serve them all. Show stores the building before the base frame opens, and Refresh
 * and the level lookup then work from that stored building.
 */
#include "ui/frames/buildings/PropRoomFrame.h"

#include "data/legacy/StaticDB.h"
#include "player/legacy/GameObject.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameBinding.h"
#include "ui/frames/hud/GameFrame.h"

namespace
{

namespace Text
{
constexpr unsigned kTitle = 10012;
constexpr unsigned kTimeTip = 1004;
constexpr unsigned kUpgradeTip = 60021;
constexpr unsigned kTipName = 34042;
constexpr unsigned kLevel = 34071;
} // namespace Text

} // namespace

PropRoomFrame::PropRoomFrame() : FormBase("PropRoom.xml")
{
    m_center = true;
    m_mutex = true;
}

PropRoomFrame::~PropRoomFrame()
{
    if (g_pPropRoomFrame == this)
        g_pPropRoomFrame = nullptr;
}

void PropRoomFrame::Show(Building* building)
{
    m_pBuilding = building;
    FormBase::Show();
    // The pages are set one by one rather than through showMain, because the main canvas goes
    // through _showMagicMain, which also sets the title.
    frame::setVisible(m_pages.info, false);
    _showMagicMain(true);
    frame::setVisible(m_pages.back, false);
    frame::setVisible(m_pages.topLeft, true);
}

void PropRoomFrame::_showMagicMain(bool title)
{
    frame::setVisible(m_pages.main, true);
    if (title)
        SetTitle(GetTextInfo(Text::kTitle));
}

void PropRoomFrame::_initUI()
{
    FormBase::_initUI();
    FrameBinding binding(m_pFrame.get());
    m_pages.bind(binding);
    frame::onRelease(m_pages.back, this, &PropRoomFrame::_btnClick);
    // These paths are looked up inside the information canvas, so the pages must be bound first.
    m_pIcon = binding.find("CanvsTop.CanvasItem.IconImg", m_pages.info);
    m_pInfoList = binding.find<D_ListBox>("CanvsTop.InfoListBox", m_pages.info);
    m_pContentLabel = binding.find<D_Label>("ContentCanvs.ContentLabel", m_pages.info);
    m_pTimeLabel = binding.find<D_Label>("CanvsTop.CanvasUpgrade.TimeLabel", m_pages.info);
    m_pTimeTipLabel = binding.find<D_Label>("CanvsTop.CanvasUpgrade.TimeLabelTip", m_pages.info);
    frame::setText(m_pTimeTipLabel, GetTextInfo(Text::kTimeTip));
    m_pUpgradeTipLabel = binding.find<D_Label>("CanvsTop.CanvasUpgrade.UpgradeBtnTip", m_pages.info);
    frame::setText(m_pUpgradeTipLabel, GetTextInfo(Text::kUpgradeTip));
    m_pUpgradeBtn = binding.find("CanvsTop.CanvasUpgrade.UpgradeBtn", m_pages.info);
    frame::onRelease(m_pUpgradeBtn, this, &PropRoomFrame::_btnClick);
    m_pFinishBtn = binding.find("CanvsTop.CanvasUpgrade.FinishBtn", m_pages.info);
    frame::onRelease(m_pFinishBtn, this, &PropRoomFrame::_btnClick);
    const D_Control* top = binding.find<D_Canvas>("CanvasTop", m_pages.main);
    m_pTopList = binding.find<D_ListBox>("ListBoxMagic", top);
    frame::setText(binding.find<D_Label>("TipName", top), GetTextInfo(Text::kTipName));
    m_pMagicList = binding.find<D_ListBox>("ListBoxMagicInfo", binding.find<D_Canvas>("CanvasMagic", m_pages.main));
    // The loop below uses m_pMagicList without a null test, so it may run only when the binding is
    // complete.
    if (!binding.complete())
        return;

    for (const auto& [id, magic] : StaticDB::singleton()->GetMagicInfos())
    {
        // Only records with flag 0 get a row.
        if (magic.flag != 0)
            continue;
        D_Canvas* row = m_pMagicList->Append(false);
        if (D_Control* item = frame::find(row, "CanvasItem"))
        {
            // The tag carries the magic id; _btnMagicInfoClick reads it back from the control it
            // is given.
            item->setTag(id);
            item->AppendEvent(D_UI_EvtType::Release, this, &PropRoomFrame::_btnBuyMagicClick);
        }
        frame::setImage(frame::find(row, "IconImg"), magic.picture);
        frame::setText(frame::find(row, "LvlLabel"), GetTextInfo(Text::kLevel));
        if (D_Control* info = frame::find(row, "LvlUpImg"))
        {
            info->setTag(id);
            info->AppendEvent(D_UI_EvtType::Release, this, &PropRoomFrame::_btnMagicInfoClick);
        }
    }
}

void PropRoomFrame::_setText()
{
    BaseFrame::_setText();
}

void PropRoomFrame::_initData()
{
    BaseFrame::_initData();
    // Only the top list is emptied here. The magic rows are not rebuilt by Refresh, so they must
    // survive it.
    if (m_pTopList)
        m_pTopList->RemoveAll();
}

void PropRoomFrame::Refresh()
{
    if (!IsShow())
        return;
    _initData();
    if (m_pages.isInfoShown())
        _showMagicInfo(m_selectedMagic);
    SceneManager::GetInstance()->GetSelfScene()->UpdatePropRoomSpace(m_pBuilding);
}

void PropRoomFrame::_btnMagicInfoClick(D_Control* control)
{
    // A release on a row counts only when the list itself reports a click.
    if (m_pMagicList && m_pMagicList->IsClicked())
        _showMagicInfo(control->getTag());
}

int PropRoomFrame::_getBuyMagicBuildingLvl(int magicId) const
{
    if (!m_pBuilding)
        return 0;
    for (const auto& [level, record] : StaticDB::singleton()->GetBuildLvlInfos(m_pBuilding->GetBaseID()))
    {
        // The first record that reaches the id decides and ends the search. With levels 1, 2, 3
        // visited in that order, maxMagicId 3, 5, 8 and a room at level 1, id 5 gives 2, id 2
        // gives 0 because level 1 is not above the room's, and id 9 matches nothing and gives 0.
        if (record->maxMagicId >= magicId)
            return level > m_pBuilding->GetLvl() ? level : 0;
    }
    return 0;
}

void PropRoomFrame::_closeClickEvt(D_Control* control)
{
    FormBase::_closeClickEvt(control);
    // Closing leaves the picked building as it is, so its tip buttons are laid out again, without
    // animation.
    if (g_pGameFrame)
        g_pGameFrame->RefreshTipBtn(false);
}
