/*
 * Plays the server to fill a running city, then reads back what the player would see and acts on
 * it. SetUp enters the city, adds the town hall and clears the start-up traffic. Buildings, heroes
 * and stationing then arrive as frames with fields at fixed offsets, which the client handles like
 * any other message. Menus, bubbles and dialogs are read from the live objects, and choose and tap
 * go through the client's own click handling.
 */
#include "support/CityTest.h"

#include "data/hero/HeroConfigManager.h"
#include "player/Player.h"
#include "scene/models/CBuildModel.h"
#include "support/RunningScene.h"
#include "ui/dialog/CUIDialogManager.h"

using namespace std::chrono_literals;

// Depth first, the node itself before its children. An invisible node ends the search below it, so
// a visible child of a hidden parent is not found. Null is accepted and gives null.
engine::Node* CityTest::findVisible(engine::Node* node, std::string_view name)
{
    if (!node || !node->isVisible())
        return nullptr;
    if (node->getMemberName() == name)
        return node;
    for (const auto& child : node->getChildren())
    {
        if (engine::Node* found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

void CityTest::SetUp()
{
    enterCity(/*tutorialsFinished*/ true);
    m_server->deliver(serverFrame(1303, 24).i16(4, 1).i64(8, kUserId));
    // The first record takes index 1, which is kTownHallIndex, as m_lastIndex starts at 0.
    addBuilding({.type = 1, .cell = kTownHallCell});
    // Past the requests that follow a login.
    frame(3s);
    frame();
    // Thrown away, so that a test's first takeRequests holds only what the test caused.
    m_server->takeRequests();
}

CCityBuildManager& CityTest::city()
{
    return *GetMainPlayer()->GetBuildManager();
}

CCityController& CityTest::_addBuilding(const Record& record)
{
    MessageWriter message = serverFrame(1341, 20);
    message.i32(4, record.seconds).i32(8, record.storage).u16(12, record.cell.x).u16(14, record.cell.y);
    // The index is raised before it is written, so m_lastIndex names this building in the lookup
    // below. There `at` throws if the message made no building.
    m_server->deliver(message.u16(16, ++m_lastIndex).u8(18, record.type).u8(19, record.level));
    return *city().getAllBuild().at(m_lastIndex);
}

void CityTest::finishWork(const CCityController& building)
{
    m_server->deliver(serverFrame(1304, 8).i32(4, building.getIndexID()));
}

void CityTest::sendHero(int id, int soldiers, int force, int buildingIndex, int level)
{
    // The troop is of the soldier that the hero's own configuration lists first, so the id must be
    // one that has a configuration.
    const int soldierId = HeroConfigManager::singleton()->GetConfig(id)->baseSoldier.first;
    MessageWriter message = serverFrame(2601, 96);
    message.u8(8, id).u8(11, 1).u8(12, level).u8(13, soldierId).u8(14, force).u8(17, 1).u16(28, buildingIndex);
    m_server->deliver(message.u8(48, soldierId).u8(49, 1).u8(50, soldiers));
}

void CityTest::station(int heroId, const CCityController& building, int placeCode)
{
    m_server->deliver(serverFrame(2982, 20).u8(4, 1).i32(8, heroId).i32(12, building.getIndexID()).i32(16, placeCode));
}

std::vector<std::string> CityTest::menuOf(CCityController& building)
{
    CCityController::MenuEntries entries;
    building.onDisplayMenuBar(entries);
    std::vector<std::string> lines;
    for (const tMenuBarInfo& entry : entries)
    {
        const std::string price = entry.extraText.empty() ? "" : " " + entry.extraText;
        lines.push_back(entry.textKey + price + (entry.isWarning ? "!" : ""));
    }
    return lines;
}

void CityTest::choose(CCityController& building, const std::string& textKey)
{
    CCityController::MenuEntries entries;
    building.onDisplayMenuBar(entries);
    // The first entry with that key is clicked. When there is none, the assertion leaves only this
    // function, and the calling test runs on with a recorded failure.
    const auto entry = std::ranges::find(entries, textKey, &tMenuBarInfo::textKey);
    ASSERT_NE(entry, entries.end()) << textKey;
    entry->onClick();
}

std::string CityTest::bubbleOf(const CCityController& building)
{
    engine::Node* info = building.getModel()->getInfoNode();
    // A visible picture wins over a text. The text is looked up only when no "m_pIcon" can be
    // seen.
    return findVisible(info, "m_pIcon") ? "icon" : Widget(findVisible(info, "m_pText")).text();
}

Widget CityTest::member(const std::string& dialog, const std::string& name)
{
    const CUIDialogManager* open = CUIDialogManager::getUIByName(dialog);
    return open && open->isShown() ? open->member(name) : Widget();
}

void CityTest::tap(const std::string& dialog, const std::string& name)
{
    // Twenty frames of 25 ms for the opening to play out before the node is looked up.
    run(500ms);
    const engine::Node* node = member(dialog, name).node();
    ASSERT_TRUE(node) << dialog << ' ' << name;
    const engine::Size size = node->getContentSize();
    // The middle is taken in the node's own space and then converted, so the tap lands right
    // wherever the node's parents have moved it.
    RunningScene::tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    frame();
}
