// Owns the figures of one city, by id, and runs them at every city tick.
#pragma once

#include "city/figures/CCityNPC.h"

#include <map>
#include <memory>

class CCityNPCManager
{
public:
    // Makes a figure and keeps it: spawn<CCityNPCBuilder>(city).
    template <class Figure, class... Arguments>
    Figure* spawn(Arguments... arguments)
    {
        auto owned = std::make_unique<Figure>(arguments...);
        Figure* figure = owned.get();
        Register(figure->getID(), std::move(owned));
        return figure;
    }

    void Register(int id, std::unique_ptr<CCityNPC> figure) { m_figures[id] = std::move(figure); }
    // Hands back the figure of that id or, without one, the given figure. Null when it holds neither.
    std::unique_ptr<CCityNPC> UnRegister(int id, const CCityNPC* figure);
    void RemoveNPC(int id) { m_figures.erase(id); }
    void releaseAll() { m_figures.clear(); }

    // Null when there is none, or it is of another kind.
    template <class Figure = CCityNPC>
    Figure* GetNPC(int id) const
    {
        const auto found = m_figures.find(id);
        return found == m_figures.end() ? nullptr : dynamic_cast<Figure*>(found->second.get());
    }
    size_t size() const { return m_figures.size(); }

    // No figure may be removed while this runs.
    void run();

private:
    std::map<int, std::unique_ptr<CCityNPC>> m_figures;
};
