// The member's shop for the guild's battle flag: the flag on sale with its price and the pieces left, the flags the
// player holds in up to three slots that the guild hall opens, against the hall's capacity, and the guild's funds. A
// held flag opens a page with its details. It follows the guild's data while open.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"

#include <array>
#include <string>

class CUIButton;
class CUISprite;
struct MySelfGuildInfo;

class BuyGuildBufferUI : public UIDialog<BuyGuildBufferUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_flag.ccbi";
    // The flag's name while nothing is on sale.
    static constexpr const char* SC_UN_SELL_FLAG_TID = "g_pbuy_cue_none";
    static constexpr int kSlotCount = 3;

    // One slot of the held flags.
    struct FlagUIInfo
    {
        void setLock(bool lock);
        // Shows that many of the flag; a flag that the table lacks leaves the slot as it was, without a flag.
        void setFlagID(int id, int count);

        engine::WeakRef<CUIButton> m_pButton;
        engine::WeakRef<CUISprite> m_pIcon;
        engine::WeakRef<engine::Node> m_pLock;
        engine::WeakRef<engine::Node> m_pTip;
        engine::WeakRef<engine::Node> m_pValue;
        engine::WeakRef<engine::Node> m_pName;
        std::string m_strNameTID;
        std::string m_strValueTID;
        bool m_bLocked = false;
        int m_nFlagId = 0;
        int m_nIndex = 0;
        bool m_bHasFlag = false;
    };

    // The index of the player's guild hall, 0 for none.
    void show(int buildingIndex, bool immediately);

    void onBackButtonClicked();
    void onBuyButtonClicked();
    void onFlagButtonClicked(int slot);
    void onPlayerGuildInfoChanged(const MySelfGuildInfo& info, int flags);

    const FlagUIInfo& getSlot(int slot) const { return m_slots[static_cast<size_t>(slot)]; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;
    void _onInitShow();

    std::array<FlagUIInfo, kSlotCount> m_slots;
    int m_nBuildingIndex = 0;
};
