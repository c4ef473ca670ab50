// Stations the account's heroes in its camps and towers.
#include "data/city/BuildingTypeIds.h"
#include "data/hero/CHeroEnterBuildingCfg.h"
#include "standin/base/Archive.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/city/City.h"

#include <utility>
#include <vector>

namespace standin
{
namespace
{
constexpr int kNoHero = -1;
constexpr int kCampCode = 1;
constexpr int kFirstTowerCode = 10;

class Stations : public Feature
{
public:
    void install() override
    {
        // Ahead of the heroes themselves, so that the camps do not start out as empty.
        server().atLogin(LoginPhase::City, [this] { pushList(); });
        server().onRequest(MsgId::StationHero, std::bind_front(&Stations::change, this));
        server().onRefusal(MsgId::StationHero, [this](const MessageReader& request, int) { answer(request, false); });
    }

    // The veteran's third camp is left for the player to fill. A new player's camp is guarded by the weaker of his
    // two first heroes, so that the steward's lesson of the guard leads to a stronger one.
    void loadScenario(Scenario scenario) override
    {
        constexpr int kBallista = 32;
        constexpr int kBrannoc = 1;
        constexpr int kWren = 2;
        if (scenario != Scenario::Veteran)
            return startIn(building_type::kHeroBase, 0, kWren, kCampCode);
        startIn(building_type::kHeroBase, 0, kBrannoc, kCampCode);
        startIn(building_type::kHeroBase, 1, kWren, kCampCode);
        startIn(kBallista, 0, /*heroId*/ 5, kFirstTowerCode);
    }

    void keep(Archive& archive) override { archive("codesByHero", m_codesByHero); }

private:
    Heroes& heroes() const { return *server().feature<Heroes>(); }

    void startIn(int buildingType, size_t ordinal, int heroId, int code)
    {
        const std::vector<int> buildings = server().feature<City>()->indexesOf(buildingType);
        Hero* hero = heroes().find(heroId);
        if (hero && ordinal < buildings.size())
            put(*hero, buildings[ordinal], code);
    }

    void put(Hero& hero, int buildingIndex, int code)
    {
        hero.buildingId = static_cast<uint16_t>(buildingIndex);
        m_codesByHero[hero.id] = code;
    }

    bool isPlace(int buildingIndex, int code) const
    {
        const Building* building = server().feature<City>()->find(buildingIndex);
        if (!building)
            return false;
        if (building->type == building_type::kHeroBase)
            return code == kCampCode;
        const int slots = CHeroEnterBuildingCfg::singleton()->getMaxHero(building->type);
        return code >= kFirstTowerCode && code < kFirstTowerCode + slots;
    }

    void change(const MessageReader& request)
    {
        const int heroId = request.i32(8);
        const int buildingIndex = request.i32(12);
        const int code = request.i32(16);
        Hero* entering = heroes().find(heroId);
        const bool accepted = (entering || heroId == kNoHero) && isPlace(buildingIndex, code);
        answer(request, accepted);
        if (!accepted)
            return;

        for (auto& [id, hero] : heroes().all())
        {
            if (hero.buildingId == buildingIndex && m_codesByHero[id] == code)
            {
                hero.buildingId = 0;
                heroes().pushAttributes(hero);
            }
        }
        if (entering)
        {
            put(*entering, buildingIndex, code);
            heroes().pushAttributes(*entering);
        }
    }

    void answer(const MessageReader& request, bool accepted)
    {
        server().push(MessageWriter(MsgId::StationHeroResult, 20).u8(4, accepted).bytes(8, request.bytes(8, 12)));
    }

    void pushList()
    {
        // The client takes each frame for all the stationed heroes: it gets as many as one frame holds.
        constexpr size_t kFirstEntry = 8;
        constexpr size_t kEntrySize = 12;
        std::vector<std::pair<int, int>> stationed; // Of each, its id and its building's.
        for (const auto& [id, hero] : heroes().all())
        {
            if (hero.buildingId != 0)
                stationed.emplace_back(id, hero.buildingId);
        }
        const size_t count = server().fitting(MsgId::StationedHeroes, kFirstEntry, kEntrySize, stationed.size());
        MessageWriter message(MsgId::StationedHeroes, kFirstEntry + kEntrySize * count);
        for (size_t index = 0; index < count; ++index)
        {
            const auto [id, buildingId] = stationed[index];
            const size_t entry = kFirstEntry + kEntrySize * index;
            message.i32(entry, id).i32(entry + 4, buildingId).i32(entry + 8, m_codesByHero[id]);
        }
        server().push(message.u32(4, static_cast<uint32_t>(count)));
    }

    std::map<int, int> m_codesByHero;
};

// Named to sort after the heroes and the city, which its scenario needs.
const Feature::Registration<Stations> registration("stations");
} // namespace
} // namespace standin
