// The raid or PvE battle that is under way, and what the stand-in has heard of it.

#include "Desktop/Host.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/nodes/Node.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "scene/models/CModel.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/CBattleUI.h"
#include "standin/StandIn.h"
#include "ui/widgets/CUILayerColor.h"

#include <algorithm>

namespace desktop
{
namespace
{
// In the order of eBATTLE_TYPE.
constexpr const char* kStateNames[] = {"idle", "entered", "scouting", "fighting", "ended"};

CToyManager& world()
{
    return *CToyManager::singleton();
}

template <class Predicate>
int countToys(const ToyList& toys, Predicate predicate)
{
    return static_cast<int>(std::ranges::count_if(toys, predicate));
}

int destroyedWalls()
{
    const ToyList* walls = world().getToysByClass(CAMP_TYPE::Defender, TOY_CLASS_TYPE::Wall);
    return walls ? countToys(*walls, &CToy::isDead) : 0;
}

int spellsCoolingDown()
{
    const auto coolsDown = [](const CLIENT_STRATEGY_DATA& spell) { return spell.castTime != 0; };
    return static_cast<int>(std::ranges::count_if(CBattleManager::singleton()->getStragyInfo(), coolsDown));
}

const std::map<std::string, int (*)()> kFigures = {
    {"time", [] { return world().getBattleTime(); }},
    {"percent", [] { return world().getDestroyPercent(); }},
    {"stars", [] { return world().getRaidCalculate().getStars(); }},
    {"gold", [] { return world().getLostTotal(E_RESOURCE_TYPE::Gold); }},
    {"elixir", [] { return world().getLostTotal(E_RESOURCE_TYPE::Elixir); }},
    {"attackers", [] { return countToys(world().getToyList(CAMP_TYPE::Attacker), &CToy::isLiving); }},
    {"breaches", destroyedWalls},
    {"rage", [] { return world().getRageSkillManager().getRage(); }},
    {"cooling", spellsCoolingDown},
    {"card", [] { return CBattleUI::singleton()->getCurSel(); }},
};

Finding figureIs(Script&, Arguments& arguments)
{
    const std::string name = arguments.word("a figure of the battle");
    const auto figure = kFigures.find(name);
    if (figure == kFigures.end())
        throw ScriptFailure("a battle has no figure " + name);
    const bool above = arguments.take("above");
    const bool below = !above && arguments.take("below");
    const long long wanted = arguments.integer("a number");

    const int value = figure->second();
    return {above ? value > wanted : below ? value < wanted : value == wanted, name + " is " + std::to_string(value)};
}

Finding stateIs(Script&, Arguments& arguments)
{
    const std::string state = kStateNames[static_cast<int>(CBattleManager::singleton()->getCurBattleState())];
    return {state == arguments.word("a state of the raid"), "the raid is " + state};
}

// What of the model is drawn, in screen points: empty for a hidden one.
engine::Rect drawnBox(const CToy& toy)
{
    const auto* model = dynamic_cast<const CModel*>(toy.getModel());
    const auto isDrawn = [](engine::Node& node) { return node.getContentSize().width > 0; };
    engine::Rect box;
    for (const engine::Node* node : visibleNodes(model ? model->getRootNode() : nullptr, isDrawn))
        box = box.size.width > 0 ? box.united(node->worldBoundingBox()) : node->worldBoundingBox();
    return box;
}

// Every building of the town under attack shows whole, as the camera leaves it.
Finding townIsOnScreen(Script&, Arguments&)
{
    const engine::Rect screen({}, engine::Director::shared().getWinSize());
    for (const CToy* toy : world().getToyList(CAMP_TYPE::Defender))
    {
        const engine::Rect box = drawnBox(*toy);
        const bool whole = screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()});
        if (toy->isBuilding() && box.size.width > 0 && !whole)
            return {false, std::string("the ") + toy->getModelFile() + " on cell " + std::to_string(toy->getPos().x) +
                               ' ' + std::to_string(toy->getPos().y) + " runs off the screen"};
    }
    const bool hasTown = !world().getToyList(CAMP_TYPE::Defender).empty();
    return {hasTown, hasTown ? "every building of the town shows whole" : "the battle has no town"};
}

// The model roots of the town's buildings that are drawn.
Nodes drawnBuildings()
{
    Nodes roots;
    for (const CToy* toy : world().getToyList(CAMP_TYPE::Defender))
    {
        const auto* model = dynamic_cast<const CModel*>(toy->getModel());
        engine::Node* root = model ? model->getRootNode() : nullptr;
        if (toy->isBuilding() && root && root->isVisible() && drawnBox(*toy).size.width > 0)
            roots.push_back(root);
    }
    return roots;
}

// The layers that shade what lies behind a dialog, which sit beneath all else in it.
Nodes shades(engine::Node& dialog)
{
    Nodes found;
    for (engine::Node* child : dialog.getChildren())
    {
        if (child->getZOrder() < 0 && child->isVisible() && dynamic_cast<CUILayerColor*>(child))
            found.push_back(child);
    }
    return found;
}

// Hiding the dialog changes no pixel that hiding the town's buildings changes within the box of one of them: outside
// them such a change is the ground drawn a shade apart, not a building. The dialog's shade, which dims the town but
// leaves it in sight, does not count. A failure names the building in whose box most of the covered pixels lie.
Finding isTownUncoveredBy(Script& script, const std::string& name)
{
    engine::Node* dialog = dialogRoot(name);
    if (!dialog || !dialog->isVisible())
        return {false, "no dialog " + name + " is shown"};

    const Nodes buildings = drawnBuildings();
    const Nodes shading = shades(*dialog);
    for (engine::Node* shade : shading)
        shade->setVisible(false);
    const engine::Image shown = script.host().drawPicture();
    for (engine::Node* shade : shading)
        shade->setVisible(true);
    dialog->setVisible(false);
    const engine::Image bare = script.host().drawPicture();
    for (engine::Node* root : buildings)
        root->setVisible(false);
    const engine::Image empty = script.host().drawPicture();
    for (engine::Node* root : buildings)
        root->setVisible(true);
    dialog->setVisible(true);

    std::vector<std::pair<const CToy*, engine::Rect>> boxes;
    for (const CToy* toy : world().getToyList(CAMP_TYPE::Defender))
    {
        if (toy->isBuilding())
            boxes.emplace_back(toy, drawnBox(*toy));
    }
    // Pictures are top row first; design points have y up.
    const float pointsPerPixel = engine::Director::shared().getWinSize().width / static_cast<float>(shown.width());
    int coveredPixels = 0;
    std::map<const CToy*, int> coveredByToy;
    for (int y = 0; y < shown.height(); ++y)
    {
        for (int x = 0; x < shown.width(); ++x)
        {
            if (bare.at(x, y) == empty.at(x, y) || shown.at(x, y) == bare.at(x, y))
                continue;
            const engine::Point point((x + 0.5f) * pointsPerPixel, (shown.height() - y - 0.5f) * pointsPerPixel);
            bool isOfBuilding = false;
            for (const auto& [toy, box] : boxes)
            {
                if (box.contains(point))
                {
                    ++coveredByToy[toy];
                    isOfBuilding = true;
                }
            }
            coveredPixels += isOfBuilding ? 1 : 0;
        }
    }
    if (coveredPixels == 0)
        return {true, name + " lies over no building of the town"};
    const std::string seen = name + " lies over " + std::to_string(coveredPixels) + " pixels of the town";
    const CToy& toy = *std::ranges::max_element(coveredByToy, {}, &decltype(coveredByToy)::value_type::second)->first;
    return {false, seen + ", most of them of the " + toy.getModelFile() + " on cell " + std::to_string(toy.getPos().x) +
                       ' ' + std::to_string(toy.getPos().y)};
}

// Every building of the town under attack shows whole, and the dialog lies over none of them.
Finding isTownClearOf(Script& script, Arguments& arguments)
{
    const std::string name = arguments.word("a dialog");
    if (Finding whole = townIsOnScreen(script, arguments); !whole.holds)
        return whole;
    return isTownUncoveredBy(script, name);
}

// The actions of one log are all of a kind, so the first tells.
Finding wasLogged(Script& script, Arguments& arguments)
{
    constexpr int kAnyCount = -1;
    const int wanted = arguments.takeClosing("times", kAnyCount);
    const std::string action = std::to_string(arguments.count("the number of an action"));
    const int count = script.standIn().countReceived({"2661", "i32@28=" + action});
    return {wanted == kAnyCount ? count > 0 : count == wanted, std::to_string(count) + " logs begin with it"};
}

// As the world map's stage would ask for it.
void fightStage(Script& script, Arguments& arguments)
{
    const long long stageId = arguments.integer("a stage's id");
    script.runFrames(1);
    CBattleManager::singleton()->requestBattle(BATTLE_TYPE::Pve, stageId, /*extra*/ 0);
}

const ScriptCommand kFightStage("fight stage", fightStage);
const ScriptCondition kFigure("battle", figureIs);
const ScriptCondition kState("raid", stateIs);
const ScriptCondition kTownOnScreen("town on screen", townIsOnScreen);
const ScriptCondition kTownClear("town clear of", isTownClearOf);
const ScriptCondition kAction("action", wasLogged);
} // namespace
} // namespace desktop
