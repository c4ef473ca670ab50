/*
 * Follows the player from the arena building to a battle with enough heroes placed. run derives
 * the state from the open dialog first and from the selected building only when no arena dialog is
 * open. It is called again by the building selection, the hero-placed event and taps on the
 * opponent buttons, which it hooks itself. UnRegistAll undoes the registrations made in startup on
 * a later frame.
 */
#include "screens/tutorial/guides/TutFunc_DoArenaBattle.h"

#include "Engine/nodes/Control.h"
#include "city/CCityBuildManager.h"
#include "core/CEventCenter.h"
#include "data/city/BuildingTypeIds.h"
#include "player/arena/CArenaDataManager.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "session/arena/CArenaManager.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/widgets/CUIButton.h"

using namespace tutorial_guide;

namespace
{
constexpr const char* kOpponentButtons[] = {"m_pBtnHeroCell_1", "m_pBtnHeroCell_2", "m_pBtnHeroCell_3",
                                            "m_pBtnHeroCell_4"};
constexpr int kHeroesToSend = 2;
} // namespace

void TutFunc_DoArenaBattle::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    const CArenaDataManager* record = CArenaDataManager::singleton();
    // The sum is a test for any history: 0 losses, 0 wins and score 0 start the lesson, while a
    // single loss already makes it 1 and skips to the next step.
    if (record->getLoseNum() + record->getWinNum() + record->getScore() >= 1)
    {
        m_ended = true;
        CTutorialManager::singleton()->Next();
        return;
    }
    if (CCityBuildManager* city = ownCity())
        city->setOnSelectedBuildChangedFunc([this](int /*index*/) { run(); });
    CEventCenter::Register(CArenaManager::kHeroPlacedEvent, this,
                           std::function<void(const int&)>([this](const int&) { run(); }));
    run();
}

void TutFunc_DoArenaBattle::run()
{
    std::string wanted;
    if (isOpen("arena_battle"))
    {
        // With 0 or 1 heroes placed the lesson stays in AtArenaBattle; the second one ends it.
        if (CArenaManager::singleton()->getAttackHeroCount() < kHeroesToSend)
            wanted = "AtArenaBattle";
        else
        {
            m_ended = true;
            wanted = "End";
        }
    }
    else if (CUIDialogManager* match = CUIDialogManager::getUIByName("arena_match"))
    {
        // Taken off first, so that each button carries the step once however often this runs.
        std::vector<engine::Control*> opponents;
        for (const char* name : kOpponentButtons)
        {
            if (auto* button = dynamic_cast<engine::Control*>(match->members().probe(name)))
            {
                button->removeTarget(this, engine::ControlEvent::TouchUpInside);
                opponents.push_back(button);
            }
        }
        const auto* fight = dynamic_cast<const CUIButton*>(controllerOf(match, "m_pBtnFighting"));
        // An enabled fight button is taken as the sign that an opponent is picked. The opponent
        // buttons then stay unhooked, as their taps are no longer needed to move on.
        if (fight && fight->isEnabled())
            wanted = "AtArenaSelected";
        else
        {
            // A tap here has to call run, so that it can look at the fight button again.
            for (engine::Control* button : opponents)
                button->addTarget(this, engine::ControlEvent::TouchUpInside,
                                  [this](engine::Control*, engine::ControlEvent) { run(); });
            wanted = "AtArenaUI";
        }
    }
    else
        wanted = selectedBuildType() == building_type::kArena ? "AtBuildMenu" : "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoArenaBattle::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        if (CCityBuildManager* city = ownCity())
            city->setOnSelectedBuildChangedFunc({});
        // Removes the hero-placed listener, which was registered with this step as its owner.
        CEventCenter::UnRegister(this);
    });
}
