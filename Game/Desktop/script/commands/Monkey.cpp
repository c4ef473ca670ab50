// "monkey SEED COUNT": random play, the same for the same seed, to shake out crashes and missing content.

#include "Desktop/Host.h"
#include "Desktop/script/CityView.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/nodes/Control.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/app/GameLogic.h"
#include "data/text/TextConfigManager.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildModel.h"
#include "screens/tutorial/CTutorialUI.h"
#include "ui/dialog/CUIDialogManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

namespace desktop
{
namespace
{
constexpr const char* kQuitQuestion = "message_5";
constexpr int kLongestWaitMs = 1500;
constexpr int kLongestHoldMs = 1000;
constexpr int kLongestDragMs = 400;
constexpr int kLongestPauseFrames = 8;
constexpr int kMenuOpeningMs = 500;
constexpr std::array<const char*, 6> kTypedTexts = {"a", "Brindle", " ", "%s{1}", "é世🏰", "\n"};

constexpr const char* kHud = "main";
// Buttons that close a dialog, leave a battle's result or the world map.
constexpr std::array<const char*, 4> kWaysOut = {"m_pBtnClose", "m_pCloseButton", "m_pButtonExit", "m_pBtnBossdom"};
constexpr int kMostWaysHome = 60;
constexpr int kStepMs = 900;
constexpr int kSceneMs = 3000;

bool isAskingToQuit()
{
    const TextInfo* question = TextConfigManager::singleton()->tryGetConfig(kQuitQuestion);
    return question && !visibleLabels(sceneRoot(), question->m_sText.str()).empty();
}

class Monkey
{
public:
    Monkey(Script& script, unsigned seed) : m_script(script), m_random(seed) {}

    void act()
    {
        struct Habit
        {
            int percent;
            void (Monkey::*action)();
        };
        static constexpr Habit kHabits[] = {
            {52, &Monkey::tapControl}, {10, &Monkey::tapAnywhere}, {8, &Monkey::tapBuilding},
            {10, &Monkey::drag},       {3, &Monkey::hold},         {2, &Monkey::turnWheel},
            {3, &Monkey::type},        {5, &Monkey::pressBack},    {7, &Monkey::wait}};
        int roll = below(100);
        const Habit* habit = kHabits;
        while ((roll -= habit->percent) >= 0)
            ++habit;
        (this->*habit->action)();

        declineToQuit();
        m_script.runFrames(below(kLongestPauseFrames));
        noteOpenDialogs();
    }

    // Every dialog that was open after some action, by UI name: what the run reached.
    const std::set<std::string>& dialogsSeen() const { return m_dialogsSeen; }

private:
    // The standard distributions differ between libraries, and a seed must replay anywhere.
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    engine::Point anywhere()
    {
        const engine::Size window = engine::Director::shared().getWinSize();
        return {static_cast<float>(below(static_cast<std::size_t>(window.width))),
                static_cast<float>(below(static_cast<std::size_t>(window.height)))};
    }

    void tapAt(const engine::Point& point)
    {
        engine::logUnrecorded("monkey: tap %.0f %.0f", point.x, point.y);
        m_script.tap(point);
    }

    static Nodes touchableControls(engine::Node* root)
    {
        return visibleNodes(
            root, [](engine::Node& node) { return dynamic_cast<engine::Control*>(&node) && touchSpot(node).point; });
    }

    void tapControl()
    {
        const Nodes controls = touchableControls(sceneRoot());
        tapAt(controls.empty() ? anywhere() : *touchSpot(*controls[below(controls.size())]).point);
    }

    void tapAnywhere() { tapAt(anywhere()); }

    // Taps a building of the city on the screen, then a button of its menu. Taps anywhere and on controls seldom came
    // to a building's menu, and so hardly ever to what only one building opens, the guild among them.
    void tapBuilding()
    {
        const E_Game_State state = GameLogic::singleton()->GetState();
        if (state != E_Game_State::OwnCity && state != E_Game_State::Visit)
            return tapAnywhere();
        // A kind first, so that the many walls do not crowd out the rest.
        std::map<int, std::vector<engine::Point>> spotsByKind;
        for (const auto& entry : shownCity().getAllBuild())
        {
            if (const Spot spot = buildingSpot(*entry.second); spot.point)
                spotsByKind[entry.second->getBuildType()].push_back(*spot.point);
        }
        if (spotsByKind.empty())
            return tapAnywhere();
        const std::vector<engine::Point>& spots = std::next(spotsByKind.begin(), below(spotsByKind.size()))->second;
        tapAt(spots[below(spots.size())]);

        m_script.runFor(kMenuOpeningMs);
        const CCityController* selected = shownCity().getSelectedBuild();
        CBuildMenuBar* menu = selected ? selected->getModel()->getMenuBar() : nullptr;
        const Nodes buttons = menu ? touchableControls(menu) : Nodes();
        if (!buttons.empty())
            tapAt(*touchSpot(*buttons[below(buttons.size())]).point);
    }

    void drag()
    {
        engine::logUnrecorded("monkey: drag");
        m_script.press(anywhere());
        const engine::Point end = anywhere();
        m_script.slideTo(end, below(kLongestDragMs));
        m_script.lift();
    }

    void hold()
    {
        engine::logUnrecorded("monkey: hold");
        m_script.press(anywhere());
        m_script.runFor(below(kLongestHoldMs));
        m_script.lift();
    }

    void turnWheel()
    {
        const engine::Point point = anywhere();
        engine::MouseWheelDispatcher::shared().dispatch(static_cast<int>(point.x), static_cast<int>(point.y),
                                                        /*up*/ below(2) == 0, /*notches*/ 1);
    }

    void type()
    {
        if (below(3) == 0)
            engine::ImeDispatcher::shared().deleteBackward();
        else
            engine::ImeDispatcher::shared().insertText(kTypedTexts[below(kTypedTexts.size())]);
    }

    void pressBack()
    {
        engine::logUnrecorded("monkey: back");
        engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    }

    void wait() { m_script.runFor(below(kLongestWaitMs)); }

    void declineToQuit()
    {
        if (!isAskingToQuit())
            return;
        m_script.runFor(kBoxAnimationMs);
        if (isAskingToQuit())
            pressBack();
        m_script.runFor(kBoxAnimationMs);
    }

    void noteOpenDialogs()
    {
        for (const auto& entry : CUIDialogManager::openDialogs())
            m_dialogsSeen.insert(entry.first);
        // The tutorial's overlay is not among them; it counts once for each layout it showed.
        if (CTutorialUI* overlay = CTutorialUI::existing(); overlay && overlay->isShown())
            m_dialogsSeen.insert("tutorial:" + std::filesystem::path(overlay->getCCBIPath()).stem().string());
    }

    static constexpr int kBoxAnimationMs = 600;

    Script& m_script;
    std::mt19937 m_random;
    std::set<std::string> m_dialogsSeen;
};

void monkey(Script& script, Arguments& arguments)
{
    Monkey monkey(script, static_cast<unsigned>(arguments.count("a seed")));
    const int count = arguments.count("a number of actions");
    for (int action = 1; action <= count; ++action)
    {
        if (script.host().hasExited())
            throw ScriptFailure("the game exited before action " + std::to_string(action));
        monkey.act();
    }
    std::string names;
    for (const std::string& name : monkey.dialogsSeen())
        names += ' ' + name;
    std::printf("monkey: %zu distinct dialogs opened:%s\n", monkey.dialogsSeen().size(), names.c_str());
    std::fflush(stdout);
}

// Whether the city shows with no dialog over it and nothing asked.
bool isHome()
{
    if (GameLogic::singleton()->GetState() != E_Game_State::OwnCity || isAskingToQuit())
        return false;
    const auto& open = CUIDialogManager::openDialogs();
    return std::ranges::all_of(open, [](const auto& entry) { return entry.first == kHud; });
}

// The middle of a button that leaves the topmost dialog it can, if a touch reaches it.
std::optional<engine::Point> wayOut()
{
    std::optional<engine::Point> found;
    for (const auto& [name, dialog] : CUIDialogManager::openDialogs())
    {
        for (const char* member : kWaysOut)
        {
            engine::Node* node = nullptr;
            engine::Node* parent = nullptr;
            float x = 0;
            float y = 0;
            if (name == kHud || !dialog->CUIDialogManager::getController(node, parent, member, 0, x, y) || !node)
                continue;
            if (const Spot spot = touchSpot(*node); spot.point)
                found = spot.point;
        }
    }
    return found;
}

// "home": the back key, and now and then a tap on a close or home button, until the own city shows with no dialog
// open, as after a monkey's play a player finds his way back.
void home(Script& script, Arguments&)
{
    script.host();
    for (int attempt = 0; attempt < kMostWaysHome; ++attempt)
    {
        if (isHome())
            return;
        const bool inCity = GameLogic::singleton()->GetState() == E_Game_State::OwnCity;
        const std::optional<engine::Point> button = attempt % 3 == 2 ? wayOut() : std::nullopt;
        if (button)
            script.tap(*button);
        else
            engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
        script.runFor(kStepMs);
        if (isAskingToQuit())
        {
            engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
            script.runFor(kStepMs);
        }
        // A battle or the loading between scenes takes a while.
        if (!inCity)
            script.runFor(kSceneMs);
    }
    throw ScriptFailure("the game did not come back to the city, with no dialog open");
}

const ScriptCommand kMonkey("monkey", monkey);
const ScriptCommand kHome("home", home);
} // namespace
} // namespace desktop
