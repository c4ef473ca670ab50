/*
 * Keeps the strategy skills by id, a bar of equipped ids and one running upgrade, and answers the
 * client's requests to change them. An upgrade is paid for when it starts and raises the level
 * only when it finishes, either from the update once its time is up or early for gems. The three
 * repair requests differ only in the skills they gather; one shared routine prices, charges and
 * restores them. A request that fails its checks changes nothing and sends none of the messages
 * built here.
 */
#include "standin/features/army/Strategies.h"

#include "data/GemPrices.h"
#include "data/battle/StrategyConfigMgr.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/city/City.h"

namespace standin
{
namespace
{
const Feature::Registration<Strategies> registration("strategies");
} // namespace

void StrategySkill::write(MessageWriter& message, size_t offset) const
{
    message.i32(offset, id).i8(offset + 4, level).i8(offset + 5, durability);
}

void Strategies::install()
{
    server().atLogin(LoginPhase::Features, [this] { pushHouse(); });
    server().onRequest(MsgId::UpgradeStrategy, [this](const MessageReader& request) { startUpgrade(request.i32(8)); });
    server().onRequest(MsgId::SpeedUpStrategy, [this](const MessageReader&) { speedUp(); });
    server().onRequest(MsgId::EquipStrategy,
                       [this](const MessageReader& request) { equip(request.i32(8), request.u8(12)); });
    server().onRequest(MsgId::UnloadStrategy, [this](const MessageReader& request) { unload(request.u8(8)); });
    server().onRequest(MsgId::RepairStrategy, [this](const MessageReader& request) { repairOne(request.i32(8)); });
    server().onRequest(MsgId::RepairAllStrategies, [this](const MessageReader&) { repairAll(); });
    server().onRequest(MsgId::RepairEquippedStrategies, [this](const MessageReader&) {
        if (repair(equipped()))
            server().push(MessageWriter(MsgId::EquippedStrategiesRepaired, 4));
    });
}

void keep(Archive& archive, StrategySkill& skill)
{
    archive("id", skill.id)("level", skill.level)("durability", skill.durability);
}

void Strategies::keep(Archive& archive)
{
    archive("skills", m_skills)("bar", m_bar)("upgrade", m_upgrade);
}

void Strategies::loadScenario(Scenario scenario)
{
    // The default skills come first in every scenario, since the new player's bar is filled from
    // the same list.
    for (const int id : StrategyConfigMgr::singleton()->getDefaultSkill())
        learn(id, 1);
    if (scenario == Scenario::New)
    {
        // The first raid casts the first of them.
        std::ranges::copy_n(StrategyConfigMgr::singleton()->getDefaultSkill().begin(),
                            std::min(m_bar.size(), StrategyConfigMgr::singleton()->getDefaultSkill().size()),
                            m_bar.begin());
        return;
    }

    learn(1, 2);
    learn(2, 1);
    learn(3, 1);
    learn(4, 1);
    // This must follow the learning of skill 3, which would set the durability back to 100. The
    // skill is not on the bar, so repairing the equipped ones leaves it worn while repairing all
    // restores it.
    m_skills[3].durability = 60;
    m_bar = {1, 2, 4};
}

void Strategies::update()
{
    // Finishing clears the upgrade, so it is no longer due at the next update and the level rises
    // once.
    if (m_upgrade.isDue())
        finishUpgrade();
}

void Strategies::learn(int id, int8_t level)
{
    // Replaces the whole entry: a skill learned again takes the given level and full durability.
    m_skills[id] = {.id = id, .level = level};
}

std::vector<StrategySkill*> Strategies::equipped()
{
    // The pointers lead into the map itself, so a repair through them changes the kept skills.
    // They stay valid while other skills are added.
    std::vector<StrategySkill*> skills;
    for (const int id : m_bar)
    {
        if (const auto found = m_skills.find(id); found != m_skills.end())
            skills.push_back(&found->second);
    }
    return skills;
}

void Strategies::pushSkill(const StrategySkill& skill)
{
    MessageWriter message(MsgId::StrategyInfo, 4 + StrategySkill::kRecordSize);
    skill.write(message, 4);
    server().push(message);
}

void Strategies::pushHouse()
{
    // The client adds each frame's skills to those it has; each frame holds the bar and the upgrade.
    const auto writeHead = [this](MessageWriter& message, size_t count) {
        // Five slots of four bytes fill offsets 4 to 23, so the count follows at 24 and the first
        // skill at 36.
        for (size_t slot = 0; slot < m_bar.size(); ++slot)
            message.i32(4 + 4 * slot, m_bar[slot]);
        message.i32(24, static_cast<int>(count)).i32(28, m_upgrade.id).i32(32, m_upgrade.secondsLeft());
    };
    pushPages(server(), {MsgId::StrategicHouseInfo, /*first*/ 36, StrategySkill::kRecordSize}, m_skills, writeHead,
              [](MessageWriter& message, size_t at, const auto& skill) { skill.second.write(message, at); });
}

void Strategies::startUpgrade(int id)
{
    const auto known = m_skills.find(id);
    // A skill not yet known counts as level 0, so its first upgrade is what teaches it.
    const int level = known == m_skills.end() ? 0 : known->second.level;
    const StrategyConfigMgr& table = *StrategyConfigMgr::singleton();
    const StrategyUpgradeData* row = table.getStrategyUpgradeData(id, level);
    if (m_upgrade.isRunning() || !row || level >= table.getMaxLevel(id))
        return;
    // Payment comes after every other check, so that a refused upgrade costs nothing.
    if (!server().feature<City>()->spendOrBuyPricedAsGold(static_cast<Balance>(row->cost.first), row->cost.second))
        return;
    m_upgrade = Research::startingNow(id, row->time);
    server().push(MessageWriter(MsgId::StrategyUpgradeStarted, 12).i32(4, id).i32(8, row->time));
}

void Strategies::speedUp()
{
    // The running check comes first: without an upgrade no gems are spent.
    if (m_upgrade.isRunning() && server().spend(Balance::Gems, gem_price::ofTimer(m_upgrade.secondsLeft())))
        finishUpgrade();
}

void Strategies::finishUpgrade()
{
    // A skill upgraded from nothing is created here at level 0 with no id, hence the id is set and
    // the level becomes 1. A known skill keeps its durability.
    StrategySkill& skill = m_skills[m_upgrade.id];
    skill.id = m_upgrade.id;
    ++skill.level;
    m_upgrade = {};

    MessageWriter message(MsgId::StrategyUpgraded, 4 + StrategySkill::kRecordSize);
    skill.write(message, 4);
    server().push(message);
}

void Strategies::equip(int id, uint8_t slot)
{
    // An id stands in one slot at most: to move a skill, its old slot must be unloaded first. A
    // different skill already in the slot is simply replaced.
    if (slot >= m_bar.size() || !m_skills.contains(id) || std::ranges::count(m_bar, id) > 0)
        return;
    m_bar[slot] = id;
    server().push(MessageWriter(MsgId::StrategyEquipped, 12).i32(4, id).u8(8, slot));
}

void Strategies::unload(uint8_t slot)
{
    if (slot >= m_bar.size())
        return;
    m_bar[slot] = 0;
    server().push(MessageWriter(MsgId::StrategyUnloaded, 8).u8(4, slot));
}

void Strategies::repairOne(int id)
{
    const auto skill = m_skills.find(id);
    if (skill != m_skills.end() && repair({&skill->second}))
        server().push(MessageWriter(MsgId::StrategyRepaired, 8).i32(4, id));
}

void Strategies::repairAll()
{
    std::vector<StrategySkill*> skills;
    for (auto& [id, skill] : m_skills)
        skills.push_back(&skill);
    if (repair(skills))
        server().push(MessageWriter(MsgId::AllStrategiesRepaired, 4));
}

bool Strategies::repair(const std::vector<StrategySkill*>& skills)
{
    constexpr int kIntact = StrategySkill::kIntact;
    Balance currency = Balance::Elixir;
    int price = 0;
    for (const StrategySkill* skill : skills)
    {
        if (const auto* row = StrategyConfigMgr::singleton()->getStrategyUpgradeData(skill->id, skill->level))
        {
            currency = static_cast<Balance>(row->fatigue.first);
            // Each skill pays for the share it has lost, rounded down by itself: a full price of
            // 50 at durability 60 gives 50 * 40 / 100 = 20. Multiplying before dividing keeps the
            // share from becoming 0.
            price += row->fatigue.second * (kIntact - skill->durability) / kIntact;
        }
    }
    // One payment covers the whole list, and durability changes only after it succeeds, so there
    // is no partial repair.
    if (!server().feature<City>()->spendOrBuy(currency, price))
        return false;
    for (StrategySkill* skill : skills)
        skill->durability = kIntact;
    return true;
}
} // namespace standin
