// What the hero screens ask of the heroes: a summons, an item or a star for a hero, and its soldiers' unlocking,
// upgrading and leading. The shards and the items come out of the bag first, and the hero's news follows.
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/city/City.h"

#include <algorithm>

namespace standin
{
namespace
{
// Keeps no state of its own. A handler looks up the hero and the table rows, takes the price, and
// only then changes the hero and pushes the news, so a request turned down by the first checks
// costs nothing.
class HeroGrowth : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::SummonHero, [this](const MessageReader& request) { summon(request.i32(8)); });
        server().onRequest(MsgId::UseItem, [this](const MessageReader& request) {
            useItem(request.i32(8), request.i32(12), request.i32(16));
        });
        server().onRequest(MsgId::BuyItems,
                           [this](const MessageReader& request) { buyItems(request.i32(8), request.i32(12)); });
        server().onRequest(MsgId::UpgradeHeroStar, [this](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                raiseStar(*hero);
        });
        server().onRequest(MsgId::ChooseSoldier, [this](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                lead(*hero, request.i32(12));
        });
        server().onRequest(MsgId::UnlockSoldier, [this](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                unlock(*hero, request.i32(12));
        });
        server().onRequest(MsgId::UpgradeSoldier, [this](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                upgrade(*hero, request.i32(12), request.i32(16));
            // Whatever became of it, so that the client's button works again.
            server().push(MessageWriter(MsgId::SoldierUpgraded, 8).i32(4, request.i32(12)));
        });
    }

private:
    Heroes& heroes() const { return *server().feature<Heroes>(); }
    Bag& bag() const { return *server().feature<Bag>(); }

    // Takes the items if the bag holds them all.
    bool take(int itemId, int count)
    {
        // All or nothing: with 3 held and 5 asked for, the bag stays as it is. A count of zero
        // succeeds without touching the bag, which lets a table row without a price through.
        if (count > 0 && bag().count(itemId) < count)
            return false;
        if (count > 0)
            bag().add(itemId, -count);
        return true;
    }

    // The hero must already have this soldier, since at() throws otherwise. Unlike
    // Heroes::pushTroop, it can report a soldier that the hero does not lead at the moment.
    void pushSoldier(const Hero& hero, int soldierId)
    {
        const Troop& troop = hero.troops.at(static_cast<uint8_t>(soldierId));
        server().push(MessageWriter(MsgId::HeroSoldier, 8)
                          .u8(4, hero.id)
                          .u8(5, static_cast<uint8_t>(soldierId))
                          .u8(6, troop.level)
                          .u8(7, troop.count));
        heroes().tellBattlePower();
    }

    void summon(int id)
    {
        const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(id);
        // The shards are taken by the last test, so an unknown id or a hero who is already there
        // costs none. The test for an owned hero also protects its progress, because Heroes::add
        // would overwrite it with a fresh one.
        if (!config || heroes().find(id) || !take(config->heroChip.first, config->heroChip.second))
            return;
        if (const Hero* hero = heroes().summon(id))
            heroes().pushHero(*hero);
    }

    void useItem(int heroId, int itemId, int count)
    {
        const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
        // Boxes are dealt with before the hero is looked up, as opening them needs none.
        if (item && item->type == ItemConfig::Box)
        {
            for (int opened = 0; opened < count; ++opened)
                bag().openBox(itemId);
            return;
        }
        Hero* hero = heroes().find(heroId);
        // The type is checked before the items are taken, so an item that gives no hero experience
        // stays in the bag.
        if (!item || !hero || item->type != ItemConfig::HeroExp || !take(itemId, count))
            return;
        heroes().gainExperience(*hero, item->value * count);
    }

    void buyItems(int itemId, int count)
    {
        const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
        // The count is checked before the gems are spent, and the items are added only once the
        // spending has succeeded.
        if (item && count > 0 && server().spend(Balance::Gems, item->quickBuy * count))
            bag().add(itemId, count);
    }

    // Honour must be there; elixir that is missing is paid in gems, as the client offered.
    void raiseStar(Hero& hero)
    {
        const HeroExConfigMgr* growth = HeroExConfigMgr::singleton();
        const int levelType = HeroConfigManager::singleton()->GetConfig(hero.id)->lvType;
        const HeroStarLV* now = growth->getHeroStarLV(levelType, hero.star);
        // A missing row for the next star means that the hero has reached the last one. The hero
        // must also stand at the highest level that its present star allows: with a limit of 20,
        // level 19 is refused.
        if (!now || !growth->getHeroStarLV(levelType, hero.star + 1) || hero.level < now->maxLvl)
            return;
        // The first pass only looks, so that a shortage of one resource is found before another
        // has been spent. Elixir is let through here because the second pass can buy what is
        // missing.
        for (const auto& [type, amount] : now->needUse)
        {
            if (server().balance(static_cast<Balance>(type)) < amount && type != static_cast<int>(Balance::Elixir))
                return;
        }
        for (const auto& [type, amount] : now->needUse)
        {
            const auto resource = static_cast<Balance>(type);
            if (!(resource == Balance::Elixir ? server().feature<City>()->spendOrBuy(resource, amount)
                                              : server().spend(resource, amount)))
                return;
        }
        // The star decides the level limit that Heroes::gainExperience applies, so experience held
        // back at the old limit can count towards a level at the next gain.
        ++hero.star;
        heroes().pushAttributes(hero);
    }

    void lead(Hero& hero, int soldierId)
    {
        if (!hero.troops.contains(static_cast<uint8_t>(soldierId)))
            return;
        hero.soldierId = static_cast<uint8_t>(soldierId);
        heroes().pushAttributes(hero);
    }

    void unlock(Hero& hero, int soldierId)
    {
        // The row of level 0 holds the price of unlocking, while an unlocked soldier starts at
        // level 1. Its troop starts empty and has to be trained.
        const SoldierConfigLV* locked = SoldierConfigManager::singleton()->GetConfig(soldierId, 0);
        const auto id = static_cast<uint8_t>(soldierId);
        if (!locked || hero.troops.contains(id) || !take(locked->upgradeItem.first, locked->upgradeItem.second))
            return;
        hero.troops[id] = {.level = 1, .count = 0};
        pushSoldier(hero, soldierId);
    }

    // Missing badges are bought for gems at their quick price, and missing gold or elixir as the city sells it.
    void upgrade(Hero& hero, int soldierId, int offeredGems)
    {
        const auto id = static_cast<uint8_t>(soldierId);
        const auto troop = hero.troops.find(id);
        if (troop == hero.troops.end())
            return;
        const SoldierConfigManager* soldiers = SoldierConfigManager::singleton();
        const SoldierConfigLV* now = soldiers->GetConfig(soldierId, troop->second.level);
        // The present level's row gives both the price of the next level and the hero level needed
        // for it. Without a row for the next level the soldier is at its highest, and nothing is
        // charged.
        if (!now || !soldiers->GetConfig(soldierId, troop->second.level + 1) || hero.level < now->heroLv)
            return;

        const auto [badge, badgesNeeded] = now->upgradeItem;
        // Capped at the need, so that a full bag does not make the number to buy negative. With 10
        // needed, 4 held and a quick price of 5, the gems come to 6 * 5 = 30.
        const int badgesHeld = std::min(bag().count(badge), badgesNeeded);
        const ItemConfig* badgeItem = ItemConfigMgr::singleton()->getItemConfig(badge);
        const int badgeGems = (badgesNeeded - badgesHeld) * (badgeItem ? badgeItem->quickBuy : 0);
        // The offered gems are the most that the badges may cost: a price of 30 against an offer
        // of 20 ends the upgrade before anything is spent.
        if (badgeGems > offeredGems || (badgeGems > 0 && !server().spend(Balance::Gems, badgeGems)))
            return;
        const auto [resource, price] = now->upgradeAttribute;
        if (!server().feature<City>()->spendOrBuy(static_cast<Balance>(resource), price))
        {
            // The gems for the badges were spent before the city was asked, so they go back when
            // the city's price cannot be met. The held badges have not left the bag yet and need
            // no return.
            server().earn(Balance::Gems, badgeGems);
            return;
        }
        // Only the held badges leave the bag. Those bought for gems are used up at once and never
        // enter it.
        if (badgesHeld > 0)
            bag().add(badge, -badgesHeld);
        // The soldiers that the new level adds come with it, as the upgrade's dialog promised.
        const int gain = soldiers->getSoldierMaxSoldier(soldierId, troop->second.level + 1) -
                         soldiers->getSoldierMaxSoldier(soldierId, troop->second.level);
        // The gain is reckoned from the old level, so the level may rise only after this. If the
        // limit grows from 20 to 24, a troop of 15 becomes 19: the losses it had remain. The clamp
        // keeps the sum within the 8-bit count.
        troop->second.count = static_cast<uint8_t>(std::clamp(troop->second.count + gain, 0, 255));
        ++troop->second.level;
        pushSoldier(hero, soldierId);
    }
};

const Feature::Registration<HeroGrowth> registration("hero growth");
} // namespace
} // namespace standin
