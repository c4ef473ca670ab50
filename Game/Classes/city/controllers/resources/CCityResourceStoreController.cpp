/*
 * Shows the capacity of a gold or elixir store and keeps the player's maximum in step with it when
 * an upgrade ends. The shared class works out by how much the capacity changed, and the subclass
 * passes that difference to the player through modifyMaximum. The capacity rows are added before
 * the rows of the base class.
 */
#include "city/controllers/resources/CCityResourceStoreController.h"

#include "data/city/BuildConfigManager.h"
#include "player/Player.h"

namespace
{
const BuildControllerAutoRegister kGoldStore(building_type::kGoldStore, makeController<CCityGoldStoreController>);
const BuildControllerAutoRegister kElixirStore(building_type::kElixirStore,
                                               makeController<CCityCrystalStoreController>);
} // namespace

void CCityResourceStoreController::onDisplayInfoUI(InfoRows& rows)
{
    addNormalInfoUIVector(rows, "b_buildinfo_att_stock", m_level->resourcesStored);
    CCityController::onDisplayInfoUI(rows);
}

void CCityResourceStoreController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    addNormalUpgradeUIVector(rows, "b_buildinfo_att_stock", m_level->resourcesStored,
                             getNextLevelConfig()->resourcesStored);
    CCityController::onDisplayUpgradeUI(rows);
}

void CCityResourceStoreController::onUpgradeDone(bool levelUp)
{
    // Kept because the base call may replace m_level. Only the difference is passed on, as the
    // other stores count towards the same maximum: going from 1000 to 1500 adds 500. If the record
    // stays the same, the maximum is not touched.
    const BuildConfigLV* before = m_level;
    CCityController::onUpgradeDone(levelUp);
    if (m_level != before)
        modifyMaximum(m_level->resourcesStored - before->resourcesStored);
}

void CCityGoldStoreController::modifyMaximum(int delta)
{
    GetMainPlayer()->ModifyMaxMoney(delta);
}

void CCityCrystalStoreController::modifyMaximum(int delta)
{
    GetMainPlayer()->ModifyMaxCrystal(delta);
}
