/*
 * Puts a confirm and a give-up button on the model of a building that is being placed, and passes
 * the player's choice to the build manager. Giving up goes straight to the manager, while
 * confirming goes through _confirm, which checks the cell first.
 */
#include "city/controllers/CFakeBuildController.h"

#include "city/CCityBuildManager.h"
#include "scene/models/CBuildModel.h"
#include "ui/dialog/SimpleUINode.h"

namespace
{

constexpr const char* kButtonsLayout = "resource/building/building_button.ccbi";
constexpr int kButtonsZOrder = -1;

} // namespace

void CFakeBuildController::onSelect()
{
    CCityController::onSelect();
    if (!m_model)
        return;

    const SimpleUINode::Buttons actions = {{"m_pApply", [this] { _confirm(); }},
                                           {"m_pCancel", [this] { m_manager->giveupToBuild(/*force*/ false); }}};
    SimpleUINode* buttons = SimpleUINode::create(kButtonsLayout, actions);
    buttons->members().localiseIfKnown({"m_pBuildYes", "m_pBuildNo"});
    m_model->getMenuBarNode()->addChild(buttons, kButtonsZOrder);
}

void CFakeBuildController::onSync()
{
    if (m_model)
        m_model->changeFace("idle", 0);
}

void CFakeBuildController::_confirm()
{
    // On a cell that is not free for it the tap has no effect, so the player can move the ghost
    // and confirm again.
    if (canPlace(m_cell.x, m_cell.y))
        m_manager->sureToBuild();
}
