// Owns every object of the older city model. Made on first use and never destroyed.
#pragma once

#include "player/legacy/GameObject.h"

#include <set>

class GameObjectManager
{
public:
    static GameObjectManager* Instance();
    virtual ~GameObjectManager() = default;

    // A building or soldier only for an id that the tables know; a magic object for any id; else null.
    GameObject* CreateObject(E_GameObjectType type, unsigned short baseId);
    // False, leaving the object alone, when the manager does not hold it.
    bool DestoryObject(GameObject* object);

    std::size_t GetObjectCount() const { return m_objects.size(); }

    static inline GameObjectManager* m_pThis = nullptr;

private:
    GameObjectManager() = default;

    std::set<GameObject*> m_objects;
};
