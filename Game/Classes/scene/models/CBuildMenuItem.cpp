#include "scene/models/CBuildMenuItem.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/text/TextConfigManager.h"
#include "scene/models/ModelHelpers.h"
#include "scene/models/tMenuBarInfo.h"
#include "ui/layout/UIMembers.h"

CBuildMenuItem* CBuildMenuItem::getItem()
{
    auto* item = engine::make<CBuildMenuItem>();
    item->_readLayout();
    return item;
}

void CBuildMenuItem::_readLayout()
{
    Node* root = readWidgets("resource/building/build_menu_button.ccbi", [this](const UIMembers& members) {
        m_title = members["m_pTitle"];
        m_icon = members["m_pIcon"];
        m_cost = members["m_pTextBoostCost"];
        m_costIcon = members["m_pImgBoostCurrencyIcon"];
    });
    m_root = dynamic_cast<engine::Control*>(root);
    addChild(m_root);
}

void CBuildMenuItem::init(const tMenuBarInfo& entry)
{
    constexpr engine::Color3 kWarningColour{238, 120, 73};

    m_title.setTextKey(entry.textKey);
    m_icon.setPicture(entry.iconPath);

    const bool hasCost = !entry.extraText.empty();
    m_cost.setVisible(hasCost);
    m_costIcon.setVisible(hasCost);
    if (!hasCost)
        return;
    m_costIcon.setPicture(entry.extraIconPath);
    // In the style that the layout's text names; a label whose text the table lacks stays as it is.
    if (const TextInfo* style = TextConfigManager::singleton()->tryGetConfig(m_cost.ownKey()))
        style->applyTo(m_cost.as<engine::LabelBMFont>(), entry.extraText.c_str());
    if (entry.isWarning)
        m_cost.setColor(kWarningColour);
}

engine::LabelBMFont* CBuildMenuItem::getTitle() const
{
    return m_title.as<engine::LabelBMFont>();
}

void CBuildMenuItem::onExit()
{
    // Skipped, the button below would still count as on the stage, with its touches and actions.
    Node::onExit();
    if (!std::exchange(m_exit, true))
        removeFromParent();
}
