/*
 * Releases figures to their caller and passes the city's tick on to each one held.
 */
#include "city/figures/CCityNPCManager.h"

#include <algorithm>

std::unique_ptr<CCityNPC> CCityNPCManager::UnRegister(int id, const CCityNPC* figure)
{
    auto found = m_figures.find(id);
    if (found == m_figures.end())
        found = std::ranges::find_if(m_figures, [figure](const auto& entry) { return entry.second.get() == figure; });
    // Extracting the node moves the figure out before its entry is gone.
    return found == m_figures.end() ? nullptr : std::move(m_figures.extract(found).mapped());
}

void CCityNPCManager::run()
{
    for (const auto& [id, figure] : m_figures)
        figure->run();
}
