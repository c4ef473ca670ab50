// The receivers of one kind of input, in the order they were added. They are not retained, and may come and go while
// they are being called.
#pragma once

#include <algorithm>
#include <vector>

namespace engine
{

template <class Delegate>
class DelegateList
{
public:
    void addDelegate(Delegate* delegate)
    {
        if (delegate && !contains(delegate))
            m_delegates.push_back(delegate);
    }

    void removeDelegate(Delegate* delegate) { std::erase(m_delegates, delegate); }

protected:
    template <class Call>
    void forEach(Call call)
    {
        for (Delegate* delegate : std::vector(m_delegates))
        {
            if (contains(delegate))
                call(*delegate);
        }
    }

private:
    bool contains(const Delegate* delegate) const
    {
        return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
    }

    std::vector<Delegate*> m_delegates;
};

} // namespace engine
