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

// Nothing is committed, but a ghost dropped near the HUD or the window's edge would leave its buttons out of reach.
void CFakeBuildController::applyNewPos()
{
    if (!m_model || !m_manager)
        return;
    engine::Rect box;
    for (engine::Node* child : m_model->getMenuBarNode()->getChildren())
    {
        const auto* buttons = dynamic_cast<SimpleUINode*>(child);
        for (const char* name : {"m_pCancel", "m_pApply"})
        {
            const engine::Node* button = buttons ? buttons->members().probe(name) : nullptr;
            if (button)
                box = box.size == engine::Size() ? button->worldBoundingBox() : box.united(button->worldBoundingBox());
        }
    }
    m_manager->keepClearOfHud(box);
}

void CFakeBuildController::onSync()
{
    if (m_model)
        m_model->changeFace("idle", 0);
}

void CFakeBuildController::_confirm()
{
    if (canPlace(m_cell.x, m_cell.y))
        m_manager->sureToBuild();
}
