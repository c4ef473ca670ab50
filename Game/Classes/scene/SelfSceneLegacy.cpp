// The older city view's half of the home scene: what it shows on and over the nodes of buildings of the older building
// list. That list stays empty in the game, so none of this runs there.

#include "Engine/actions/Actions.h"
#include "core/Helpers.h"
#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "legacy/WallNode.h"
#include "net/CoreRequests.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/EffectPlayer.h"
#include "scene/SelfScene.h"
#include "scene/map/EllipseBase.h"
#include "scene/nodes/GameAIManager.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/D_Progress.h"

#include <cmath>
#include <cstdlib>

namespace act = engine::act;

namespace
{

// The tips that a building node carries.
constexpr int kProgressTipTag = 10001;
constexpr int kCollectTipTag = 10002;
constexpr int kSpaceTipTag = 10004;

constexpr int kMoveDustNode = 1084;
constexpr int kUpgradeDustNode = 20157;
// Soldier nodes are numbered apart from the soldiers' own ids.
constexpr int kSoldierNodeOffset = 5000;

constexpr float kEllipseStartScale = 0.9f;
constexpr float kEllipseSwellSeconds = 0.06f;

constexpr engine::Size kBuildFormSize{492, 204};
constexpr engine::Size kBuildFormButtonSize{186, 204};
// The confirm button ends flush with the form's right edge: 306 + 186 = 492.
constexpr float kBuildFormOkX = 306;
constexpr int kBuildFormCancelTag = 1;
// _onBuildFormClick serves both buttons and tells them apart by these tags alone.
constexpr int kBuildFormOkTag = 2;

constexpr engine::Size kProgressSize{166, 22};
// The health bar of a hero under its node.
constexpr int kHpHolderTag = 200;
// The bar and the time label are children of the holder, so these two tags are looked up on the
// holder and not on the building or hero node.
constexpr int kHpBarTag = 250;
constexpr int kHpTimeTag = 251;
constexpr float kLabelHeight = 24;
constexpr engine::Size kCollectBubbleSize{72, 80};
constexpr engine::Size kCollectIconSize{44, 44};
constexpr float kBubbleSwingDegrees = 8;
constexpr float kBubbleSwingSeconds = 0.6f;

// A subtype has meaning only together with its kind: 3 is a barracks under kProduction, but one of
// the hero sites under kHeroBound. The callers therefore test the kind first.
constexpr uint8_t kBarracksSubType = 3;
constexpr uint8_t kHeroSiteSubTypes[] = {2, 3, 5};

bool isResourceProducer(const T_BuildInfo* info)
{
    // Null info gives false, so a caller that got true may go on to use the info without a test of
    // its own.
    return info && info->kind == T_BuildInfo::kProduction &&
           (info->subType == E_Building_GoldMine || info->subType == E_Building_ElixirPump);
}

bool isGold(const T_BuildInfo* info)
{
    // The info must not be null here; SetBuildingGainres has already passed it through
    // isResourceProducer.
    return info->subType == E_Building_GoldStore || info->subType == E_Building_GoldMine;
}

D_Image* makeImage(engine::Size size, const char* file)
{
    auto* image = engine::make<D_Image>(size.width, size.height);
    image->SetImage(D_CtrlImgType::File, file);
    return image;
}

void removeTip(INode* node, int tag)
{
    // A node without such a tip is left as it is, so callers may remove a tip without knowing
    // whether it was ever shown.
    if (engine::Node* tip = node->getChildByTag(tag))
        node->RemoveTip(tip);
}

// A tip that the node carries under that tag, made by `make` the first time.
template <class Make>
engine::Node* ensureTip(INode* node, int tag, Make make)
{
    // A tip that exists is returned unchanged, with whatever it last showed. Callers must
    // therefore set the changing values after this call and not inside `make`.
    if (engine::Node* tip = node->getChildByTag(tag))
        return tip;
    engine::Node* tip = make();
    // The tag is what later calls find the tip by. Without it, each call would add another tip to
    // the node.
    tip->setTag(tag);
    node->AddTip(tip);
    return tip;
}

// Whatever stands on the map's levels, nodes of composites left out.
template <class Visit>
void forEachMapNode(NormalMap* map, Visit visit)
{
    if (!map)
        return;
    for (int level = 0; level < kMapContentLevels; ++level)
    {
        engine::Node* container = map->GetContainer(static_cast<eMapContentLevel>(level));
        if (!container)
            continue;
        // A copy, as a visit may change the level's children.
        const auto children = container->getChildren();
        for (engine::Node* child : children)
        {
            // Children of a level that are not INodes are passed over.
            if (auto* node = dynamic_cast<INode*>(child))
                visit(node);
        }
    }
}

void playDust(NormalMap* map, INode* at, int dustNode, float rotation)
{
    // Both the dust node and the effect level are needed. Without a map, or with either of them
    // missing, no dust is shown and the caller is not told.
    INode* dust = NodeManager::GetInstance()->GetNode(dustNode, 1);
    engine::Node* effects = map ? map->GetContainer(eMapContentLevel::Effect) : nullptr;
    if (!dust || !effects)
        return;
    dust->setPosition(at->getPosition());
    dust->setRotation(rotation);
    EffectPlayer::PlayOnce(*dust, *effects);
}

} // namespace

void SelfScene::CreateBuilding(Building* building)
{
    if (building)
        RequestCreateBuilding(building->GetBaseID(), building->GetX(), building->GetY(), 0);
}

void SelfScene::SetMovingWall(WallNode* row)
{
    m_movingWall = row;
}

std::vector<Building*> SelfScene::GetWallArray()
{
    std::vector<Building*> walls;
    // The row is held weakly, so it can be gone by now; the result is then empty.
    WallNode* row = m_movingWall;
    if (!row)
        return walls;
    for (INode* piece : row->GetWallList())
    {
        // Pieces without data, or whose id matches no building of the player, are left out. The
        // result can thus be shorter than the row, and its indexes need not match those of the
        // wall list.
        Building* wall = piece->GetData() ? GetMainPlayer()->GetBuilding(piece->GetData()->value) : nullptr;
        if (wall)
            walls.push_back(wall);
    }
    return walls;
}

void SelfScene::RotateSelected()
{
    WallNode* row = m_movingWall;
    if (!row || !m_map)
        return;
    // The turn has to come first, as the next line passes on the cell that the row's placement
    // holds after it.
    row->Rotate();
    m_map->ReplaceNode(row, row->placement.cellX, row->placement.cellY);
}

void SelfScene::ReplaceBuilding(Building* building, INode* node)
{
    if (building && node)
        NodeManager::GetInstance()->UpdateNodeLevel(node, building->GetLvl());
}

void SelfScene::InitBuildForm()
{
    // The form is built once and then kept by m_buildForm. Taking it off a node does not destroy
    // it, so it can be shown again on another one.
    if (m_buildForm)
        return;
    m_buildForm = engine::make<D_Canvas>(kBuildFormSize.width, kBuildFormSize.height);
    struct Button
    {
        const char* name;
        const char* file;
        float x;
        int tag;
    };
    for (const Button& button : {Button{"btn_cancel", "ui/res/building_cancle.png", 0, kBuildFormCancelTag},
                                 Button{"btn_ok", "ui/res/building_ok.png", kBuildFormOkX, kBuildFormOkTag}})
    {
        D_Image* image = makeImage(kBuildFormButtonSize, button.file);
        image->setPosition(button.x, 0);
        image->setTag(button.tag);
        image->SetTouchEnable(true);
        // Both buttons report to the same handler on release, and the handler reads the button's
        // tag.
        image->AppendEvent(D_UI_EvtType::Release, this, &SelfScene::_onBuildFormClick);
        // The names matter as well: OnTestAddNodeChanged finds the confirm button as "btn_ok".
        m_buildForm->Append(image, button.name);
    }
}

void SelfScene::_onBuildFormClick(D_Control* button)
{
    // The form hangs on the node being placed, so its parent tells which building is meant. The
    // parent must be read before the form is taken off, because afterwards the link is gone.
    INode* node = m_buildForm ? dynamic_cast<INode*>(m_buildForm->getParent()) : nullptr;
    if (m_buildForm)
        m_buildForm->removeFromParent();
    if (!node)
        return;
    Building* building = node->GetData() ? GetMainPlayer()->GetBuilding(node->GetData()->value) : nullptr;
    // Either button ends the placing, so the reach under the node goes in both cases. Only the
    // confirm button sends the request, and CreateBuilding ignores a null building.
    SetEllipseBase(node, nullptr);
    if (button->getTag() == kBuildFormOkTag)
        CreateBuilding(building);
}

void SelfScene::OnTestAddNodeChanged(INode* /*node*/, bool allowed)
{
    // Until InitBuildForm has run there is no button to grey, and the call does nothing.
    if (auto* ok = m_buildForm ? dynamic_cast<D_Image*>(m_buildForm->GetControl("btn_ok")) : nullptr)
        ok->SetGray(!allowed);
}

void SelfScene::CreateHpProgress(INode* node, int width)
{
    // A node carries at most one health bar. A second call keeps the first bar, even if it asks
    // for another width.
    if (!node || node->getChildByTag(kHpHolderTag))
        return;
    // The given width counts only above 166: a width of 100 gives a bar of 166, and 240 stays 240.
    // The holder is 22 + 24 = 46 high, for the bar and the label.
    const float barWidth = std::max(static_cast<float>(width), kProgressSize.width);
    auto* holder = engine::make<D_Canvas>(barWidth, kProgressSize.height + kLabelHeight);
    auto* bar = engine::make<D_ProgressEx>(barWidth, kProgressSize.height);
    bar->SetProBackground(D_CtrlImgType::File, "ui/res/pro3/pro_hero_bkg.png");
    bar->SetContentImage(D_CtrlImgType::File, "ui/res/pro3/pro_hero.png");
    bar->setTag(kHpBarTag);
    holder->Append(bar, "Progress");
    auto* label = engine::make<D_Label>(barWidth, kLabelHeight);
    label->setPosition(0, kProgressSize.height);
    label->SetBmpFont("font_1.fnt");
    label->setTag(kHpTimeTag);
    holder->Append(label, "TimeLabel");
    holder->setTag(kHpHolderTag);
    node->AddTip(holder);
}

void SelfScene::ModifyHpProgress(INode* node, int value, int maximum, const char* time)
{
    // CreateHpProgress must have run for this node; without its holder the values are dropped.
    engine::Node* holder = node ? node->getChildByTag(kHpHolderTag) : nullptr;
    if (!holder)
        return;
    if (auto* bar = dynamic_cast<D_ProgressEx*>(holder->getChildByTag(kHpBarTag)))
    {
        bar->SetMaximum(maximum);
        bar->SetContentValue(value);
    }
    // A null time leaves the label's last text standing while the bar still changes.
    if (auto* label = dynamic_cast<D_Label*>(holder->getChildByTag(kHpTimeTag)); label && time)
        label->SetText(time);
}

void SelfScene::RemoveHpProgress(INode* node)
{
    if (node)
        removeTip(node, kHpHolderTag);
}

void SelfScene::SetEllipseBase(INode* node, Building* building)
{
    if (!m_map)
        return;
    EllipseBase* ellipse = building ? EllipseBase::GetEllipseBase(building) : nullptr;
    // A null ellipse is passed on deliberately, since that is how the reach is taken away. It
    // comes from a null building, or from GetEllipseBase finding none.
    m_map->SetAdditionalBase(node, ellipse);
    if (!ellipse)
        return;
    // The ellipse starts at 0.9 of its size and grows to full size in 0.06 seconds. Setting the
    // scale each time makes the swell start anew even if the ellipse was at full size before.
    ellipse->setScale(kEllipseStartScale);
    ellipse->runAction(act::scaleTo(kEllipseSwellSeconds, 1.0f));
}

void SelfScene::RefreshSelectedStatus(Building* building)
{
    INode* node = GetBuildingNode(building);
    if (!node)
        return;
    // The selection is dropped and set again, so that everything tied to selecting the node is
    // done afresh for the building's present state.
    SetSelectedStatus(nullptr, false);
    SetSelectedStatus(node, true);
    SetEllipseBase(node, building);
}

void SelfScene::PlayMoveEndAction(INode* node)
{
    if (!node)
        return;
    // One puff for every two cells of the footprint's side.
    const int puffs = std::max(1, node->GetNodeInfo() ? node->GetNodeInfo()->width / 2 : 1);
    // A width of 5 gives 5 / 2 = 2 puffs; a width of 1 gives 0, which is raised to 1, as is a node
    // without info. The puffs share one position, so each gets a random turn of 0 to 359 whole
    // degrees to look different.
    for (int puff = 0; puff < puffs; ++puff)
        playDust(m_map, node, kMoveDustNode, static_cast<float>(lrand48() % 360));
}

void SelfScene::PlayUpdateAction(INode* node)
{
    if (node)
        playDust(m_map, node, kUpgradeDustNode, 0);
}

void SelfScene::UpdateSoldierLevel(int id, int level)
{
    forEachMapNode(m_map, [id, level](INode* node) {
        // With the offset, soldier id 3 is looked for as node id 5003. Nodes without info are
        // skipped.
        if (node->GetNodeInfo() && node->GetNodeInfo()->id == id + kSoldierNodeOffset)
            NodeManager::GetInstance()->UpdateNodeLevel(node, level);
    });
}

void SelfScene::UpdateBuildingProgress(Building* building)
{
    INode* node = GetBuildingNode(building);
    if (!node || GameLogic::singleton()->GetState() != E_Game_State::OwnCity)
        return;
    const float left = building->GetTimeLeft();
    const int total = building->GetTotalTime();
    // This is also how the bar goes away at the end of a build: the first call with no time left
    // removes it. Past this point both values are above zero.
    if (left <= 0 || total <= 0)
        return removeTip(node, kProgressTipTag);

    engine::Node* tip = ensureTip(node, kProgressTipTag, [] {
        auto* holder = engine::make<D_Canvas>(kProgressSize.width, kProgressSize.height + kLabelHeight);
        auto* bar = engine::make<D_ProgressEx>(kProgressSize.width, kProgressSize.height);
        bar->SetProBackground(D_CtrlImgType::File, "ui/res/pro3/pro_hero_bkg.png");
        bar->SetContentImage(D_CtrlImgType::File, "ui/res/pro3/pro_building.png");
        holder->Append(bar, "Progress");
        auto* label = engine::make<D_Label>(kProgressSize.width, kLabelHeight);
        label->setPosition(0, kProgressSize.height);
        label->SetBmpFont("font_1.fnt");
        holder->Append(label, "TimeLabel");
        return holder;
    });
    // The cast relies on this tag being given only to the canvas made just above.
    auto* holder = static_cast<D_Canvas*>(tip);
    if (auto* bar = dynamic_cast<D_ProgressEx*>(holder->GetControl("Progress")))
    {
        bar->SetMaximum(total);
        // The time left is rounded up here and in the label, so the two agree. With 60 seconds in
        // total and 12.3 left, the bar stands at 60 - 13 = 47 and the label shows 13 seconds. The
        // bar cannot reach its end while time remains.
        bar->SetContentValue(total - static_cast<int>(std::ceil(left)));
    }
    if (auto* label = dynamic_cast<D_Label*>(holder->GetControl("TimeLabel")))
    {
        const std::string time = FormateTime(static_cast<unsigned>(std::ceil(left)), E_FormateTime_Second);
        label->SetText(time.empty() ? "0s" : time.c_str());
    }
}

void SelfScene::SetBuildingGainres(Building* building)
{
    INode* node = GetBuildingNode(building);
    if (!node || !isResourceProducer(building->GetInfo()))
        return;
    // Called again after collecting, this takes the bubble away once nothing is left to collect.
    if (!building->IsCollectable())
        return removeTip(node, kCollectTipTag);
    // A bubble that is already there stays, so repeated calls do not restart its swing or stack up
    // bubbles.
    if (node->getChildByTag(kCollectTipTag))
        return;

    D_Image* bubble = makeImage(kCollectBubbleSize, "ui/res/collect_bkg.png");
    // Only gold mines and elixir pumps get this far, so whatever is not gold is elixir.
    const char* icon = isGold(building->GetInfo()) ? "ui/res/money.png" : "ui/res/crystal.png";
    D_Image* resource = makeImage(kCollectIconSize, icon);
    // The icon is centred in the bubble: (72 - 44) / 2 = 14 across and (80 - 44) / 2 = 18 up.
    resource->setPosition((kCollectBubbleSize.width - kCollectIconSize.width) / 2,
                          (kCollectBubbleSize.height - kCollectIconSize.height) / 2);
    bubble->addChild(resource);
    // _onImgCollectClick turns this name back into the id: building 42 is stored as "42". Renaming
    // the bubble would cut it off from its building.
    bubble->SetName(std::to_string(building->GetID()));
    bubble->SetTouchEnable(true);
    bubble->AppendEvent(D_UI_EvtType::Release, this, &SelfScene::_onImgCollectClick);
    // One full swing takes two turns of 0.6 seconds, to 8 degrees on one side and then to 8 on the
    // other.
    bubble->runAction(act::repeatForever(act::sequence({act::rotateTo(kBubbleSwingSeconds, kBubbleSwingDegrees),
                                                        act::rotateTo(kBubbleSwingSeconds, -kBubbleSwingDegrees)})));
    bubble->setTag(kCollectTipTag);
    node->AddTip(bubble);
}

void SelfScene::_onImgCollectClick(D_Control* bubble)
{
    // The bubble's tag marks it as a tip, so it carries the building's id as its name.
    if (Building* building = GetMainPlayer()->GetBuilding(std::atoi(bubble->GetName().c_str())))
        GetMainPlayer()->GainresBuilding(building, true);
}

void SelfScene::UpdateBarrackSpace(Building* building)
{
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    if (!info || info->kind != T_BuildInfo::kProduction || info->subType != kBarracksSubType)
        return;
    // Without level info the capacity counts as 0, which _showSpace writes as it is but does not
    // treat as full.
    _showSpace(building, static_cast<int>(building->GetStore()),
               building->GetLvlInfo() ? building->GetLvlInfo()->capacity : 0);
}

void SelfScene::UpdateHeroSiteSpace(Building* building)
{
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    if (!info || info->kind != T_BuildInfo::kHeroBound ||
        std::find(std::begin(kHeroSiteSubTypes), std::end(kHeroSiteSubTypes), info->subType) ==
            std::end(kHeroSiteSubTypes))
        return;
    _showSpace(building, static_cast<int>(building->GetStore()),
               building->GetLvlInfo() ? building->GetLvlInfo()->capacity : 0);
}

void SelfScene::_showSpace(Building* building, int used, int capacity)
{
    INode* node = GetBuildingNode(building);
    if (!node)
        return;
    engine::Node* tip = ensureTip(node, kSpaceTipTag, [] {
        auto* holder = engine::make<D_Canvas>(kProgressSize.width, kLabelHeight * 2);
        auto* label = engine::make<D_Label>(kProgressSize.width, kLabelHeight);
        label->SetBmpFont("font_1.fnt");
        holder->Append(label, "SpaceLabel");
        D_Image* full = makeImage({kProgressSize.width, kLabelHeight}, "ui/res/tip_full.png");
        // The label fills the lower 24 of the 48 units and the "full" picture starts at 24, so
        // they do not overlap.
        full->setPosition(0, kLabelHeight);
        holder->Append(full, "FullImage");
        return holder;
    });
    auto* holder = static_cast<D_Canvas*>(tip);
    if (auto* label = dynamic_cast<D_Label*>(holder->GetControl("SpaceLabel")))
        label->SetText((std::to_string(used) + "/" + std::to_string(capacity)).c_str());
    // The picture shows at 20/20 and also at 21/20, but not at 0/0, where there is no room to
    // fill.
    if (D_Control* full = holder->GetControl("FullImage"))
        full->setVisible(capacity > 0 && used >= capacity);
}

void SelfScene::_pickUpBuilding(INode* node)
{
    Player* player = GetMainPlayer();
    // The node must carry building data; MapTouched checks that before it calls.
    Building* building = player->GetBuilding(node->GetData()->value);
    if (!building)
        return;
    // Collecting comes before the test for moving, so touching a building that may not be moved
    // still collects from it.
    player->GainresBuilding(building, false);
    if (!player->CheckBuildMove(building))
        return;
    m_isMoving = true;
    // The move begins before the ellipse is added below, and a building that fails CheckBuildMove
    // gets neither.
    m_map->MoveNodeBegin(node);
    if (building->GetInfo()->kind == T_BuildInfo::kProduction)
        GameAIManager::Instance()->barrackTouched(building);
    SetEllipseBase(node, building);
}
