/*
 * Runs the lessons on hero growth and strategy as small state machines. startup registers the
 * listeners, and their events lead to run, which works out the wanted state from the player's data
 * and the open dialogs and calls go only when it differs from m_state. The test on the data
 * outranks the dialogs: once it holds, m_ended is set and the state becomes End wherever the
 * player is. UnRegistAll posts the removal of the same listeners to a later frame.
 */
#include "screens/tutorial/guides/HeroGrowthGuides.h"

#include "Engine/nodes/Control.h"
#include "city/CCityBuildManager.h"
#include "core/CEventCenter.h"
#include "data/city/BuildingTypeIds.h"
#include "net/NetMessage.h"
#include "player/heroes/HeroDataManager.h"
#include "player/heroes/MsgHeroData.h"
#include "player/heroes/SoldierInfo.h"
#include "player/strategy/StrategicHousMgr.h"
#include "screens/hero/HeroAutoSkillUpgradeUI.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "ui/dialog/CUIDialogManager.h"

#include <algorithm>

using namespace tutorial_guide;

namespace
{
// The perks skill that every hero starts with.
constexpr int kFirstPerksSkill = 161;

// Whether some owned hero with a server record passes the test; walks a copy, in id order.
template <class Test>
bool anyHero(Test test)
{
    const HeroDataManager::HeroMap heroes = HeroDataManager::singleton()->getActiveHeroList();
    return std::ranges::any_of(heroes, [&](const auto& entry) {
        const ClientHeroInfo* hero = entry.second;
        const MsgHeroData* record = hero ? hero->getServerHeroData() : nullptr;
        return record && test(*hero, *record);
    });
}

// One hero is enough to pass, and having too few shards for an upgrade also passes, so a player is
// not held in a lesson for lack of them.
bool soldierDone()
{
    return anyHero([](const ClientHeroInfo& hero, const MsgHeroData& record) {
        // A hero whose active soldier has no record is passed over.
        const SoldierInfo* soldier = hero.getSoldierByID(record.activeSoldierId);
        // With 10 shards needed, a level 1 soldier passes at 4 shards and does not at 10; at level
        // 2 it passes whatever the shards.
        return soldier &&
               (soldier->getCurrentShardCount() < soldier->getUpgradeItemNeedCount() || soldier->getSoldierLv() >= 2);
    });
}

bool skillDone()
{
    return anyHero([](const ClientHeroInfo& hero, const MsgHeroData& record) {
        // Experience counts as well as level: a skill still at level 1 passes as soon as some
        // experience has been fed to it. Heroes without config data are passed over.
        return hero.getHeroConfigData() && (record.skillLevel >= 2 || record.skillExp != 0);
    });
}

bool starDone()
{
    return anyHero([](const ClientHeroInfo&, const MsgHeroData& record) { return record.star >= 2; });
}

bool talentDone()
{
    // A single hero with another perks skill is enough, whichever hero the player changed.
    return anyHero(
        [](const ClientHeroInfo&, const MsgHeroData& record) { return record.perksSkillId != kFirstPerksSkill; });
}

// The hero screens' common path, from the deepest open dialog.
std::string heroPath(const char* ownDialog, const char* ownState)
{
    // The order matters when dialogs lie over each other: with both hero_info and hero_list_01
    // open the answer must be AtHeroInfo. A caller without a dialog of its own passes null and
    // starts at hero_info.
    if (ownDialog && isOpen(ownDialog))
        return ownState;
    if (isOpen("hero_info"))
        return "AtHeroInfo";
    if (isOpen("hero_list_01"))
        return "AtHeroStorage";
    return "AtMain";
}

void registerHeroStep(TutFunc_DoUIEvent* step, HeroInfoChanged listener)
{
    GameReloadManager::sharedManager()->Register(step);
    CUIDialogManager::registerUIEvent(step);
    // Callers fill in only the callback they need; the owner set here is the key by which
    // unregisterHeroStep removes the listener again.
    listener.owner = step;
    HeroDataManager::singleton()->registerHeroDataChangedListener(listener);
}

void unregisterHeroStep(TutFunc_DoUIEvent* step)
{
    GameReloadManager::sharedManager()->Unregister(step);
    CUIDialogManager::unregisterUIEvent(step);
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(step);
}
} // namespace

// ---- Soldier ----

void TutFunc_DoUpgradeSoldier::startup(TiXmlElement* /*step*/)
{
    registerHeroStep(this, {.onSoldier = [this](int, const SoldierInfo*) { run(); }});
    beginUnlessDone(soldierDone());
}

void TutFunc_DoUpgradeSoldier::run()
{
    std::string wanted = heroPath("mercenary_upgrade", "AtMercenaryUpgrade");
    if (soldierDone())
    {
        m_ended = true;
        wanted = "End";
    }
    // run is called for every event, many of which change nothing, so a state is entered only when
    // it differs from the current one.
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoUpgradeSoldier::UnRegistAll()
{
    // The call captures this, so the step object must outlive it. Until it runs the listeners are
    // still registered, and an event in between can still reach run.
    post([this] { unregisterHeroStep(this); });
}

// ---- Skill ----

void TutFunc_DoUpgradeSkill::startup(TiXmlElement* /*step*/)
{
    registerHeroStep(this, {.onHero = [this](const ClientHeroInfo*) { run(); }});
    // Adding an item in the dialog is announced by this event, and run then reads the dialog's
    // getExpAddValue again.
    CEventCenter::Register(HeroAutoSkillUpgradeUI::kItemAddedEvent, this, std::function<void()>([this] { run(); }));
    beginUnlessDone(skillDone());
}

void TutFunc_DoUpgradeSkill::run()
{
    std::string wanted;
    if (skillDone())
    {
        m_ended = true;
        wanted = "End";
    }
    else if (auto* dialog =
                 dynamic_cast<HeroAutoSkillUpgradeUI*>(CUIDialogManager::getUIByName("hero_auto_skill_upgrade")))
    {
        // Added experience of 1 or more gives AtSkillItemSelected. At 0, a "cell" control to point
        // at gives AtSkillUpgrade, and without one the lesson ends.
        if (dialog->getExpAddValue() >= 1)
            wanted = "AtSkillItemSelected";
        else if (controllerOf(dialog, "cell"))
            wanted = "AtSkillUpgrade";
        else
        {
            // Nothing to feed: the lesson is passed over.
            m_ended = true;
            wanted = "End";
        }
    }
    else
        wanted = heroPath(nullptr, nullptr);
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoUpgradeSkill::UnRegistAll()
{
    post([this] {
        unregisterHeroStep(this);
        // Takes off the item event, which unregisterHeroStep does not know about.
        CEventCenter::UnRegister(this);
    });
}

// ---- Star ----

void TutFunc_DoHeroLVBreak::startup(TiXmlElement* /*step*/)
{
    registerHeroStep(this, {.onHero = [this](const ClientHeroInfo*) { run(); }});
    beginUnlessDone(starDone());
}

void TutFunc_DoHeroLVBreak::run()
{
    std::string wanted = heroPath("hero_upgrade", "AtHeroUpgrade");
    if (starDone())
    {
        m_ended = true;
        wanted = "End";
    }
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoHeroLVBreak::UnRegistAll()
{
    post([this] {
        unregisterHeroStep(this);
        NetMessage::Instance()->UnregisterListener(this);
    });
}

// ---- Perks ----

void TutFunc_DoUpdateTalent::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    // The message's content is ignored: it only schedules run, which judges the result from the
    // hero records as they stand on the later frame.
    NetMessage::Instance()->RegisterListener(MsgId::HeroAttributes, this,
                                             [this](const char*) { post([this] { run(); }); });
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo*) { run(); }});
    beginUnlessDone(talentDone());
}

void TutFunc_DoUpdateTalent::run()
{
    std::string wanted;
    if (talentDone())
    {
        m_ended = true;
        wanted = "End";
    }
    else if (CUIDialogManager* perks = CUIDialogManager::getUIByName("hero_perks_skill_reset"))
    {
        const engine::Node* icon = controllerOf(perks, "m_pImgNewSkillIcon");
        // This branch is reached only while talentDone is false, so AtTalentUpdated means that the
        // new icon shows although no hero's record has another perks skill yet.
        wanted = icon && icon->isVisible() ? "AtTalentUpdated" : "AtTalentUI";
    }
    else if (CUIDialogManager* info = CUIDialogManager::getUIByName("hero_info"))
    {
        const engine::Node* perksPage = controllerOf(info, "m_pHeroSkillPerks");
        if (perksPage && perksPage->isVisible())
            wanted = "AtTalentTab";
        else
        {
            // The dialog's own member, not the root that its override answers for the arrow.
            engine::Node* node = nullptr;
            engine::Node* parent = nullptr;
            float x = 0;
            float y = 0;
            if (info->CUIDialogManager::getController(node, parent, "m_pBtnSkillTab_2", 0, x, y))
            {
                if (auto* tab = dynamic_cast<engine::Control*>(node))
                {
                    // run comes through here again and again while hero_info is open. Without the
                    // removal each pass would add another target, and one tap would call run
                    // several times.
                    tab->removeTarget(this, engine::ControlEvent::TouchUpInside);
                    // The tap on the tab calls run again, which then finds the perks page visible
                    // and moves on to AtTalentTab.
                    tab->addTarget(this, engine::ControlEvent::TouchUpInside,
                                   [this](engine::Control*, engine::ControlEvent) { run(); });
                }
            }
            wanted = "AtHeroInfo";
        }
    }
    else
        wanted = isOpen("hero_list_01") ? "AtHeroStorage" : "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoUpdateTalent::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
        NetMessage::Instance()->UnregisterListener(this);
    });
}

// ---- Strategy ----

void TutFunc_DoUpgradeStrategy::startup(TiXmlElement* /*step*/)
{
    // This callback has no owner to unregister by, so UnRegistAll clears it by setting an empty
    // function.
    if (CCityBuildManager* city = ownCity())
        city->setOnSelectedBuildChangedFunc([this](int /*index*/) { run(); });
    NetMessage::Instance()->RegisterListener(MsgId::StrategyUpgradeStarted, this,
                                             [this](const char*) { post([this] { run(); }); });
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    beginUnlessDone(checkDone());
}

// Passes when an upgrade is running, when some skill is above level 1, or when at least two skills
// stand at level 1.
bool TutFunc_DoUpgradeStrategy::checkDone() const
{
    const StrategicHousMgr* strategies = StrategicHousMgr::singleton();
    if (strategies->getCurUpgradeSkillID() > 0)
        return true;
    int atFirstLevel = 0;
    for (const int skill : strategies->getStrategySkillList())
    {
        const int level = strategies->getSkillLv(skill);
        if (level > 1)
            return true;
        // Levels 1, 0, 0 count to 1 and keep the lesson going; levels 1, 1, 0 count to 2 and end
        // it.
        atFirstLevel += level == 1 ? 1 : 0;
    }
    return atFirstLevel >= 2;
}

void TutFunc_DoUpgradeStrategy::run()
{
    // The upgrade dialog is tested before the house it belongs to, and the selected building
    // counts only when neither is open.
    std::string wanted;
    if (checkDone())
    {
        m_ended = true;
        wanted = "End";
    }
    else if (isOpen("hero_lead_skill_upgrade"))
        wanted = "AtStrategicSkillUpgrade";
    else if (isOpen("strategic_house"))
        wanted = "AtStrategyUI";
    else
        wanted = selectedBuildType() == building_type::kStrategyHouse ? "AtBuildMenu" : "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoUpgradeStrategy::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        // The city is looked up again instead of being kept from startup, since it may be gone by
        // the time the posted call runs.
        if (CCityBuildManager* city = ownCity())
            city->setOnSelectedBuildChangedFunc({});
        NetMessage::Instance()->UnregisterListener(this);
    });
}
