/*
 * Carries out the simple steps on the city, the map, the music and the battle, then calls Next on
 * the tutorial manager. ShowArrow takes the longest path: findTarget turns "ui", "node" and
 * "index" into a parent node and a position, and the one shared arrow is moved there. Delay and
 * EnterRaid finish later, from a callback, and register for reloads so that a wait can be dropped.
 * Step objects are shared registry instances, so what they hold in members carries over from one
 * run to the next.
 */
#include "screens/tutorial/TutorialSimpleSteps.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "core/audio/AudioManager.h"
#include "data/TableReader.h"
#include "data/city/BuildConfigManager.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "player/worldmap/OrbitRecords.h"
#include "scene/BaseScene.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildMenuItem.h"
#include "scene/models/CBuildModel.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/TutFunc_CloseUI.h"
#include "screens/tutorial/TutorialArrow.h"
#include "screens/tutorial/TutorialOverlaySteps.h"
#include "screens/tutorial/TutorialRegistry.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "session/BattleType.h"
#include "session/raid/CBattleManager.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/dialog/SimpleUINode.h"
#include "ui/text/LabelBMFontPair.h"

#include <tinyxml.h>

#include <climits>

using engine::Node;
using engine::Point;

namespace
{
// Above every sibling.
constexpr int kArrowZOrder = INT_MAX;
constexpr float kDefaultCameraSeconds = 0.5f;
// The UI name of the battle interlude, and its button back to the city.
constexpr const char* kInterlude = "loading";
constexpr const char* kInterludeBack = "m_pBtnBack";

void advance()
{
    CTutorialManager::singleton()->Next();
}

// Where the arrow goes: into `parent`, at `position` of its space.
struct ArrowTarget
{
    // Null means that no target was found; ShowArrow then leaves the arrow detached and does not
    // advance.
    Node* parent = nullptr;
    Point position;
};

// The centre of `node`, in the space of `parent`.
Point centreIn(const Node& node, const Node& parent)
{
    // Goes through world space because the two nodes may sit in different branches of the scene,
    // with different transforms.
    return parent.convertToNodeSpace(node.convertToWorldSpace(node.getContentSize().centre()));
}

// Aims at the centre of `node`, or gives an empty target when either pointer is null. A node that
// is its own parent needs no conversion: one of 100 by 40 gives (50, 20) in its own space.
ArrowTarget targetOn(Node* node, Node* parent)
{
    if (!node || !parent)
        return {};
    return {parent, node == parent ? node->getContentSize().centre() : centreIn(*node, *parent)};
}

// Looks for a controller in the dialog registered as `ui`. No value, as opposed to an empty
// target, tells findTarget to go on with the built-in kinds; a dialog that lacks the controller
// gives the same result.
std::optional<ArrowTarget> dialogTarget(const char* ui, const char* name, int index)
{
    CUIDialogManager* dialog = CUIDialogManager::getUIByName(ui);
    Node* node = nullptr;
    Node* parent = nullptr;
    float x = 0;
    float y = 0;
    if (!dialog || !dialog->getController(node, parent, name, index, x, y) || !parent)
        return std::nullopt;
    return ArrowTarget{parent, {x, y}};
}

// The sign of `index` chooses the lookup. Zero or less is a negated building index: -12 asks for
// building 12 and 0 for building 0. A positive 12 instead finds the first building whose
// configuration id is 12. Buildings without a level configuration are passed over; null when
// nothing matches.
CCityController* buildingFor(const CCityBuildManager& city, int index)
{
    if (index <= 0)
        return city.getBuilding(-index);
    for (const auto& [buildingIndex, controller] : city.getAllBuild())
    {
        const BuildConfigLV* level = controller->getLevelConfig();
        if (level && level->building && level->building->id == index)
            return controller.get();
    }
    return nullptr;
}

// `name` chooses between a map cell ("area"), a building ("build") and an entry of the selected
// building's menu ("menu"). Any other name, or a missing link on the way to the node, gives an
// empty target.
ArrowTarget sceneTarget(const std::string& name, int index, const TableRow& step)
{
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (name == "area")
    {
        BaseScene* scene = SceneManager::GetInstance()->GetSpecifyScene(eSceneType::Current);
        NormalMap* map = scene ? scene->GetMapLayer() : nullptr;
        float x = 0;
        float y = 0;
        // The map cell needs both; a step without them points nowhere.
        if (!map || !step.read("x", x) || !step.read("y", y))
            return {};
        return {map->GetContainer(eMapContentLevel::Info), map->GetMapPositionByCell(0, x, y, /*lower*/ false)};
    }
    if (name == "build")
    {
        CCityController* building = city ? buildingFor(*city, index) : nullptr;
        CBuildModel* model = building ? building->getModel() : nullptr;
        Node* hit = model ? model->tryGetNode("hit") : nullptr;
        NormalMap* map = hit ? SceneManager::GetInstance()->GetSpecifyMap(city->getSceneType()) : nullptr;
        // The arrow goes into the map's Info container and not into the building's model, so the
        // centre of "hit" has to be converted to the container's space.
        Node* parent = map ? map->GetContainer(eMapContentLevel::Info) : nullptr;
        return parent ? ArrowTarget{parent, centreIn(*hit, *parent)} : ArrowTarget{};
    }
    if (name == "menu")
    {
        CCityController* selected = city ? city->getSelectedBuild() : nullptr;
        CBuildModel* model = selected ? selected->getModel() : nullptr;
        CBuildMenuBar* bar = model ? model->getMenuBar() : nullptr;
        // The sign is tested before the cast, since -1 would turn into a huge unsigned index.
        LabelBMFontPair* title = bar && index >= 0 ? bar->getTextLabel(static_cast<unsigned>(index)) : nullptr;
        Node* label = title ? title->label.get() : nullptr;
        // The label's parent carries the arrow, at the default position; the label's own place is
        // not used.
        return label && label->getParent() ? ArrowTarget{label->getParent(), {}} : ArrowTarget{};
    }
    return {};
}

// Searches the children of the selected building's menu bar node for the first SimpleUINode that
// has a member called `name`.
ArrowTarget confirmationTarget(const char* name)
{
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    CCityController* selected = city ? city->getSelectedBuild() : nullptr;
    CBuildModel* model = selected ? selected->getModel() : nullptr;
    if (!model)
        return {};
    for (Node* child : model->getMenuBarNode()->getChildren())
    {
        auto* buttons = dynamic_cast<SimpleUINode*>(child);
        // Given as both node and parent, the member itself carries the arrow, at its own centre.
        if (Node* member = buttons ? buttons->members().probe(name) : nullptr)
            return targetOn(member, member);
    }
    return {};
}

// Leaves `node` and `parent` null for an unknown name or a missing object, which targetOn turns
// into an empty target.
ArrowTarget worldMapTarget(const std::string& name, int index)
{
    Node* node = nullptr;
    Node* parent = nullptr;
    if (name == "area")
    {
        const OrbitArea* area = OrbitMapManager::singleton()->getArea(index);
        node = area ? area->layer.get() : nullptr;
        parent = node ? node->getParent() : nullptr;
    }
    else if (name == "venue")
    {
        const OrbitVenue* venue = OrbitMapManager::singleton()->getVenue(index);
        node = venue ? static_cast<Node*>(venue->cell.get()) : nullptr;
        Node* holder = node ? node->getParent() : nullptr;
        // A venue's arrow goes two levels above the cell, into the parent of the cell's holder,
        // while that of an area goes just one level up.
        parent = holder ? holder->getParent() : nullptr;
    }
    else if (name == "menu")
    {
        CBuildMenuBar* bar = OrbitMapUI::singleton()->getMenuBar();
        CBuildMenuItem* item = bar && index >= 0 ? bar->getMenuItem(static_cast<unsigned>(index)) : nullptr;
        // The item's root is both target and parent, so the arrow moves along with the menu item.
        node = parent = item ? item->getRoot() : nullptr;
    }
    return targetOn(node, parent);
}

ArrowTarget findTarget(const char* ui, const char* name, int index, const TableRow& step)
{
    // An open dialog that has the controller wins. "scene", "ensurebuild" and "orbit" are tried
    // after that, so they work as kinds as long as no dialog answers to the same name.
    if (const std::optional<ArrowTarget> inDialog = dialogTarget(ui, name, index))
        return *inDialog;
    const std::string_view kind = ui;
    if (kind == "scene")
        return sceneTarget(name, index, step);
    if (kind == "ensurebuild")
        return confirmationTarget(name);
    if (kind == "orbit")
        return worldMapTarget(name, index);
    return {};
}
} // namespace

void TutFunc_ShowArrow::execute(TiXmlElement* step)
{
    const char* ui = step->Attribute("ui");
    if (!ui)
    {
        LOG_SERIOUS("Tutorial-ShowArrow: lost attribute 'ui'");
        return;
    }
    const char* name = step->Attribute("node");
    if (!name)
    {
        LOG_SERIOUS("Tutorial-ShowArrow: lost attribute 'node'");
        return;
    }
    const TableRow row(step);
    const int index = row.integer("index");
    const float scale = row.single("scale", 1);

    // A layout in the step is loaded even when there is an arrow already; without one, the arrow
    // of an earlier step is used again.
    if (const char* layout = step->Attribute("ccbi"))
    {
        if (!TutorialArrow::load(layout))
        {
            LOG_SERIOUS("Tutorial-ShowArrow: fail to load ccbi '%s'", layout);
            return;
        }
    }
    else if (!TutorialArrow::node())
    {
        LOG_SERIOUS("Tutorial-ShowArrow: lost attribute 'ccbi'");
        return;
    }

    Node* arrow = TutorialArrow::node();
    // Without "dir" the rotation is left as it is, whereas a missing "scale" sets the size back to
    // 1.
    if (int degrees = 0; row.read("dir", degrees))
        arrow->setRotation(static_cast<float>(degrees));
    arrow->setScale(scale);
    // Taken off its old parent before the search, so that a target that is not found leaves no
    // arrow pointing at the previous place, and so that addChild gets a node without a parent.
    TutorialArrow::detach();

    const ArrowTarget target = findTarget(ui, name, index, row);
    if (!target.parent)
        return;
    arrow->setPosition(target.position);
    target.parent->addChild(arrow, kArrowZOrder);
    TutorialArrow::restartAnimation();
    advance();
}

void TutFunc_HideArrow::execute(TiXmlElement* /*step*/)
{
    TutorialArrow::detach();
    advance();
}

void TutFunc_MoveMapCamera::execute(TiXmlElement* step)
{
    const TableRow row(step);
    float x = 0;
    float y = 0;
    if (!row.read("x", x))
    {
        LOG_SERIOUS("Tutorial-MoveMapCamera: lost attribute 'x'");
        return;
    }
    if (!row.read("y", y))
    {
        LOG_SERIOUS("Tutorial-MoveMapCamera: lost attribute 'y'");
        return;
    }
    const float seconds = row.single("time", kDefaultCameraSeconds);
    BaseScene* scene = SceneManager::GetInstance()->GetCurScene();
    // Without a scene or a map there is nothing to move, and the tutorial still advances.
    if (NormalMap* map = scene ? scene->GetMapLayer() : nullptr)
    {
        const Point point = map->GetMapPositionByCell(0, x, y, /*lower*/ false);
        // The casts drop the fraction: a cell at 120.7 moves the camera to 120.
        map->CameraMoveTo(static_cast<int>(point.x), static_cast<int>(point.y), seconds);
    }
    advance();
}

void TutFunc_BGM::execute(TiXmlElement* step)
{
    int id = 0;
    if (!TableRow(step).read("id", id))
    {
        LOG_SERIOUS("Tutorial-BGM: lost attribute 'id'");
        return;
    }
    GameLogic::singleton()->stopBGM();
    // The cast keeps the low 16 bits, so ids have to lie between 0 and 65535.
    if (id != 0)
        AudioManager::singleton()->PlayBackground(static_cast<std::uint16_t>(id), /*loop*/ true);
    else
        AudioManager::singleton()->StopBackground();
    advance();
}

void TutFunc_ShowBuildNotice::execute(TiXmlElement* step)
{
    int visible = 0;
    if (!TableRow(step).read("visible", visible))
    {
        LOG_SERIOUS("Tutorial-ShowBuildNotice: lost attribute 'visible'");
        return;
    }
    // Without a city the notices are skipped, and the step advances all the same.
    if (CCityBuildManager* city = GetMainPlayer()->GetBuildManager())
        city->showAllBuildNotice(visible != 0);
    advance();
}

void TutFunc_Delay::execute(TiXmlElement* step)
{
    float seconds = 0;
    if (!TableRow(step).read("time", seconds))
    {
        LOG_SERIOUS("Tutorial-Delay: lost attribute 'time'");
        return;
    }
    // Lets OnGameReloaded drop the pending call when the game reloads during the wait.
    GameReloadManager::sharedManager()->Register(this);
    // Truncated in float: 4.35 s waits 4350 ms, where double arithmetic would make it 4349.
    m_pending = DelayCaller::callOnce(std::function<void()>(advance), static_cast<int>(seconds * 1000));
}

// Posts the clean-up, so that the reload manager does not lose a listener while it is calling that
// listener. The captured `this` stays valid, because registry instances live until the process
// ends.
void TutFunc_Delay::OnGameReloaded()
{
    CContinualRunner::PostUserEvent(
        [this] {
            GameReloadManager::sharedManager()->Unregister(this);
            // Giving up the handle cancels a call that is still pending, so a delay begun before
            // the reload does not advance the tutorial after it.
            m_pending = nullptr;
        },
        eEventPriority_Normal);
}

void TutFunc_EnterRaid::execute(TiXmlElement* step)
{
    int target = 0;
    if (!TableRow(step).read("id", target))
    {
        LOG_SERIOUS("Tutorial-EnterRaid: lost id");
        return;
    }
    // This only asks for the battle. The step advances later, in onBattle, when the Started event
    // arrives.
    CBattleManager::singleton()->requestBattle(BATTLE_TYPE::TutorialRaid, target, /*extra*/ 0);
    CBattleManager::singleton()->RegListener(this);
    GameReloadManager::sharedManager()->Register(this);
}

// Reacts to two events: Entered, when the interlude can be adjusted, and Started, which ends the
// wait. Others are ignored.
void TutFunc_EnterRaid::onBattle(eBATTLE_EVENT event, ToyParam* /*param*/)
{
    if (event == eBATTLE_EVENT::Entered)
    {
        CUIDialogManager* interlude = CUIDialogManager::getUIByName(kInterlude);
        Node* node = nullptr;
        Node* parent = nullptr;
        float x = 0;
        float y = 0;
        // Hides the node that holds the back button, so that the interlude offers no way back to
        // the city while the battle is set up.
        if (interlude && interlude->getController(node, parent, kInterludeBack, 0, x, y) && parent)
            parent->setVisible(false);
    }
    else if (event == eBATTLE_EVENT::Started)
    {
        advance();
        // Shares the clean-up with the reload: in both cases the wait is over and the listeners
        // have to go.
        OnGameReloaded();
    }
}

void TutFunc_EnterRaid::OnGameReloaded()
{
    // Posted because onBattle gets here from inside the battle manager's call to its listener;
    // removing the listener there would change the list in use.
    CContinualRunner::PostUserEvent(
        [this] {
            GameReloadManager::sharedManager()->Unregister(this);
            CBattleManager::singleton()->UnRegListener(this);
        },
        eEventPriority_Normal);
}

// The strings are what the script writes in "func", so renaming one breaks the scripts that use
// it. A step class that is entered nowhere cannot be found by tutorialFunctionOf.
void registerTutorialBasicSteps()
{
    registerTutorialFunction<TutFunc_EnterRaid>("EnterRaid");
    registerTutorialFunction<TutFunc_ShowArrow>("ShowArrow");
    registerTutorialFunction<TutFunc_HideArrow>("HideArrow");
    registerTutorialFunction<TutFunc_MoveMapCamera>("MoveMapCamera");
    registerTutorialFunction<TutFunc_BGM>("BGM");
    registerTutorialFunction<TutFunc_CloseUI>("CloseUI");
    registerTutorialFunction<TutFunc_Delay>("Delay");
    registerTutorialFunction<TutFunc_ShowBuildNotice>("ShowBuildNotice");
    registerTutorialFunction<TutFunc_LoadCCBI>("LoadCCBI");
    registerTutorialFunction<TutFunc_PlayCCBI>("PlayCCBI");
    registerTutorialFunction<TutFunc_CloseCCBI>("CloseCCBI");
    registerTutorialFunction<TutFunc_SetCCBIText>("SetCCBIText");
}
