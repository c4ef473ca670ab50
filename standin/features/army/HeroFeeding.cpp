// Items fed to a hero: experience items raise its level, skill items and other heroes' shards its skill. The bag's
// counts go out first, then the hero, so that a dialog that refills from the bag on the hero's change sees the new
// counts.
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kHeroIdOffset = 8;
constexpr size_t kCountOffset = 12;
constexpr size_t kFirstEntry = 16;
constexpr size_t kEntrySize = 8;

class HeroFeeding : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::FeedHeroExperience, [this](const MessageReader& request) {
            feed(request, {ItemConfig::HeroExp}, [this](Hero& hero, int64_t exp) { levelUp(hero, exp); });
        });
        server().onRequest(MsgId::UpgradeSkillByItems, [this](const MessageReader& request) {
            feed(request, {ItemConfig::SkillExp, ItemConfig::HeroShard},
                 [this](Hero& hero, int64_t exp) { raiseSkill(hero, exp); });
        });
    }

private:
    // Takes the listed items of the allowed types out of the bag, as far as it holds them, and gives the hero their
    // value. A request for a hero that the account lacks changes nothing.
    void feed(const MessageReader& request, std::initializer_list<int> types,
              const std::function<void(Hero&, int64_t)>& give)
    {
        Hero* hero = server().feature<Heroes>()->find(request.i32(kHeroIdOffset));
        if (!hero)
            return;
        Bag& bag = *server().feature<Bag>();
        int64_t exp = 0;
        for (const MessageReader entry : request.records(kFirstEntry, kEntrySize, request.u8(kCountOffset)))
        {
            const int itemId = entry.i32(0);
            const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
            const int count = std::min(entry.i32(4), bag.count(itemId));
            if (!item || count <= 0 || std::ranges::find(types, item->type) == types.end())
                continue;
            bag.add(itemId, -count);
            exp += int64_t{count} * item->value;
        }
        give(*hero, exp);
    }

    void levelUp(Hero& hero, int64_t exp)
    {
        server().feature<Heroes>()->gainExperience(hero, static_cast<int>(std::min<int64_t>(exp, INT32_MAX)));
    }

    void raiseSkill(Hero& hero, int64_t exp)
    {
        const CSkillConfingMgr* skills = CSkillConfingMgr::singleton();
        const int skillId = HeroConfigManager::singleton()->GetConfig(hero.id)->autoSkill;
        const int maxLevel = skills->getSkillMaxLv(skillId);
        int64_t gathered = hero.skillExp + exp;
        for (; hero.skillLevel < maxLevel && gathered >= skills->getSkillUpgradeExp(skillId, hero.skillLevel);
             ++hero.skillLevel)
            gathered -= skills->getSkillUpgradeExp(skillId, hero.skillLevel);
        hero.skillExp =
            static_cast<uint16_t>(hero.skillLevel < maxLevel ? std::clamp<int64_t>(gathered, 0, UINT16_MAX) : 0);
        server().feature<Heroes>()->pushAttributes(hero);
    }
};

const Feature::Registration<HeroFeeding> registration("army_feeding");
} // namespace
} // namespace standin
