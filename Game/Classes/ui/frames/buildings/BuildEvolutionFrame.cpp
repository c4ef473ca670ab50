/*
 * Lists what a building can turn into, with a second page of details. _initData collects ids and
 * levels in m_choices from the change targets of the building's level record, usually together
 * with the building itself. _appendItem fills a row for each, and _infoClickEvt finds the level
 * again through the id in the touched control's tag. The pictures on both pages are scene nodes
 * placed by showNode.
 */
#include "ui/frames/buildings/BuildEvolutionFrame.h"

#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameBinding.h"

#include <cmath>

namespace
{

namespace Text
{
constexpr unsigned kTip = 1301;
constexpr unsigned kTitle = 1302;
constexpr unsigned kHitPoints = 1001;
constexpr unsigned kDamage = 1007;
constexpr unsigned kCapacity = 20020;
} // namespace Text

// A building that turns into others without being one of the choices itself.
constexpr uint8_t kFunctionOnlyEvolves = 1;
constexpr float kRowNodeScale = 0.5f;

// The scene node of a building at a level, standing in the middle of the picture control as its only child.
void showNode(D_Control* picture, int id, int level, float scale)
{
    if (!picture)
        return;
    // Emptied before the node is fetched, so a building without a node leaves an empty picture and
    // not the one shown before.
    picture->removeAllChildren();
    picture->setVisible(true);
    INode* node = NodeManager::GetInstance()->GetNode(id, level);
    if (!node)
        return;
    node->PlayWithoutMap();
    node->Play(0);
    // The anchor has to count for the position: with (0.5, 0) the middle of the node's lower edge
    // lands on the point set below.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint({0.5f, 0});
    node->setScale(scale);
    const engine::Size size = picture->getContentSize();
    // Cut to whole numbers: a control 75 wide puts the node at x 37, not 37.5.
    node->setPosition(std::trunc(size.width / 2), std::trunc(size.height / 2));
    picture->addChild(node);
}

void addRow(D_ListBox* list, unsigned text, int value)
{
    D_Canvas* row = list ? list->Append(false) : nullptr;
    frame::setText(frame::find(row, "ItemTypeLabel"), GetTextInfo(text));
    setNumber(frame::find(row, "ItemValueLabel"), value);
}

} // namespace

BuildEvolutionFrame::BuildEvolutionFrame() : FormBase("buildingEvolution.xml")
{
    m_center = true;
    m_mutex = true;
}

BuildEvolutionFrame::~BuildEvolutionFrame()
{
    if (g_pBuildEvolutionFrame == this)
        g_pBuildEvolutionFrame = nullptr;
}

void BuildEvolutionFrame::Show(Building* building)
{
    // _initData works from m_pBuilding, so it is set before the base class shows the frame. Null
    // is allowed and leaves the list empty.
    m_pBuilding = building;
    FormBase::Show();
    m_pages.showMain();
}

void BuildEvolutionFrame::_initUI()
{
    FormBase::_initUI();
    FrameBinding binding(m_pFrame.get());
    m_pages.bind(binding);
    frame::onRelease(m_pages.back, this, &BuildEvolutionFrame::_backClick);
    const D_Control* top = binding.find<D_Canvas>("CanvsTop", m_pages.info);
    m_pContentLabel = binding.find<D_Label>("ContentLabel", top);
    m_pInfoList = binding.find<D_ListBox>("InfoListBox", top);
    m_pBuildingImg = binding.find("BuildingImg", top);
    m_pNameLabel = binding.find<D_Label>("LabelName", top);
    m_pLevelLabel = binding.find<D_Label>("LabelLvl", top);
    m_pItemList = binding.find<D_ListBox>("ItemsListBox", m_pages.main);
}

void BuildEvolutionFrame::_setText()
{
    BaseFrame::_setText();
    frame::setText(frame::find(m_pages.main, "CanvasTip.LabelTip"), GetTextInfo(Text::kTip));
    SetTitle(GetTextInfo(Text::kTitle));
}

void BuildEvolutionFrame::_initData()
{
    m_selectedId = -1;
    if (m_pItemList)
        m_pItemList->RemoveAll();
    m_choices.clear();
    const T_BuildInfo* info = m_pBuilding ? m_pBuilding->GetInfo() : nullptr;
    if (!info)
        return;

    const int ownId = m_pBuilding->GetBaseID();
    const bool ownIsChoice = info->subType != kFunctionOnlyEvolves;
    bool ownInserted = false;
    if (const T_BuildLvlInfo* level = m_pBuilding->GetLvlInfo())
    {
        for (const auto& [id, targetLevel] : level->changeTargets)
        {
            // The building's own entry goes in ahead of the first target with a higher id: own id
            // 12 with targets visited as 10, 15 is entered as 10, 12, 15. The flag keeps it from
            // being entered twice.
            if (!ownInserted && ownIsChoice && id > ownId)
            {
                m_choices.emplace(ownId, m_pBuilding->GetLvl());
                ownInserted = true;
            }
            m_choices.emplace(id, targetLevel);
        }
    }
    // Reached with the flag unset when no target has a higher id or there is no level record; the
    // building itself is then entered last.
    if (!ownInserted && ownIsChoice)
        m_choices.emplace(ownId, m_pBuilding->GetLvl());

    if (!m_pItemList)
        return;
    for (const auto& [id, level] : m_choices)
        _appendItem(m_pItemList->Append(false), id, level, id != ownId);
    // Fills the list up to kMinRows with rows whose item is hidden; a list that is already long
    // enough gets none.
    while (m_pItemList->Count() < kMinRows)
        frame::setVisible(frame::find(m_pItemList->Append(false), "CanvasItem"), false);
}

void BuildEvolutionFrame::_appendItem(D_Canvas* row, int id, int level, bool selectable)
{
    const T_BuildInfo* info = StaticDB::singleton()->GetBuildInfo(static_cast<unsigned short>(id));
    const T_BuildLvlInfo* record =
        StaticDB::singleton()->GetBuildLvlInfo(static_cast<unsigned short>(id), static_cast<unsigned char>(level));
    D_Control* item = frame::find(row, "CanvasItem");
    if (!info || !record || !item)
        return;
    item->setVisible(true);
    frame::setText(frame::find(item, "NameLabel"), GetTextInfo(info->nameText));
    frame::setText(frame::find(item, "LvlLabel"), "Lv " + std::to_string(level));
    showNode(frame::find(item, "BuildingImg"), id, level,
             NodeManager::GetInstance()->GetScaleBase() * kRowNodeScale * D_UI::Instance()->getScale());
    if (D_Control* infoButton = frame::find(item, "ImgInfo"))
    {
        infoButton->setTag(id);
        infoButton->AppendEvent(D_UI_EvtType::Release, this, &BuildEvolutionFrame::_infoClickEvt);
        infoButton->setVisible(true);
    }
    D_Control* price = frame::find(item, "ProduceCanvs");
    if (selectable)
    {
        item->setTag(id);
        item->AppendEvent(D_UI_EvtType::Release, this, &BuildEvolutionFrame::_okClickEvt);
        D_Control* amount = frame::find(price, "NumLabel");
        setNumber(amount, record->goldCost);
        // Only the colour depends on the money, and having exactly the price counts as enough. A
        // row that costs too much can still be touched.
        setPriceColour(amount, GetMainPlayer()->GetMoney() >= record->goldCost);
    }
    frame::setVisible(frame::find(item, "ImageUp"), selectable);
    frame::setVisible(price, selectable);
    // The building's own row is not selectable: it takes no touch, is greyed, and shows neither
    // price nor ImageUp.
    item->SetTouchEnable(selectable);
    frame::setGray(frame::find(item, "ImageBkg"), !selectable);
}

void BuildEvolutionFrame::_infoClickEvt(D_Control* control)
{
    m_selectedId = control->getTag();
    const auto choice = m_choices.find(m_selectedId);
    // An id that is not among the choices falls back to level 0.
    const int level = choice == m_choices.end() ? 0 : choice->second;
    m_pages.showInfo();
    if (m_pInfoList)
        m_pInfoList->RemoveAll();
    const auto id = static_cast<unsigned short>(m_selectedId);
    const T_BuildInfo* info = StaticDB::singleton()->GetBuildInfo(id);
    const T_BuildLvlInfo* record = StaticDB::singleton()->GetBuildLvlInfo(id, static_cast<unsigned char>(level));
    // The page is already open and its list emptied by now, so a missing record leaves the list
    // empty.
    if (!info || !record)
        return;
    showNode(m_pBuildingImg, m_selectedId, level, 1.0f);
    frame::setText(m_pNameLabel, GetTextInfo(info->nameText));
    frame::setText(m_pLevelLabel, "Lv" + std::to_string(level));
    // Hit points and damage get a row only above 0, while capacity is listed even when it is 0.
    if (record->hitPoints > 0)
        addRow(m_pInfoList, Text::kHitPoints, record->hitPoints);
    if (record->damage > 0)
        addRow(m_pInfoList, Text::kDamage, record->damage);
    addRow(m_pInfoList, Text::kCapacity, record->capacity);
    frame::setText(m_pContentLabel, GetTextInfo(info->descriptionText));
}

// _appendItem attaches this to selectable rows only, so a release on the building's own row does
// not lead here.
void BuildEvolutionFrame::_okClickEvt(D_Control* control)
{
    // Evolving sends nothing yet; the choice only closes the frame.
    FormBase::_closeClickEvt(control);
}
