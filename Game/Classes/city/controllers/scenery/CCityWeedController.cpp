/*
 * Clears weeds on request: the menu entry leads to a check of builder and resources, and a
 * confirmed result sends the removal message. The weed itself stays untouched here; the controller
 * asks and closes its menu. That menu is built without the base class's entries, so a weed offers
 * removal alone.
 */
#include "city/controllers/scenery/CCityWeedController.h"

#include "city/dialogs/BuildInfoUI.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "scene/models/CBuildModel.h"
#include "screens/shop/ShopUI.h"

namespace
{
// A result other than Confirmed sends nothing. The flag travels as 0 or 1 beside the building's
// index.
void cbBuyResourceForRemove(int index, bool finishesQueueHead, ShopUI::eBuyResourceResult result)
{
    if (result == ShopUI::eBuyResourceResult::Confirmed)
        MessageWriter(MsgId::RemoveBuilding, 16).i32(8, index).i32(12, finishesQueueHead).send();
}

const BuildControllerAutoRegister kWeeds(CCityWeedController::create);
} // namespace

std::unique_ptr<CCityController> CCityWeedController::create(int type)
{
    const bool isWeed = type >= building_type::kFirstWeed && type <= building_type::kLastWeed;
    return isWeed ? makeController<CCityWeedController>() : nullptr;
}

void CCityWeedController::onUnselect()
{
    CCityController::onUnselect();
    m_model->showGround(CBuildModel::eGroundType::None);
}

void CCityWeedController::onDisplayMenuBar(MenuEntries& entries)
{
    // A busy weed gets no entry, so its removal cannot be asked for again from the menu.
    if (!m_busy)
        entries.push_back(withPriceOf(menuEntry("cancel", "b_btn_remove", [this] { doRemove(); }), *m_level));
}

void CCityWeedController::showTitle()
{
    m_model->showTitle(textOf(getBuildConfig()->nameId).str().c_str());
}

void CCityWeedController::doRemove()
{
    BuildInfoUI::requestBuildQueueAndResource(m_level, std::bind_front(cbBuyResourceForRemove, m_index),
                                              /*checkQueue*/ true);
    hideMenu();
}
