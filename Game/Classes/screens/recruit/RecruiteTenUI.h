// The result of ten draws: the ten drops on ten slots in a random order, revealed by the layout's timeline. Only the
// recruit dialog opens and fills it, also with the reply to its own "again" request, which rebuilds it.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "screens/recruit/RecruitDrop.h"
#include "ui/dialog/UIDialog.h"

#include <string_view>

#include <array>

namespace recruit
{
template <class Screen>
engine::TimelineCallbackResolver::Callback revealStep(Screen* screen, std::string_view name);
}

class RecruiteTenUI : public UIDialog<RecruiteTenUI>,
                      public engine::TimelineCallbackResolver,
                      public engine::TimelineListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/effect/e_u_hero_recruit_10.ccbi";
    static constexpr const char* kRevealTimeline = "beging Timeline";
    static constexpr int SC_ITEM_COUNT = 10;
    // Slot n's hover tip names the text source of this prefix and n in braces.
    static constexpr const char* kTipSourcePrefix = "recruit_ten_hovering_";

    // Registers the text sources of the hover tips.
    RecruiteTenUI();

    // The whole reply of the ten draws. Follows showUI.
    void setRecruiteItemInfo(const char* frame);
    // Starts reading the pictures of the reply's drops on another thread, so that they are ready when it is shown.
    static void prefetchPictures(const char* frame);
    // Only while it is shown.
    void onSetFateInfo(int fateNumber, int fateValue);
    // The server refused the draws asked for again: the buttons that the tap locked become usable as at the end of the
    // reveal, or the dialog would be left with none that works.
    void onDrawRefused();

    void onAgainButtonClicked();
    void onCheckButtonClicked();

    // Of the slot counted from 0; empty for one that does not exist.
    SSString getHoveringString(int index) const;

    Callback resolveTimelineCallback(const std::string& name) override;
    void onTimelineCompleted(const char* name) override;

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    // The reveal timeline's callbacks.
    template <class Screen>
    friend engine::TimelineCallbackResolver::Callback recruit::revealStep(Screen* screen, std::string_view name);
    void onBegin();
    void onCallback1();
    void onCallback2();
    void onCallback3();
    void onCallback4();

    void _enableButtons(bool enabled, bool grayWhenDisabled);
    void _fillSlot(int slot, const MSG_GEMTEN_DROP_DATA& drop);
    // Of a reply of the ten draws, counted from 0. A shorter reply reads as empty drops.
    static MSG_GEMTEN_DROP_DATA _dropOf(const char* frame, int drop);
    // The member of that name, with the slot's number, counted from 1, for "%d".
    Widget _slotMember(const char* pattern, int slot) const;

    std::array<MSG_GEMTEN_DROP_DATA, SC_ITEM_COUNT> m_slots;
};
