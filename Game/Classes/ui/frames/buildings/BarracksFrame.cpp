/*
 * Shows one barracks on two pages: the soldier rows with the queue, and the details of one
 * soldier. Show stores the building id; Refresh derives the title and capacity from it and, when
 * rebuilding, adds a row for each soldier in the static data. Controls carry a soldier id or a
 * type number as their tag, which tells the shared handlers what was touched. The info page
 * replaces the title, so m_savedTitle holds the main one until the way back. The tips on types and
 * ratios share one pop-up, placed by _showPop and hidden by _btnClick.
 */
#include "ui/frames/buildings/BarracksFrame.h"

#include "Engine/actions/Actions.h"
#include "core/Helpers.h"
#include "core/NumberPattern.h"
#include "data/legacy/ParaManager.h"
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_Progress.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameBinding.h"
#include "ui/frames/MsgInfoFrame.h"
#include "ui/frames/hud/GameFrame.h"

#include <cmath>

namespace act = engine::act;

namespace
{

namespace Text
{
constexpr unsigned kQueueTitle = 60018;
constexpr unsigned kLevel = 60015;
constexpr unsigned kSpeedUp = 60020;
constexpr unsigned kAttackTypeTip = 60134;
constexpr unsigned kDefenceTypeTip = 60135;
// First id of a run of texts: the type number is added to it, so attack type 2 is named by 60102.
// kDefenceTypeNames, kAttackRatioTips, kAttackTypeRow and kDefenceTypeRow work the same way, so
// the texts of a run have to stay consecutive.
constexpr unsigned kAttackTypeNames = 60100;
constexpr unsigned kDefenceTypeNames = 60105;
constexpr unsigned kAttackRatioTips = 60110;
constexpr unsigned kAttackTypeRow = 60121;
constexpr unsigned kDefenceTypeRow = 60130;
constexpr unsigned kDamage = 60201;
constexpr unsigned kHitPoints = 60202;
constexpr unsigned kTrainingCost = 60203;
constexpr unsigned kAttackType = 60204;
constexpr unsigned kDefenceType = 60205;
constexpr unsigned kHousing = 60206;
constexpr unsigned kTrainingTime = 60207;
constexpr unsigned kRange = 60208;
} // namespace Text

constexpr const char* kGreyButton = "ui/res/button/btn_gray.png";
constexpr float kPopSeconds = 0.1f;
constexpr float kPopFactor = 1.06f;

std::string number(int value)
{
    return std::to_string(value);
}

void addRow(D_ListBox* list, unsigned text, const std::string& value)
{
    D_Canvas* row = list ? list->Append(false) : nullptr;
    frame::setText(frame::find(row, "ItemTypeLabel"), GetTextInfo(text));
    frame::setText(frame::find(row, "ItemValueLabel"), value);
}

} // namespace

BarracksFrame::BarracksFrame() : FormBase("barracks.xml")
{
    m_center = true;
    m_mutex = true;
}

BarracksFrame::~BarracksFrame()
{
    if (g_pBarracksFrame == this)
        g_pBarracksFrame = nullptr;
}

void BarracksFrame::Show(unsigned buildingId)
{
    // Refresh looks the building up by this id, so it is set before the base class shows the
    // frame.
    m_buildingId = buildingId;
    FormBase::Show();
    m_pages.showMain();
}

void BarracksFrame::_initUI()
{
    FormBase::_initUI();
    FrameBinding binding(m_pFrame.get());
    m_pages.bind(binding);
    frame::onRelease(m_pages.back, this, &BarracksFrame::_btnClick);
    D_Control* right = binding.find<D_Canvas>("CanvasRight", m_pages.info);
    m_pInfoImage = binding.find<D_Image>("InfoImage", m_pages.info);
    m_pAttackTypeImg = binding.find<D_Image>("ImageAttackType", right);
    frame::onRelease(m_pAttackTypeImg, this, &BarracksFrame::_attackTypeClick);
    m_pDefenceTypeImg = binding.find<D_Image>("ImageDenfenseType", right);
    frame::onRelease(m_pDefenceTypeImg, this, &BarracksFrame::_denfenseTypeClick);
    m_pBaseList = binding.find<D_ListBox>("BaseInfoListBox", m_pages.info);
    m_pDefenceList = binding.find<D_ListBox>("DefenseListBox", m_pages.info);
    m_pContentLabel = binding.find<D_Label>("CanvasButtom_Right.ContentLabel", m_pages.info);
    m_pTopCanvas = binding.find<D_Canvas>("CanvasTop", m_pages.main);
    m_pTotalCanvas = binding.find<D_Canvas>("CanvasTotal", m_pTopCanvas);
    m_pQueueCanvas = binding.find<D_Canvas>("CanvasPro", m_pTopCanvas);
    m_pSpaceLabel = binding.find<D_Label>("LabelSpace", m_pTopCanvas);
    m_pSoldierCanvas = binding.find<D_Canvas>("CanvasSoldier", m_pages.main);
    m_pSpeedCanvas = binding.find<D_Canvas>("CanvasSpeed", m_pTotalCanvas);
    frame::onRelease(m_pSpeedCanvas, this, &BarracksFrame::_btnSpeedClick);
    m_pSpeedPrice = binding.find<D_Label>("NumLabel", m_pSpeedCanvas);
    m_pTotalTime = binding.find<D_Label>("LabelTotalNum", m_pTotalCanvas);
    m_pQueueList = binding.find<D_ListBox>("ListBoxPro", m_pQueueCanvas);
    m_pSoldierList = binding.find<D_ListBox>("ListBoxSoldier", m_pSoldierCanvas);
    m_pPopCanvas = binding.find<D_Canvas>("CanvasPop", m_pages.info);
    m_pPopLabel = binding.find<D_Label>("Label", m_pPopCanvas);
    // Past this point m_pages.info is used without a null check, so an incomplete layout has to
    // stop here.
    if (!binding.complete())
        return;

    m_pages.info->SetTouchEnable(true);
    m_pages.info->SetZoomEnable(false);
    // The page reports to the same handler as the back button: a touch on it closes the pop-up,
    // and only the back button also changes the page.
    frame::onRelease(m_pages.info, this, &BarracksFrame::_btnClick);
    const auto* ratios = frame::find(m_pages.info, "CanvasButtom_Left.CanvasAttackRatio");
    for (int type = 1; type <= kDefenceTypes; ++type)
    {
        D_Control* ratio = frame::find(ratios, fillTextPattern("ImageAttackRatio_%d", {number(type)}));
        // The tag is the defence type, 1 to 5. _attackRatioClick uses it both as the key into
        // m_attackRatios and as the offset of the tip text.
        frame::setTag(ratio, type);
        frame::onRelease(ratio, this, &BarracksFrame::_attackRatioClick);
    }
}

void BarracksFrame::_setText()
{
    BaseFrame::_setText();
    frame::setText(frame::find(m_pTotalCanvas, "LabelSpeed"), GetTextInfo(1105));
    frame::setText(frame::find(m_pTotalCanvas, "LabelTotal"), GetTextInfo(1102));
    frame::setText(frame::find(m_pTopCanvas, "LabelTip"), GetTextInfo(60017));
    frame::setText(frame::find(m_pTopCanvas, "LabelSpaceTag"), GetTextInfo(1106));
    frame::setText(frame::find(m_pages.info, "CanvasButtom_Left.LabelTitle"), GetTextInfo(60209));
    frame::setText(frame::find(m_pages.info, "CanvasButtom_Right.LabelTitle"), GetTextInfo(60013));
}

void BarracksFrame::_initData()
{
    Refresh(true);
}

void BarracksFrame::Refresh(bool rebuild)
{
    if (!m_pFrame)
        return;
    frame::setVisible(m_pPopCanvas, false);
    if (m_pQueueList)
        m_pQueueList->RemoveAll();
    // Without this, a hold from before the refresh would swallow the next release on a row.
    m_held = false;
    frame::setImage(frame::find(m_pSpeedCanvas, "ImgBkg"), kGreyButton);
    m_queuedCount = 0;

    const Building* barracks = GetMainPlayer()->GetBuilding(static_cast<int>(m_buildingId));
    const T_BuildLvlInfo* level =
        barracks ? StaticDB::singleton()->GetBuildLvlInfo(barracks->GetBaseID(), barracks->GetLvl()) : nullptr;
    // A building that is not found, or that has no level record, gives capacity 0 and the label
    // "0/0".
    const int capacity = level ? level->queueCapacity : 0;
    // Kept because _btnInfoSoldierClick overwrites the title; _btnClick puts it back from here.
    m_savedTitle = fillTextPattern(GetTextInfo(Text::kQueueTitle), {number(m_queuedCount), number(capacity)});
    SetTitle(m_savedTitle.c_str());
    frame::setText(m_pSpaceLabel, number(m_queuedCount) + "/" + number(capacity));
    frame::setVisible(m_pTotalCanvas, false);
    frame::setVisible(m_pQueueCanvas, false);

    if (!rebuild || !m_pSoldierList)
        return;
    m_pSoldierList->RemoveAll();
    m_queuedSoldiers.clear();
    for (const auto& [id, soldier] : StaticDB::singleton()->GetSoldierInfos())
        _appendSoldier(id);
    for (const unsigned short id : m_queuedSoldiers)
        _appendSoldier(id);
}

// Adds one row to m_pSoldierList, which Refresh has checked for null. A soldier without a record
// still gets its row and handlers, just no picture.
void BarracksFrame::_appendSoldier(unsigned short soldierId)
{
    D_Canvas* row = m_pSoldierList->Append(false);
    const T_SoldierInfo* soldier = StaticDB::singleton()->GetSoldierInfo(soldierId);
    if (D_Control* item = frame::find(row, "ItemCanvas"))
    {
        item->setTag(soldierId);
        // The two events work as a pair: the hold handler sets m_held, and the release handler
        // uses it up instead of treating the release as a tap.
        item->AppendEvent(D_UI_EvtType::Hold, this, &BarracksFrame::_btnCreateSoldierKeepClick);
        item->AppendEvent(D_UI_EvtType::Release, this, &BarracksFrame::_btnCreateSoldierClick);
    }
    if (soldier)
        frame::setImage(frame::find(row, "ImgSoldier"), soldier->picture);
    if (D_Control* info = frame::find(row, "ImgInfo"))
    {
        info->setTag(soldierId);
        info->AppendEvent(D_UI_EvtType::Release, this, &BarracksFrame::_btnInfoSoldierClick);
    }
}

void BarracksFrame::Update(float)
{
    frame::setText(m_pTotalTime, FormateTime(0, E_FormateTime_Second));
    setNumber(m_pSpeedPrice, Player::SoldierTimeExchange(0));
    D_Canvas* first = m_pQueueList && m_pQueueList->Count() > 0 ? m_pQueueList->Data(0) : nullptr;
    const D_Control* item = frame::find(first, "ItemCanvas");
    if (auto* bar = frame::find<D_Progress>(item, "ProCreate"))
    {
        bar->SetContentValue(0, false);
        // The label shows the bar's maximum as seconds. The clamp comes before the cast because a
        // negative maximum such as -1 would become 4294967295 as an unsigned number.
        frame::setText(frame::find(item, "ProCreateLabel"),
                       FormateTime(static_cast<unsigned>(std::max(bar->GetMaximum(), 0)), E_FormateTime_Second));
    }
}

void BarracksFrame::_btnClick(D_Control* control)
{
    if (control && control == m_pages.back)
    {
        m_pages.showMain();
        if (!m_pQueueList || m_pQueueList->Count() == 0)
        {
            frame::setVisible(m_pTotalCanvas, false);
            frame::setVisible(m_pQueueCanvas, false);
        }
        SetTitle(m_savedTitle.c_str());
    }
    if (m_pPopCanvas)
    {
        // The swell may be stopped anywhere between scale 1 and 1.06; _showPop resets the scale
        // before the next one.
        m_pPopCanvas->stopAllActions();
        m_pPopCanvas->setVisible(false);
    }
}

void BarracksFrame::_btnSpeedClick(D_Control*)
{
    if (g_pMsgInfoFrame)
        g_pMsgInfoFrame->ShowMsg(GetTextInfo(Text::kSpeedUp));
}

void BarracksFrame::_btnCreateSoldierClick(D_Control* control)
{
    // Reads and clears the flag in one step, so one hold cancels one release and the next tap
    // counts again.
    if (std::exchange(m_held, false))
        return;
    // Training sends nothing yet: the soldier is only looked up.
    if (m_pSoldierList && m_pSoldierList->IsClicked())
        StaticDB::singleton()->GetSoldierInfo(static_cast<unsigned short>(control->getTag()));
}

void BarracksFrame::_btnCreateSoldierKeepClick(D_Control*)
{
    // A press that has moved the list is a scroll and does not count as a hold.
    if (m_pSoldierList && !m_pSoldierList->IsMoved())
        m_held = true;
}

void BarracksFrame::_btnInfoSoldierClick(D_Control* control)
{
    if (!m_pSoldierList || !m_pSoldierList->IsClicked())
        return;
    // The rows below are appended, so those of the soldier looked at before have to go first.
    if (m_pBaseList)
        m_pBaseList->RemoveAll();
    if (m_pDefenceList)
        m_pDefenceList->RemoveAll();
    const auto id = static_cast<unsigned short>(control->getTag());
    const T_SoldierInfo* soldier = StaticDB::singleton()->GetSoldierInfo(id);
    const T_SoldierLvlInfo* level = StaticDB::singleton()->GetSoldierLvlInfo(id, 0);
    // Both records are needed for the details; without one of them the page still opens below,
    // with both lists empty.
    if (soldier && level)
    {
        const std::string title =
            std::string(GetTextInfo(soldier->nameText)) + " " + fillTextPattern(GetTextInfo(Text::kLevel), {"0", "1"});
        SetTitle(title.c_str());
        frame::setImage(m_pInfoImage, soldier->picture);

        addRow(m_pBaseList, Text::kDamage, number(level->damage));
        addRow(m_pBaseList, Text::kHitPoints, number(level->hitPoints));
        addRow(m_pBaseList, Text::kTrainingCost, number(level->trainingCost));
        addRow(m_pDefenceList, Text::kAttackType, GetTextInfo(Text::kAttackTypeRow + soldier->attackType));
        addRow(m_pDefenceList, Text::kDefenceType, GetTextInfo(Text::kDefenceTypeRow + soldier->defenceType));
        addRow(m_pDefenceList, Text::kHousing, number(soldier->housingSpace));
        addRow(m_pDefenceList, Text::kTrainingTime, number(level->trainingTime) + "s");
        addRow(m_pDefenceList, Text::kRange, number(soldier->rangeMax - soldier->rangeMin));

        frame::setImage(m_pAttackTypeImg,
                        fillTextPattern("ui/res/soldier/attack_type_%d.png.pvr.ccz", {number(soldier->attackType)}));
        // The tag has to change together with the picture, since a tap on the picture chooses its
        // name text by the tag.
        frame::setTag(m_pAttackTypeImg, soldier->attackType);
        frame::setImage(m_pDefenceTypeImg,
                        fillTextPattern("ui/res/soldier/denfense_type_%d.png.pvr.ccz", {number(soldier->defenceType)}));
        frame::setTag(m_pDefenceTypeImg, soldier->defenceType);

        const auto* ratios = frame::find(m_pages.info, "CanvasButtom_Left.CanvasAttackRatio");
        for (int type = 1; type <= kDefenceTypes; ++type)
        {
            const float ratio =
                ParaManager::Instance()->GetAttackRatio(soldier->attackType, static_cast<uint8_t>(type));
            // Cut down to whole percent: a ratio of 1.25 becomes 125 and 0.755 becomes 75. The map
            // keeps the number shown, so the tip for this type agrees with the label.
            const int percent = static_cast<int>(ratio * 100);
            m_attackRatios[type] = percent;
            frame::setText(frame::find(ratios, fillTextPattern("LabelAttackRatio_%d", {number(type)})),
                           number(percent) + "%");
        }
        frame::setText(m_pContentLabel, GetTextInfo(level->descriptionText));
    }
    m_pages.showInfo();
}

void BarracksFrame::_attackTypeClick(D_Control* control)
{
    // The tag is the attack type set by _btnInfoSoldierClick. Type 3 gives text 60103, and that
    // name is then put into the tip pattern.
    const std::string name = GetTextInfo(Text::kAttackTypeNames + static_cast<unsigned>(control->getTag()));
    frame::setText(m_pPopLabel, fillTextPattern(GetTextInfo(Text::kAttackTypeTip), {name}));
    _showPop(control);
}

void BarracksFrame::_denfenseTypeClick(D_Control* control)
{
    const std::string name = GetTextInfo(Text::kDefenceTypeNames + static_cast<unsigned>(control->getTag()));
    frame::setText(m_pPopLabel, fillTextPattern(GetTextInfo(Text::kDefenceTypeTip), {name}));
    _showPop(control);
}

void BarracksFrame::_attackRatioClick(D_Control* control)
{
    // A type with no stored ratio reads as 0. Looking it up with find adds no entry to the map,
    // which operator[] would do.
    const auto stored = m_attackRatios.find(control->getTag());
    const int ratio = stored == m_attackRatios.end() ? 0 : stored->second;
    frame::setText(m_pPopLabel,
                   fillTextPattern(GetTextInfo(Text::kAttackRatioTips + static_cast<unsigned>(control->getTag())),
                                   {number(ratio)}));
    _showPop(control);
}

void BarracksFrame::_showPop(D_Control* control)
{
    if (!m_pPopCanvas || !m_pFrame)
        return;
    const engine::Size size = control->getContentSize();
    // The corner lies one control width to the left of the control's origin and one height above
    // it: for a 40 by 30 control with its origin at (200, 100) it is (160, 130). This is a world
    // position, so it is converted to the space of the frame's canvas before use.
    const engine::Point corner = control->convertToWorldSpace({0, 0}) + engine::Point(-size.width, size.height);
    m_pPopCanvas->setPosition(m_pFrame->GetCanvas()->convertToNodeSpace(corner));
    m_pPopCanvas->setVisible(true);
    // scaleBy multiplies the scale it finds, so a swell cut short by another tap has to be stopped
    // and the scale put back to 1, or the pop-up would end up larger with each tap.
    m_pPopCanvas->stopAllActions();
    m_pPopCanvas->setScale(1.0f);
    // Grows to 1.06 in 0.1 s and shrinks back in another 0.1 s; the reverse comes from the same
    // action, so the two cancel out.
    engine::IntervalAction* swell = act::scaleBy(kPopSeconds, kPopFactor);
    m_pPopCanvas->runAction(act::sequence({swell, swell->reverse()}));
}

void BarracksFrame::_closeClickEvt(D_Control* control)
{
    FormBase::_closeClickEvt(control);
    if (g_pGameFrame)
        g_pGameFrame->RefreshTipBtn(false);
}
