// A stack over one growable array. Its growth rule is shared with SSList and the text pool.
#pragma once

#include <utility>
#include <vector>

// 32 at first, doubled up to 2048, then 2048 more each time.
constexpr int grownCapacity(int capacity)
{
    constexpr int kFirstCapacity = 32;
    constexpr int kLargestStep = 2048;
    if (capacity == 0)
        return kFirstCapacity;
    return capacity < kLargestStep ? capacity * 2 : capacity + kLargestStep;
}

template <class T>
class SSStack
{
public:
    void push_back(T element)
    {
        if (size() == capacity())
            m_elements.reserve(grownCapacity(capacity()));
        m_elements.push_back(std::move(element));
    }

    // Takes the top element off a stack that is not empty.
    T pop()
    {
        T top = std::move(m_elements.back());
        m_elements.pop_back();
        return top;
    }

    void clear() { m_elements.clear(); }
    bool empty() const { return m_elements.empty(); }
    int size() const { return static_cast<int>(m_elements.size()); }
    int capacity() const { return static_cast<int>(m_elements.capacity()); }

    // From the bottom to the top.
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<T> m_elements;
};
