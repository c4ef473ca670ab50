/*
 * Guides the player through buying a building, stationing a hero and drawing one. For each lesson,
 * startup reads the step, hooks the events that can change the situation and calls run. From what
 * is selected and open at that moment, run works out the wanted state, and calls go only when it
 * differs from m_state, so repeated events do not restart a state. The player may therefore wander
 * off or begin midway, and the lesson picks up from there. UnRegistAll releases the hooks that
 * startup made, so the two must be kept in step.
 */
#include "screens/tutorial/guides/CityGuides.h"

#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "city/controllers/CFakeBuildController.h"
#include "city/dialogs/HeroDefanceSelect.h"
#include "core/CEventCenter.h"
#include "core/Log.h"
#include "data/city/BuildingTypeIds.h"
#include "data/items/ShopConfigManager.h"
#include "net/NetMessage.h"
#include "screens/shop/ShopBuildSubUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/widgets/CUIButton.h"

#include <tinyxml.h>

using namespace tutorial_guide;

// ---- Buying a building ----

void TutFunc_DoBuyBuild::startup(TiXmlElement* step)
{
    if (!readInt(step, "buildid", m_buildType))
    {
        LOG_SERIOUS("Tutorial-DoBuyBuild: no attribute 'buildid'");
        return;
    }
    if (!readInt(step, "buildnum", m_wantedCount))
    {
        LOG_SERIOUS("Tutorial-DoBuyBuild: no attribute 'buildnum'");
        return;
    }
    if (!readInt(step, "shopidx", m_shopPage))
    {
        LOG_SERIOUS("Tutorial-DoBuyBuild: no attribute 'shopidx'");
        return;
    }
    // The instance is shared by all steps of this kind, and "x" and "y" are optional: without the
    // reset, the place of an earlier step could remain.
    m_x = 0;
    m_y = 0;
    readInt(step, "x", m_x);
    readInt(step, "y", m_y);

    GameReloadManager::sharedManager()->Register(this);
    CEventCenter::Register(city_event::kNewBuildPlaced, this,
                           std::function<void(const int&)>([this](const int&) { post([this] { run(); }); }));
    CEventCenter::Register(city_event::kGiveUpBuild, this, std::function<void()>([this] { post([this] { run(); }); }));
    // A fixed place needs both values to be non-zero: x 5 with y 0 leaves the shop's own placing
    // in force. With both set, the coordinates that the shop passes are ignored in favour of the
    // step's.
    if (m_x != 0 && m_y != 0)
    {
        ShopBuildSubUI::singleton()->setOnBuildFunc([this](int type, int /*x*/, int /*y*/) {
            CCityBuildManager* city = ownCity();
            return city && city->readyForBuild(type, m_x, m_y);
        });
    }
    CUIDialogManager::registerUIEvent(this);
    m_ended = false;
    // Evaluated at once, as the goal may already be met; the step then goes straight to "End".
    run();
}

void TutFunc_DoBuyBuild::run()
{
    CCityBuildManager* city = ownCity();
    const int count = city ? city->getBuildNumByID(m_buildType) : 0;
    CCityController* selected = city ? city->getSelectedBuild() : nullptr;
    // A selected CFakeBuildController stands for a building that is still being placed.
    const bool placing = dynamic_cast<CFakeBuildController*>(selected) != nullptr;

    std::string wanted;
    if (count >= m_wantedCount)
    {
        // With enough buildings, one still in hand has to be given up first. For "buildnum" 2, a
        // count of 2 while placing gives "AtCancel"; giving up raises kGiveUpBuild, which runs
        // this again and reaches "End".
        if (placing)
            wanted = "AtCancel";
        else
        {
            m_ended = true;
            wanted = "End";
        }
    }
    else if (placing && selected->getBuildType() == m_buildType)
        wanted = "AtEnBuild";
    else
    {
        // The shop's front and its building page both answer to "shop_main", so the pointers are
        // compared to tell which is open. The building page counts only when it shows page
        // "shopidx"; with 4 pages, an index of 4 fails the range test and leads to "AtMain".
        const CUIDialogManager* shop = CUIDialogManager::getUIByName("shop_main");
        const std::vector<ShopConfig>& pages = ShopConfigManager::singleton()->getPages();
        const ShopBuildSubUI* buildPage = ChaSingleton<ShopBuildSubUI>::existing();
        if (shop && shop == static_cast<const CUIDialogManager*>(ChaSingleton<ShopUI>::existing()))
            wanted = "AtShop";
        else if (shop && shop == buildPage && m_shopPage >= 0 && m_shopPage < static_cast<int>(pages.size()) &&
                 buildPage->getConfig() == &pages[m_shopPage])
            wanted = "AtSubShop";
        else
            wanted = "AtMain";
    }
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoBuyBuild::UnRegistAll()
{
    // Posted, so that no callback is destroyed while it is still running, as when an event has
    // just led to the end of the step.
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        CEventCenter::UnRegister(this);
        ShopBuildSubUI::singleton()->setOnBuildFunc({});
    });
}

// ---- Stationing a hero ----

void TutFunc_DoAttachHero::startup(TiXmlElement* step)
{
    if (!readInt(step, "caridx", m_slot))
    {
        LOG_SERIOUS("Tutorial-DoAttachHero: lost attribute 'caridx'");
        return;
    }
    // The row comes from the <TouchCell> child and not from the step itself; without it, row 0 is
    // used.
    TiXmlElement* touchCell = step->FirstChildElement("TouchCell");
    if (!touchCell || !readInt(touchCell, "index", m_row))
        m_row = 0;
    GameReloadManager::sharedManager()->Register(this);
    if (CCityBuildManager* city = ownCity())
        city->setOnSelectedBuildChangedFunc([this](int /*index*/) { run(); });
    CUIDialogManager::registerUIEvent(this);
    // The server's reply ends the lesson, not the tap on the hero.
    NetMessage::Instance()->RegisterListener(MsgId::StationHeroResult, this, [this](const char*) { done(); });
    CEventCenter::Register(HeroDefanceSelect::kSelectionChanged, this,
                           std::function<void(const int&)>([this](const int&) { run(); }));
    m_ended = false;
    run();
}

void TutFunc_DoAttachHero::run()
{
    std::string wanted;
    if (const auto* dialog =
            dynamic_cast<const HeroDefanceSelect*>(CUIDialogManager::getUIByName("hero_defender_select")))
    {
        // The hero already guards the camp when a lost connection cut the lesson short after stationing him: a tap
        // on him would send nothing, and the lesson would wait for ever.
        const int hero = dialog->heroInList(m_row);
        // The test for 0 matters: an empty row and an empty card would otherwise match as 0 and 0
        // and end the lesson with nobody stationed.
        if (dialog->getCurrentSelectedCell() == m_slot && hero != 0 && dialog->heroOfCard(m_slot) == hero)
            return done();
        // The slot has to be selected before the hero, so choosing another card leads back to
        // "TouchCar".
        wanted = dialog->getCurrentSelectedCell() == m_slot ? "TouchCell" : "TouchCar";
    }
    else
        wanted = selectedBuildType() == building_type::kHeroCamp ? "TouchMenu" : "TouchBuild";
    if (wanted != m_state)
        go(wanted);
}

// Reached both from the server's reply and from run, so the state is tested to enter "End" just
// once.
void TutFunc_DoAttachHero::done()
{
    m_ended = true;
    if (m_state != "End")
        go("End");
}

void TutFunc_DoAttachHero::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        if (CCityBuildManager* city = ownCity())
            city->setOnSelectedBuildChangedFunc({});
        CUIDialogManager::unregisterUIEvent(this);
        NetMessage::Instance()->UnregisterListener(this);
        CEventCenter::UnRegister(this);
    });
}

// ---- The first draw ----

void TutFunc_DoRecruitHero::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    if (CCityBuildManager* city = ownCity())
        city->setOnSelectedBuildChangedFunc([this](int /*index*/) { run(); });
    CUIDialogManager::registerUIEvent(this);
    // Cleared for each lesson, as the shared instance still holds the result of the last one.
    m_drawn = false;
    m_ended = false;
    run();
}

void TutFunc_DoRecruitHero::run()
{
    // While the hero's reveal plays nothing changes.
    if (isOpen("e_u_hero_recruit_show"))
        return;
    std::string wanted;
    if (isOpen("e_u_hero_recruit_1") || isOpen("e_u_hero_recruit_10"))
    {
        // Remembered because the result closes before the lesson ends: back in "hero_recruit",
        // this flag is what leads to "End" instead of another "TouchDraw".
        m_drawn = true;
        wanted = "AtResult";
    }
    else if (CUIDialogManager* recruit = CUIDialogManager::getUIByName("hero_recruit"))
    {
        const auto* free = dynamic_cast<const CUIButton*>(controllerOf(recruit, "m_pBtnLotteryFree"));
        // A free button that is there but disabled counts as a draw already made, even if no
        // result was seen. A missing button proves nothing and leaves the flag alone.
        if (free && !free->isEnabled())
            m_drawn = true;
        // The lesson ends only in this dialog. A player who leaves for the city after the draw is
        // first led back through "TouchBuild" and "TouchMenu".
        if (m_drawn)
        {
            m_ended = true;
            wanted = "End";
        }
        else
            wanted = "TouchDraw";
    }
    else
        wanted = selectedBuildType() == building_type::kHeroPub ? "TouchMenu" : "TouchBuild";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoRecruitHero::UnRegistAll()
{
    // Posted for the same reason as in the other lessons: run may be under way inside the
    // selection callback that is cleared here.
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        if (CCityBuildManager* city = ownCity())
            city->setOnSelectedBuildChangedFunc({});
        CUIDialogManager::unregisterUIEvent(this);
        NetMessage::Instance()->UnregisterListener(this);
    });
}
