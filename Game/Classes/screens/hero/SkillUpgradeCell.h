// One bag item with a chosen count, which two buttons lower and raise by one, repeating while held. The chosen count
// stays between 0 and what the bag holds. The dialogs that feed items to a hero own these cells and may veto each step.
#pragma once

#include "ui/layout/WithLayout.h"

#include <functional>

class SkillUpgradeCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_auto_skill_upgrade_cell.ccbi";

    // What the click listener is told.
    enum Action : int
    {
        kAdd = 0,
        kCutDown = 1
    };
    // Called before a step with (action, item id); false refuses the step.
    using ClickListener = std::function<bool(int action, int itemId)>;

    SkillUpgradeCell();
    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read. An item that the
    // bag does not hold leaves the cell as its layout drew it, which is how the dialogs measure a cell.
    static SkillUpgradeCell* createCell(int itemId, int count, engine::Node* parent);

    // The count is clamped to what the bag holds. An item that the bag lacks changes nothing but the id.
    void setItemID(int itemId, int count);
    void setSelectedCount(int count) { setItemID(m_itemId, count); }
    // The owner is not kept alive. With a null owner the listener is left as it was, and no longer asked.
    void setClickItemListener(void* owner, const ClickListener& listener);

    int getItemID() const { return m_itemId; }
    int getSelectedCount() const { return m_selectedCount; }
    int getOwnedCount() const { return m_ownedCount; }

    void onAddItemButtonClicked();
    void onCutDownItemButtonClicked();

private:
    void bindController(UIMembers& members) override;

    int m_ownedCount = 0;
    int m_selectedCount = 0;
    int m_itemId = 0;
    void* m_listenerOwner = nullptr;
    ClickListener m_listener;
};
