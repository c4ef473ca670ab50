#include "ui/dialog/CUISocialMenu.h"

#include "Engine/nodes/labels/Label.h"

CUISocialMenu::CUISocialMenu(const TextInfo* title, const Entries& entries)
{
    const int count = static_cast<int>(entries.size());
    loadLayout(numbered(title ? "ui/social_buttonset_title_" : "ui/social_buttonset_", count) + ".ccbi");

    if (auto* label = title ? members().find<engine::Label>("m_pTextTitle") : nullptr)
        label->setString(title->m_sText.str());
    for (int number = 1; number <= count; ++number)
    {
        const tSocialMenuInfo& entry = entries[number - 1];
        members().onTap(numbered("m_pBtn_", number), entry.callback);
        member(numbered("m_pTextBtn_", number)).setText(entry.text);
    }
}

CUISocialMenu* CUISocialMenu::create(const TextInfo* title, const Entries& entries)
{
    return engine::make<CUISocialMenu>(title, entries);
}

bool CUISocialMenu::onTouchBegan(engine::Touch* touch)
{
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
