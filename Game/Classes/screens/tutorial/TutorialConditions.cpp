#include "screens/tutorial/TutorialConditions.h"

#include "city/CCityBuildManager.h"
#include "city/CityTypes.h"
#include "core/CContinualRunner.h"
#include "core/CEventCenter.h"
#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "data/TableReader.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/TutorialRegistry.h"
#include "session/result/BattleReusltData.h"
#include "ui/dialog/CUIDialogManager.h"

#include <set>
#include <utility>

namespace
{
// The UI name of the battle result dialog.
constexpr const char* kResultDialog = "count";

// One check for all the changes made before it runs, which it sees: a message that changed the soldiers of a thousand
// heroes posted a thousand checks, each going through every tutorial and, for a hero's level, every hero.
void postCheckAndLaunch()
{
    static bool pending = false;
    if (std::exchange(pending, true))
        return;
    CContinualRunner::PostUserEvent(
        [] {
            pending = false;
            CTutorialManager::singleton()->CheckAndLaunch();
        },
        eEventPriority_Normal);
}

// The attribute's integer; false when it is missing. Each condition's fault is logged the first time only: every
// check meets it again, and named at each, a script of thousands of such tutorials wrote as many lines a check.
bool readRequired(const TiXmlElement* tutorial, const char* attribute, int& value, const char* missingLog)
{
    if (TableRow(tutorial).read(attribute, value))
        return true;
    static auto* const logged = new std::set<const char*>; // one of the few texts below
    if (logged->insert(missingLog).second)
        LOG_SERIOUS("%s", missingLog);
    return false;
}

// Owned heroes in id order, copied: a callback may change the list.
std::vector<ClientHeroInfo*> ownedHeroes()
{
    std::vector<ClientHeroInfo*> heroes;
    for (const auto& [id, hero] : HeroDataManager::singleton()->getActiveHeroList())
        heroes.push_back(hero);
    return heroes;
}
} // namespace

bool TutCond_True::check(TiXmlElement* /*tutorial*/)
{
    return true;
}

bool TutCond_TutorialDone::check(TiXmlElement* tutorial)
{
    int id = 0;
    if (!readRequired(tutorial, "tutorial_id", id, "TutorialDone: lost attribute 'tutorial_id'"))
        return false;
    return CTutorialManager::singleton()->isTutorialDone(id);
}

bool TutCond_HasBuild::check(TiXmlElement* tutorial)
{
    int type = 0;
    if (!readRequired(tutorial, "bid", type, "Tutorial-HasBuild: lost attribute 'bid'"))
        return false;
    if (GetMainPlayer()->GetBuildManager()->getBuildNumByID(type) > 0)
    {
        NetMessage::Instance()->UnregisterListener(this);
        return true;
    }
    NetMessage::Instance()->RegisterListener(MsgId::BuildingAdded, this,
                                             [](const char* /*frame*/) { postCheckAndLaunch(); });
    return false;
}

bool TutCond_OpenArea::check(TiXmlElement* tutorial)
{
    int area = 0;
    if (!readRequired(tutorial, "area_id", area, "Tutorial-OpenArea: lost attribute 'area_id'"))
        return false;
    if (GetMainPlayer()->GetBuildManager()->getCurrentAreaID() >= area)
    {
        CEventCenter::UnRegister(this);
        return true;
    }
    CEventCenter::Register(city_event::kAreaPlaceUpdated, this, std::function<void()>(postCheckAndLaunch));
    return false;
}

bool TutCond_HeroLevel::check(TiXmlElement* tutorial)
{
    int level = 0;
    if (!readRequired(tutorial, "lv", level, "Tutorial-HeroUpgrade: lost attribute 'lv'"))
        return false;
    HeroDataManager* heroes = HeroDataManager::singleton();
    for (const ClientHeroInfo* hero : ownedHeroes())
    {
        if (hero->getCurrentLv() >= level)
        {
            heroes->unRegisterHeroDataChangedListener(this);
            return true;
        }
    }
    // Refused while registered: the listener keeps the level of the first failed check since the last pass.
    heroes->registerHeroDataChangedListener({.owner = this, .onHero = [level](const ClientHeroInfo* hero) {
                                                 if (hero && hero->getCurrentLv() >= level)
                                                     postCheckAndLaunch();
                                             }});
    return false;
}

bool TutCond_SoldierLevel::check(TiXmlElement* tutorial)
{
    int level = 0;
    if (!readRequired(tutorial, "lv", level, "Tutorial-SoldierLevel: lost attribute 'lv'"))
        return false;
    HeroDataManager* heroes = HeroDataManager::singleton();
    for (const ClientHeroInfo* hero : ownedHeroes())
    {
        const SoldierInfo* soldier = hero->getActiveSoldier(); // null without a server record
        if (soldier && soldier->getSoldierLv() >= level)
        {
            heroes->unRegisterHeroDataChangedListener(this);
            return true;
        }
    }
    heroes->registerHeroDataChangedListener(
        {.owner = this, .onSoldier = [](int /*heroId*/, const SoldierInfo* /*soldier*/) { postCheckAndLaunch(); }});
    return false;
}

bool TutCond_Sharkable::check(TiXmlElement* /*tutorial*/)
{
    NetMessage* net = NetMessage::Instance();
    if (!SharkManager::singleton()->getSharkMap().empty())
    {
        net->UnregisterListener(this);
        return true;
    }
    for (const MsgId id : {MsgId::ExtortReward, MsgId::EliteCopies, MsgId::EliteCopy})
        net->RegisterListener(id, this, [](const char* /*frame*/) { postCheckAndLaunch(); });
    return false;
}

bool TutCond_Defeat::check(TiXmlElement* /*tutorial*/)
{
    if (m_defeated)
    {
        FrameManager::singleton()->UnRegListener(this);
        m_defeated = false;
        return true;
    }
    CUIDialogManager::registerUIEvent(this);
    return false;
}

void TutCond_Defeat::onUIShowed(const std::string& name)
{
    if (name == kResultDialog && !BattleReusltData::singleton()->isWin())
        FrameManager::singleton()->RegListener(this);
}

void TutCond_Defeat::onGameStateChange()
{
    if (GameLogic::singleton()->GetState() != E_Game_State::OwnCity)
        return;
    CUIDialogManager::unregisterUIEvent(this);
    m_defeated = true;
    postCheckAndLaunch();
}

void registerTutorialConditions()
{
    registerTutorialCondition<TutCond_True>("true");
    registerTutorialCondition<TutCond_TutorialDone>("TutorialDone");
    registerTutorialCondition<TutCond_HeroLevel>("HeroLevel");
    registerTutorialCondition<TutCond_HasBuild>("HasBuild");
    registerTutorialCondition<TutCond_OpenArea>("OpenArea");
    registerTutorialCondition<TutCond_SoldierLevel>("SoldierLevel");
    registerTutorialCondition<TutCond_Sharkable>("Sharkable");
    registerTutorialCondition<TutCond_Defeat>("Defeat");
}
