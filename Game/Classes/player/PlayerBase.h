// What the logged-in player shares with the records of opponents: identity, balances and the shield.
// Credit is gems, money is gold, crystal is elixir, and orbit tokens are those of the world map.
#pragma once

#include "player/IPlayer.h"

#include <map>
#include <string>
#include <vector>

class Building;
class GameObject;

// The older city model's buildings by instance id. The objects belong to the object manager.
using BuildingList = std::map<int, Building*>;

class PlayerBase : public IPlayer
{
public:
    static constexpr size_t kMaxNameBytes = 32;

    enum class Kind
    {
        Main = 1,
        Chosen = 2,
        Dungeon = 3,
    };

    Kind GetKind() const { return m_kind; }
    // Silently empties gems, gold and elixir with their maxima and stores, drops the picked object and stops the kept
    // UI effects. All else stays.
    virtual void ResetAll();

    // These are stored without a report.
    void SetUserId(int64_t id) { m_userId = id; }
    int64_t GetUserId() const override { return m_userId; }
    void SetName(const char* name);
    const char* GetName() const override { return m_name.c_str(); }
    void SetLogined(bool loggedIn) { m_isLoggedIn = loggedIn; }
    bool IsLogined() const { return m_isLoggedIn; }
    void setNewPlayerFlag(bool isNew) { m_isNewPlayer = isNew; }
    bool isNewPlayerFlag() const { return m_isNewPlayer; }
    void SetHead(uint8_t portrait) { m_head = portrait; }
    int GetHead() const { return m_head; }
    void SetLevel(uint8_t level) { m_level = level; }
    int GetLevel() const { return m_level; }
    void SetGender(uint8_t gender) { m_gender = gender; }
    int GetGender() const { return m_gender; }
    void SetExp(unsigned exp) { m_exp = exp; }
    unsigned GetExp() const { return m_exp; }
    void SetPopularity(int popularity) { m_popularity = popularity; }
    int GetPopularity() const { return m_popularity; }
    void SetMutetime(unsigned seconds) { m_muteTime = seconds; }
    unsigned GetMutetime() const { return m_muteTime; }
    void SetLogoutTime(unsigned seconds) { m_logoutTime = seconds; }
    unsigned GetLogoutTime() const { return m_logoutTime; }
    void SetBuildingQueueMax(uint8_t builders) { m_builders = builders; }
    int GetBuildingQueueMax() const { return m_builders; }

    // From here on, every setter and modifier reports. A gain of gems, gold or elixir by a modifier also chimes.
    void SetCredit(int gems);
    void ModifyCredit(int delta);
    int GetCredit() const { return m_gems; }

    void SetMoney(int gold);
    virtual void ModifyMoney(int delta);
    int GetMoney() const { return m_gold; }
    void SetMaxMoney(int gold);
    void ModifyMaxMoney(int delta) { SetMaxMoney(m_maxGold + delta); }
    int GetMaxMoney() const { return m_maxGold; }

    void SetCrystal(int elixir);
    virtual void ModifyCrystal(int delta);
    int GetCrystal() const { return m_elixir; }
    void SetMaxCrystal(int elixir);
    void ModifyMaxCrystal(int delta) { SetMaxCrystal(m_maxElixir + delta); }
    int GetMaxCrystal() const { return m_maxElixir; }

    // What a raided city holds in its stores.
    void ModifyStorageMoney(int delta);
    int GetStorageMoney() const { return m_storedGold; }
    void ModifyStorageCrystal(int delta);
    int GetStorageCrystal() const { return m_storedElixir; }

    void SetHonorPoint(int honour);
    int GetHonorPoint() const { return m_honour; }

    void SetBattlePower(unsigned power);
    unsigned GetBattlePower() const { return m_battlePower; }
    // Of the raided player only: five times its battle power over the main player's, and at most 20.
    unsigned GetPlunderScale() const { return m_plunderScale; }

    // Despite the name, the seconds that the shield has left.
    void SetProtectEndTime(unsigned seconds);
    unsigned GetProtectEndTime() const;

    void setArenaTokens(int tokens);
    void modifyArenaTokens(int delta) { setArenaTokens(m_arenaTokens + delta); }
    int getArenaTokens() const { return m_arenaTokens; }
    void setOrbitTokens(int tokens);
    void modifyOrbitTokens(int delta) { setOrbitTokens(m_orbitTokens + delta); }
    int getOrbitTokens() const { return m_orbitTokens; }

    // The older building list. No building is ever stored in it in the game: its insert stores nothing.
    Building* GetBuilding(int id) const;
    BuildingList& GetBuildingList() { return m_buildings; }
    const BuildingList& GetBuildingList() const { return m_buildings; }
    Building* GetCityCenter() const { return m_cityCenter; }
    // Nothing in the game sets it; tests do.
    void SetCityCenter(Building* building) { m_cityCenter = building; }
    int GetBuildingCount() const { return static_cast<int>(m_buildings.size()); }
    bool _addBuilding(Building*, bool) { return true; }
    virtual void PickUpGameObject(GameObject* object, bool picked);
    GameObject* GetPickedObject() const { return m_pickedObject; }
    bool IsPicked() const { return m_isPicked; }
    // Buildings counted under a type, walking in id order up to the first one without a table row.
    int GetBuildingNumByID(unsigned short type) const;
    // The same walk, which also ends at the first building below that level.
    int GetBuildingNumByIdLvl(unsigned short type, unsigned char level) const;
    // How many of a type the city centre allows at its own level, or at the level the tables hold.
    int GetBuildingMaxNumByID(unsigned short type) const;
    int GetBuildingLimitNumByID(unsigned short type) const;
    // What a gold or elixir store or producer holds, else 0.
    int GetBuildingStorage(int id) const;
    void GetBuildingBindHerosValue(Building* building, int& first, int& second, int& third) const;
    void _reFlashBuildingBindHerosNode(Building* building);
    // Adds or takes a store's capacity to the maximum gold or elixir.
    virtual void ApplyBuildingAttri(int id, bool apply);

protected:
    explicit PlayerBase(Kind kind) : m_kind(kind) {}

    void _storeAndReport(E_UpdatePlayerType type, int& field, int value);

    float m_shieldSeconds = 0;
    // UI effects that last until the next reset; each handle stands for itself and the one after it.
    std::vector<int32_t> m_effectHandles;

private:
    // Empties the older building list.
    void _initBuilding();

    Kind m_kind;
    BuildingList m_buildings;
    Building* m_cityCenter = nullptr;
    GameObject* m_pickedObject = nullptr;
    bool m_isPicked = false;
    int64_t m_userId = -1;
    std::string m_name;
    bool m_isLoggedIn = false;
    bool m_isNewPlayer = false;
    uint8_t m_head = 0;
    uint8_t m_level = 0;
    uint8_t m_gender = 0;
    uint8_t m_builders = 0;
    unsigned m_exp = 0;
    int m_popularity = 0;
    unsigned m_muteTime = 0;
    unsigned m_logoutTime = 0;

    int m_gems = 0;
    int m_gold = 0;
    int m_maxGold = 0;
    int m_storedGold = 0;
    int m_elixir = 0;
    int m_maxElixir = 0;
    int m_storedElixir = 0;
    int m_honour = 0;
    unsigned m_battlePower = 0;
    unsigned m_plunderScale = 0;
    int m_arenaTokens = 0;
    int m_orbitTokens = 0;
};
