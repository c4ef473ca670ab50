// One bag item of the own-guild screen's donation grid: its icon, the count owned and chosen, and a minus button. A tap
// on the tile adds one piece up to what the bag holds; the screen hears of every change and keeps the choice itself.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/layout/WithLayout.h"

#include <functional>

class CUISprite;

class GuildDonateCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_donate_cell.ccbi";
    static constexpr const char* SELECT_COUNT_TID = "g_donate_thing_donatenum";
    static constexpr const char* UN_SELECT_TID = "g_donate_thing_number";

    using ChangeCallback = std::function<void(int itemId, int count)>;

    // Autoreleased; null when the layout cannot be read.
    static GuildDonateCell* createCell(int itemId, int count);
    // Shows that bag item with a chosen count; an item that the bag lacks changes nothing.
    void setItem(int itemId, int count);
    void setSelectedCount(int count);
    // Changes go to the callback while the owner is not null; a null owner keeps the callback but stops the reports.
    void onSetTouchCallBack(const void* owner, const ChangeCallback& callback);

    void onAddItemButtonClicked();
    void onCutdownItemButtonClicked();

    int getItemId() const { return m_nItemId; }
    int getSelectedCount() const { return m_nSelectedCount; }

private:
    void bindController(UIMembers& members) override;
    void _report() const;

    engine::WeakRef<CUISprite> m_pImgItemIcon;
    engine::WeakRef<engine::Node> m_pTextDonateNum;
    engine::WeakRef<engine::Node> m_pBtnCutdown;
    int m_nSelectedCount = 0;
    int m_nItemId = 0;
    const void* m_pCallBackTarget = nullptr;
    ChangeCallback m_fnCallBack;
};
