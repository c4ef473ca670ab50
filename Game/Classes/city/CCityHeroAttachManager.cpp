/*
 * Keeps two maps in step: the heroes of each building by place, and the building of each hero.
 * Requests only send a message; the maps change when the server's messages reach the two handlers,
 * which initMsg must have registered. Both handlers store through attachHero and then tell the
 * listeners.
 */
#include "city/CCityHeroAttachManager.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"

#include <algorithm>

namespace
{
// A place code sizes an array.
constexpr int kHighestPlaceCode = 255;
} // namespace

CCityHeroAttachManager::~CCityHeroAttachManager()
{
    NetMessage::Instance()->UnregisterListener(this);
}

void CCityHeroAttachManager::initMsg()
{
    NetMessage* messages = NetMessage::Instance();
    messages->RegisterListener(MsgId::StationedHeroes, this, &CCityHeroAttachManager::handleSyncEnterData);
    messages->RegisterListener(MsgId::StationHeroResult, this, &CCityHeroAttachManager::handleEnterData);
    GameReloadManager::sharedManager()->Register(this);
}

void CCityHeroAttachManager::requestAttachHero(int heroId, int buildIndex, int placeCode)
{
    MessageWriter(MsgId::StationHero, 20).i32(8, heroId).i32(12, buildIndex).i32(16, placeCode).send();
}

void CCityHeroAttachManager::requestRemoveHero(int heroId) const
{
    const int buildIndex = getBuildByHeroID(heroId);
    const std::vector<int>* heroes = getHeroByBuildID(buildIndex);
    if (!heroes)
        return;
    const bool isCamp = getBuildTypeIDByHeroID(heroId) == building_type::kHeroCamp;
    // The same place has another code in a camp than in a tower: place 2 is code 3 in the first
    // and 12 in the second.
    for (int place = 0; place < std::ssize(*heroes); ++place)
    {
        if ((*heroes)[place] == heroId)
            requestAttachHero(kNoHero, buildIndex, isCamp ? campPlaceCode(place) : towerPlaceCode(place));
    }
}

void CCityHeroAttachManager::attachHero(int buildIndex, int place, int heroId)
{
    // placeOfCode turns code 0 into -1, which ends here.
    if (place < 0)
        return;
    // For an empty place this passes kNoHero, which is never a key of m_buildingByHero, so nothing
    // happens. It can shorten the building's list, hence the size is tested only afterwards.
    removeByHeroID(getHeroAt(buildIndex, place));

    std::vector<int>& heroes = m_heroesByBuilding[buildIndex];
    if (place >= std::ssize(heroes))
        heroes.resize(place + 1, kNoHero);
    heroes[place] = heroId;
    if (heroId != kNoHero)
        m_buildingByHero[heroId] = buildIndex;
}

void CCityHeroAttachManager::removeByHeroID(int heroId)
{
    // Takes the hero out of one map and yields the building whose list must be changed in the
    // other.
    const auto stationed = m_buildingByHero.extract(heroId);
    if (!stationed)
        return;
    std::vector<int>& heroes = m_heroesByBuilding[stationed.mapped()];
    std::ranges::replace(heroes, heroId, kNoHero);
    // Empty places are trimmed from the end only, as an index is a place: [7, -1, 9] becomes [7]
    // without 9, but [-1, -1, 9] without 7.
    while (!heroes.empty() && heroes.back() == kNoHero)
        heroes.pop_back();
}

void CCityHeroAttachManager::clear()
{
    m_heroesByBuilding.clear();
    m_buildingByHero.clear();
}

const std::vector<int>* CCityHeroAttachManager::getHeroByBuildID(int buildIndex) const
{
    const auto found = m_heroesByBuilding.find(buildIndex);
    return found == m_heroesByBuilding.end() ? nullptr : &found->second;
}

int CCityHeroAttachManager::getHeroAt(int buildIndex, int place) const
{
    const std::vector<int>* heroes = getHeroByBuildID(buildIndex);
    return heroes && place >= 0 && place < std::ssize(*heroes) ? (*heroes)[place] : kNoHero;
}

int CCityHeroAttachManager::getBuildByHeroID(int heroId) const
{
    const auto found = m_buildingByHero.find(heroId);
    return found == m_buildingByHero.end() ? kNoBuilding : found->second;
}

int CCityHeroAttachManager::getBuildTypeIDByHeroID(int heroId) const
{
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city || !m_buildingByHero.contains(heroId))
        return 0;
    const CCityController* building = city->getBuilding(getBuildByHeroID(heroId));
    return building ? building->getBuildType() : 0;
}

void CCityHeroAttachManager::handleSyncEnterData(const char* frame)
{
    const MessageReader msg(frame);
    // The message holds the full list, so heroes that it does not name are no longer stationed.
    clear();
    for (const MessageReader& entry : msg.records(/*first*/ 8, /*size*/ 12, /*count*/ msg.u32(4)))
    {
        // A code outside 1 to 255 skips its entry. This bounds the list that attachHero resizes:
        // code 255 is place 254, so 255 entries at most.
        const int code = entry.i32(8);
        if (code > 0 && code <= kHighestPlaceCode)
            attachHero(/*buildIndex*/ entry.i32(4), placeOfCode(code), /*heroId*/ entry.i32(0));
    }
    _notify(kNoBuilding, -1, kNoHero);
}

void CCityHeroAttachManager::handleEnterData(const char* frame)
{
    const MessageReader msg(frame);
    const bool accepted = msg.u8(4) != 0;
    const int heroId = msg.i32(8);
    const int buildIndex = msg.i32(12);
    const int code = msg.i32(16);
    // A refused request changes nothing and tells no listener.
    if (!accepted || code < 0 || code > kHighestPlaceCode)
        return;

    // Here code 0 means the first place; placeOfCode would give -1, and attachHero would ignore
    // the change.
    const int place = code == 0 ? 0 : placeOfCode(code);
    // attachHero clears only the former holder of the new place. Without this a hero who moves
    // would stay listed in the old building too.
    if (heroId > 0)
        removeByHeroID(heroId);
    attachHero(buildIndex, place, heroId);
    _notify(buildIndex, place, heroId);
}

void CCityHeroAttachManager::_notify(int buildIndex, int place, int heroId)
{
    for (ICityHeroAttachManagerListener* listener : m_listeners)
        listener->onAttachHeroChanged(buildIndex, place, heroId);
}
