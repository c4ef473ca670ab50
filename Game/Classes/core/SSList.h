// A list in insertion order whose nodes live in one slot array, so that adding and removing seldom allocate.
// The body of a range-for may add and remove any elements: removed ones are not visited, added ones are, also one that
// takes the slot of the element being visited (but for that element itself, so a listener that leaves and joins again
// is not called for ever).
#pragma once

#include "core/SSStack.h"

#include <cstdint>
#include <vector>

template <class T>
class SSList
{
public:
    static constexpr int kNoSlot = -1;

    struct End
    {
    };

    template <class List>
    class Walk
    {
    public:
        explicit Walk(List& list) : m_list(&list) { moveTo(list.m_head); }

        auto& operator*() const { return m_list->m_slots[m_index].value; }
        bool operator==(End) const { return m_index == kNoSlot; }
        int index() const { return m_index; }

        Walk& operator++()
        {
            const auto& slot = m_list->m_slots[m_index];
            if (slot.serial != m_serial && slot.serial != kFreeSerial && slot.value == m_value)
                m_skipped.push_back(slot.serial);
            int next = slot.serial == m_serial ? slot.next : m_list->m_head;
            while (next != kNoSlot && isBehind(m_list->m_slots[next].serial))
                next = m_list->m_slots[next].next;
            moveTo(next);
            return *this;
        }

    private:
        void moveTo(int index)
        {
            m_index = index;
            if (index == kNoSlot)
                return;
            m_serial = m_list->m_slots[index].serial;
            m_value = m_list->m_slots[index].value;
        }

        bool isBehind(uint64_t serial) const
        {
            for (const uint64_t skipped : m_skipped)
            {
                if (skipped == serial)
                    return true;
            }
            return serial <= m_serial;
        }

        List* m_list;
        int m_index = kNoSlot;
        uint64_t m_serial = kFreeSerial;
        T m_value{};
        std::vector<uint64_t> m_skipped;
    };

    Walk<SSList> begin() { return Walk<SSList>(*this); }
    Walk<const SSList> begin() const { return Walk<const SSList>(*this); }
    End end() const { return {}; }

    bool empty() const { return m_size == 0; }
    int size() const { return m_size; }
    int capacity() const { return static_cast<int>(m_slots.size()); }

    // Of a list that is not empty.
    const T& front() const { return m_slots[m_head].value; }
    const T& back() const { return m_slots[m_tail].value; }
    void pop_front() { _erase(m_head); }
    void pop_back() { _erase(m_tail); }

    // Returns the slot that the value took.
    int push_back(T value)
    {
        if (m_freeSlots.empty())
            grow();
        const int index = m_freeSlots.pop();
        m_slots[index] = {std::move(value), m_tail, kNoSlot, ++m_lastSerial};
        (m_tail == kNoSlot ? m_head : m_slots[m_tail].next) = index;
        m_tail = index;
        ++m_size;
        return index;
    }

    // The slot of the first element equal to the value, or kNoSlot.
    int find(const T& value) const
    {
        int index = m_head;
        while (index != kNoSlot && !(m_slots[index].value == value))
            index = m_slots[index].next;
        return index;
    }

    bool contains(const T& value) const { return find(value) != kNoSlot; }

    // Appends the value unless it is in the list; true when it was added.
    bool addUnique(const T& value)
    {
        if (contains(value))
            return false;
        push_back(value);
        return true;
    }

    // Removes the first element equal to the value; true when there was one.
    bool remove(const T& value)
    {
        const int index = find(value);
        if (index == kNoSlot)
            return false;
        _erase(index);
        return true;
    }

    // Frees a slot that is in use. It keeps its value until it is taken again.
    void _erase(int index)
    {
        Slot& slot = m_slots[index];
        (slot.previous == kNoSlot ? m_head : m_slots[slot.previous].next) = slot.next;
        (slot.next == kNoSlot ? m_tail : m_slots[slot.next].previous) = slot.previous;
        slot.serial = kFreeSerial;
        m_freeSlots.push_back(index);
        --m_size;
    }

    void clear()
    {
        while (!empty())
            pop_back();
    }

private:
    static constexpr uint64_t kFreeSerial = 0;

    struct Slot
    {
        T value{};
        int previous = kNoSlot;
        int next = kNoSlot;
        uint64_t serial = kFreeSerial; // Rises from head to tail, which lets a walk find its place again.
    };

    void grow()
    {
        const int oldCapacity = capacity();
        m_slots.resize(grownCapacity(oldCapacity));
        for (int index = capacity() - 1; index >= oldCapacity; --index)
            m_freeSlots.push_back(index);
    }

    std::vector<Slot> m_slots;
    SSStack<int> m_freeSlots;
    uint64_t m_lastSerial = kFreeSerial;
    int m_size = 0;
    int m_head = kNoSlot;
    int m_tail = kNoSlot;
};
