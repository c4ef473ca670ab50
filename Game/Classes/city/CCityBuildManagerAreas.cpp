// The home areas that are still locked, and the placeholders that stand on them.
#include "city/CCityBuildManager.h"
#include "city/CitySounds.h"
#include "city/controllers/scenery/CCityAreaPlaceholderController.h"
#include "city/dialogs/AreaOccupyUI.h"
#include "core/CEventCenter.h"
#include "core/CellPos.h"
#include "core/Log.h"
#include "data/city/AreaDivideConfigMgr.h"
#include "data/city/BuildConfigManager.h"
#include "scene/models/CBuildModel.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <utility>

namespace
{

constexpr int kFirstPlaceholderIndex = -200;
constexpr int kAreaUpdateDelayMs = 500;
constexpr int kRuinStandsMs = 3000;
// Placeholders laid at once, one a cell of the grid at most: the sample lays three. Each makes a model and its layouts,
// so an area table of tens of thousands of blocks would spend the nodes that the scene's dialogs need.
constexpr std::size_t kMostPlaceholders = std::size_t{kGridSize} * kGridSize;

const AreaDivideData* findArea(int area)
{
    return AreaDivideConfigMgr::singleton()->getAreaDivideData(area);
}

// Never used twice, so a removal that is still to come cannot hit a placeholder of the next login.
int takePlaceholderIndex()
{
    static int next = kFirstPlaceholderIndex;
    return next--;
}

} // namespace

bool CCityBuildManager::checkAreaUnlocked(int area) const
{
    const AreaDivideData* data = findArea(area);
    return data && getTownhall() && getTownhall()->getLevel() >= data->unlockLv;
}

void CCityBuildManager::syncAreaPlaceholder(int unlocked, bool notice)
{
    // The placeholders laid before go with their lists: kept, they stood on under the new ones, listed nowhere, after
    // their area was won too, and each role or visited player's information sent again added a whole set.
    for (const auto& [area, indexes] : std::exchange(m_placeholders, {}))
    {
        for (const int index : indexes)
            removeBuilding(index);
    }
    m_currentArea = m_nextArea = unlocked + 1;
    std::size_t laid = 0;
    for (int area = m_currentArea; const AreaDivideData* data = findArea(area); ++area)
    {
        m_placeholders.try_emplace(area);
        for (const AreaBuildInfo& block : data->buildings)
        {
            // A bound of ours, far above any table: the areas past it keep their blocks unlaid.
            if (laid++ == kMostPlaceholders && !std::exchange(m_saidTooManyPlaceholders, true))
                LOG_ERROR("area_divide.xml lays more than %zu placeholders: the blocks from area %d on are left "
                          "unlaid",
                          kMostPlaceholders, area);
            if (laid <= kMostPlaceholders)
                _addPlaceholder(area, block);
        }
    }

    if (notice)
        _markCurrentArea();
    if (checkAreaUnlocked(m_currentArea))
        updatePlaceholderGround();
    FrameManager::singleton()->RegListener(this);
}

void CCityBuildManager::_addPlaceholder(int area, const AreaBuildInfo& block)
{
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(block.buildingId, block.level);
    if (!level)
    {
        if (_isNewUnknown(m_namedUnknownPlaceholders, block.buildingId, block.level))
            LOG_ERROR("unknown building in area_divide.xml, id=%d, lv=%d", block.buildingId, block.level);
        return;
    }
    CCityController& placeholder = _add(std::make_unique<CCityAreaPlaceholderController>(), takePlaceholderIndex(),
                                        *level, /*seconds*/ 0, {block.x, block.y});
    placeholder.getModel()->changeFace("lock", 0);
    placeholder.setStorage(area);
    m_placeholders[area].push_back(placeholder.getIndexID());
}

std::vector<CCityAreaPlaceholderController*> CCityBuildManager::_placeholdersOf(int area) const
{
    std::vector<CCityAreaPlaceholderController*> placeholders;
    const auto indexes = m_placeholders.find(area);
    if (indexes == m_placeholders.end())
        return placeholders;
    for (const int index : indexes->second)
    {
        if (auto* placeholder = dynamic_cast<CCityAreaPlaceholderController*>(getBuilding(index)))
            placeholders.push_back(placeholder);
    }
    return placeholders;
}

// One bubble, over its first placeholder, shows which area comes next.
void CCityBuildManager::_markCurrentArea()
{
    if (const auto placeholders = _placeholdersOf(m_currentArea); !placeholders.empty())
        placeholders.front()->updateNotice();
}

void CCityBuildManager::updatePlaceholderGround()
{
    for (CCityAreaPlaceholderController* placeholder : _placeholdersOf(m_currentArea))
        placeholder->showUnlockedGround();
}

void CCityBuildManager::updateAreaPlaceholder(int unlocked)
{
    m_nextArea = unlocked + 1;
    for (int area = m_currentArea; area <= unlocked && m_placeholders.contains(area); ++area)
    {
        for (const CCityController* placeholder : _placeholdersOf(area))
            placeholder->getModel()->showNotice(nullptr, nullptr);
    }
    CEventCenter::Dispatch(city_event::kAreaPlaceUpdated);
}

void CCityBuildManager::onGameStateChange()
{
    if (m_nextArea != m_currentArea)
        m_areaUpdate = DelayCaller::callOnce([this] { _updateAreaPlaceholder(m_nextArea); }, kAreaUpdateDelayMs);
}

void CCityBuildManager::_updateAreaPlaceholder(int next)
{
    for (int area = m_currentArea; area < next && m_placeholders.contains(area); ++area)
    {
        for (CCityController* placeholder : _placeholdersOf(area))
            _demolishPlaceholder(*placeholder);
    }
    m_currentArea = m_nextArea = next;
    CEventCenter::Dispatch(city_event::kAreaPlaceUpdated);

    _markCurrentArea();
    if (checkAreaUnlocked(m_currentArea))
        updatePlaceholderGround();
}

void CCityBuildManager::_demolishPlaceholder(CCityController& placeholder)
{
    placeholder.getModel()->changeFace("die", 0);
    playSound(CitySound::PlaceholderFalls);
    _freeCells(placeholder);
    DelayCaller::callOnce([this, index = placeholder.getIndexID()] { removeBuilding(index); }, kRuinStandsMs);
}

void CCityBuildManager::reqOccupyArea(int area)
{
    const AreaDivideData* data = findArea(area);
    if (area != m_currentArea || !data || !getTownhall())
        return;
    if (checkAreaUnlocked(area))
        AreaOccupyUI::singleton()->showUI(area);
    else
        TipUIMgr::singleton()->showSystemTip(localised("o_area_unlock_note", data->unlockLv));
}
