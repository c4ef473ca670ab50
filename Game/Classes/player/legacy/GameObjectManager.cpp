/*
 * Makes, holds and destroys the older city's objects through one shared instance. An object enters
 * the set after its base id is set, and membership of that set decides whether a pointer may be
 * deleted.
 */
#include "player/legacy/GameObjectManager.h"

#include "data/legacy/StaticDB.h"

#include <memory>

GameObjectManager* GameObjectManager::Instance()
{
    if (!m_pThis)
        m_pThis = new GameObjectManager();
    return m_pThis;
}

GameObject* GameObjectManager::CreateObject(E_GameObjectType type, unsigned short baseId)
{
    std::unique_ptr<GameObject> object;
    switch (type)
    {
    case E_GameObject_Building:
        if (StaticDB::singleton()->GetBuildInfo(baseId))
            object = std::make_unique<Building>();
        break;
    case E_GameObject_Soldier:
        if (StaticDB::singleton()->GetSoldierInfo(baseId))
            object = std::make_unique<Soldier>();
        break;
    case E_GameObject_Magic:
        object = std::make_unique<Magic>();
        break;
    default:
        break;
    }
    if (!object)
        return nullptr;
    // The call is virtual, so a building or soldier also fetches its static row here.
    object->SetBaseID(baseId);
    return *m_objects.insert(object.release()).first;
}

bool GameObjectManager::DestoryObject(GameObject* object)
{
    // Erasing compares the pointer without reading the object, so null or a pointer that is not
    // held is refused.
    if (!m_objects.erase(object))
        return false;
    delete object;
    return true;
}
