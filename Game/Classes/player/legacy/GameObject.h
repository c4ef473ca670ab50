// The plain records of the older city model: objects that stand on the map cells of the older city view. Only the
// object manager makes and destroys them.
#pragma once

#include <cstdint>

class INode;
struct T_BuildInfo;
struct T_BuildLvlInfo;
struct T_BuildingBindHeroLevelInfo;
struct T_SoldierInfo;

enum E_GameObjectType : int32_t
{
    E_GameObject_Plain = 0, // also a corpse
    E_GameObject_Creature = 1,
    E_GameObject_Building = 2,
    E_GameObject_Soldier = 3,
    E_GameObject_Magic = 5,
};

// What a building stores or does.
enum E_BuildingSubType : uint8_t
{
    E_Building_GoldStore = 10,   // behind the player's own gold
    E_Building_ElixirStore = 11, // behind the player's own elixir
    E_Building_GoldMine = 12,
    E_Building_ElixirPump = 15,
};

class GameObject
{
public:
    explicit GameObject(E_GameObjectType type = E_GameObject_Plain) : m_type(type) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    virtual void SetBaseID(unsigned short id) { m_baseId = id; }
    virtual ~GameObject() = default;

    E_GameObjectType GetType() const { return m_type; }
    unsigned short GetBaseID() const { return m_baseId; }
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    void SetPos(unsigned short x, unsigned short y)
    {
        m_x = x;
        m_y = y;
    }
    unsigned short GetX() const { return m_x; }
    unsigned short GetY() const { return m_y; }
    // How the older scene finds the object's map node; 0 without one.
    void SetSceneHandle(uint32_t handle) { m_sceneHandle = handle; }
    uint32_t GetSceneHandle() const { return m_sceneHandle; }
    // The node that the older battle model fights with; not owned.
    void SetNode(INode* node) { m_node = node; }
    INode* GetNode() const { return m_node; }

private:
    uint32_t m_sceneHandle = 0;
    INode* m_node = nullptr;
    E_GameObjectType m_type;
    unsigned short m_baseId = 0;
    int m_id = 0;
    unsigned short m_x = 0;
    unsigned short m_y = 0;
};

class Creature : public GameObject
{
public:
    Creature() : GameObject(E_GameObject_Creature) {}

protected:
    explicit Creature(E_GameObjectType type) : GameObject(type) {}
};

class Soldier : public Creature
{
public:
    Soldier() : Creature(E_GameObject_Soldier) {}
    void SetBaseID(unsigned short id) override;
    const T_SoldierInfo* GetInfo() const { return m_info; }

private:
    const T_SoldierInfo* m_info = nullptr;
};

class Corpse : public GameObject
{
public:
    Corpse() : GameObject(E_GameObject_Plain) {}
};

class Magic : public GameObject
{
public:
    Magic() : GameObject(E_GameObject_Magic) {}
};

// The sizes of a building type that the older battle model reads.
struct BuildingBaseInfo
{
    uint8_t size = 0;  // The footprint's side, in cells.
    uint8_t extra = 0; // Added to half the side.
};

class Building : public GameObject
{
public:
    // Of the capacity: the store from which the building can be collected.
    static constexpr float kCollectableShare = 0.05f;
    static constexpr float kProductionStep = 5.0f; // seconds
    static constexpr int kProductionStepsPerHour = 720;

    Building() : GameObject(E_GameObject_Building) {}
    void SetBaseID(unsigned short id) override;

    // Counts the running timer down, then produces in steps of five seconds.
    void Update(float seconds);
    // The seconds that the next build or upgrade takes, or a running one when the total time is negative.
    int GetSpareTotalTime() const;

    void SetLvl(uint8_t level);
    uint8_t GetLvl() const { return m_level; }
    const T_BuildInfo* GetInfo() const { return m_info; }
    const T_BuildLvlInfo* GetLvlInfo() const { return m_levelInfo; }
    // The older static data has no sizes, so a building is given its record, or has none.
    void SetBaseInfo(const BuildingBaseInfo* info) { m_baseInfo = info; }
    const BuildingBaseInfo* GetBaseInfo() const { return m_baseInfo; }

    // Seconds of the running build, upgrade or repair; 0 when none. Starting one also marks the timer restarted.
    void StartTimer(float seconds, int totalSeconds);
    float GetTimeLeft() const { return m_timeLeft; }
    int GetTotalTime() const { return m_totalTime; }
    bool IsRestarted() const { return m_isRestarted; }

    void SetStore(float store) { m_store = store; }
    float GetStore() const { return m_store; }
    void SetProduceTimer(float seconds) { m_produceTimer = seconds; }
    float GetProduceTimer() const { return m_produceTimer; }
    void SetUsable(bool usable) { m_isUsable = usable; }
    bool IsUsable() const { return m_isUsable; }
    void SetCollectable(bool collectable) { m_isCollectable = collectable; }
    bool IsCollectable() const { return m_isCollectable; }

private:
    void _countDown(float seconds);
    void _produce(float seconds);

    float m_timeLeft = 0;
    int m_totalTime = 0;
    float m_store = -1.0f;
    float m_produceTimer = 0;
    uint8_t m_level = 0;
    bool m_isRestarted = false;
    bool m_isUsable = true;
    bool m_isCollectable = false;
    const T_BuildInfo* m_info = nullptr;
    const T_BuildLvlInfo* m_levelInfo = nullptr;
    const BuildingBaseInfo* m_baseInfo = nullptr;
};

// A hero-bound building's experience; nothing reads it.
class BuildingBindHeroExpLevel
{
public:
    virtual ~BuildingBindHeroExpLevel() = default;
    void SetExp(uint8_t key1, uint8_t key2, unsigned exp);

private:
    unsigned m_exp = 0;
    const T_BuildingBindHeroLevelInfo* m_info = nullptr;
    uint8_t m_key1 = 0;
    uint8_t m_key2 = 0;
};
