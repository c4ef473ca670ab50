// Retained objects in ascending order of their ids.
#pragma once

#include "Engine/base/Ref.h"

#include <algorithm>
#include <vector>

class SortableObject
{
public:
    virtual ~SortableObject() = default;

    virtual void setObjectID(unsigned id) = 0;
    virtual unsigned getObjectID() const = 0;
};

// T is both an engine::Object and a SortableObject.
template <class T>
class ArrayForObjectSorting
{
public:
    const std::vector<engine::Ref<T>>& objects() const { return m_objects; }

    // Where the object's id is, or would be inserted.
    size_t indexOfSortedObject(const T& object) const { return _indexOf(object.getObjectID()); }

    // Null when there is none.
    T* objectWithObjectID(unsigned id) const
    {
        const size_t index = _indexOf(id);
        return index < m_objects.size() && m_objects[index]->getObjectID() == id ? m_objects[index].get() : nullptr;
    }

    void insertSortedObject(T& object) { m_objects.insert(m_objects.begin() + indexOfSortedObject(object), &object); }

    // False when no element has the object's id.
    bool removeSortedObject(const T& object)
    {
        if (!objectWithObjectID(object.getObjectID()))
            return false;
        m_objects.erase(m_objects.begin() + indexOfSortedObject(object));
        return true;
    }

    void setObjectID_ofSortedObject(unsigned id, T& object)
    {
        const engine::Ref<T> kept = &object;
        if (!removeSortedObject(object))
            return;
        object.setObjectID(id);
        insertSortedObject(object);
    }

private:
    size_t _indexOf(unsigned id) const
    {
        const auto idOf = [](const engine::Ref<T>& object) { return object->getObjectID(); };
        return std::ranges::lower_bound(m_objects, id, {}, idOf) - m_objects.begin();
    }

    std::vector<engine::Ref<T>> m_objects;
};
