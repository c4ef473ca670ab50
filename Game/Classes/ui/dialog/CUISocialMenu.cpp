/*
 * Loads the layout that fits the number of entries, then ties each entry's callback and caption to
 * the button of the same position. Touches inside the box are offered to the buttons and kept,
 * while one outside removes the menu.
 */
#include "ui/dialog/CUISocialMenu.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"

CUISocialMenu::CUISocialMenu(const TextInfo* title, const Entries& entries)
{
    const int count = static_cast<int>(entries.size());
    loadLayout(numbered(title ? "ui/social_buttonset_title_" : "ui/social_buttonset_", count) + ".ccbi");

    // The title takes the text alone, in the layout's own style; the captions take their entries' styles too.
    if (auto* label = title ? members().find<engine::LabelTTF>("m_pTextTitle") : nullptr)
        label->setString(title->m_sText.str());
    for (int number = 1; number <= count; ++number)
    {
        // Names in the layout count from 1 and entries from 0, so m_pBtn_1 belongs to entries[0].
        const tSocialMenuInfo& entry = entries[number - 1];
        members().onTap(numbered("m_pBtn_", number), entry.callback);
        entry.text.applyTo(members().find<engine::LabelBMFont>(numbered("m_pTextBtn_", number)));
    }
}

CUISocialMenu* CUISocialMenu::create(const TextInfo* title, const Entries& entries)
{
    return engine::make<CUISocialMenu>(title, entries);
}

bool CUISocialMenu::onTouchBegan(engine::Touch* touch)
{
    // Holds the menu until the method returns, as removeFromParent may drop the last other
    // reference.
    const engine::Ref<CUISocialMenu> self = this;
    m_route.end(touch);
    if (!isVisible() || !isTouchEnabled())
        return false;
    if (!IsTouchInside(touch, this))
    {
        removeFromParent();
        return false;
    }
    offerTouch(touch);
    return true; // Also between the buttons.
}
