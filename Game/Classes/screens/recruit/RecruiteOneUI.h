// The result of one draw, free or for gems: the hero drawn, the item given, or a hero that the player had already,
// shown turning into the item given in its place. Only the recruit dialog opens and fills it, also with the replies to
// its own "again" requests, which rebuild it.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "screens/recruit/RecruitDrop.h"
#include "ui/dialog/UIDialog.h"

#include <string_view>

namespace recruit
{
template <class Screen>
engine::TimelineCallbackResolver::Callback revealStep(Screen* screen, std::string_view name);
}

class RecruiteOneUI : public UIDialog<RecruiteOneUI>,
                      public engine::TimelineCallbackResolver,
                      public engine::TimelineListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/effect/e_u_hero_recruit_1.ccbi";
    static constexpr const char* kRevealTimeline = "beging Timeline";
    // The text source of the hover tip, whose text names it in braces.
    static constexpr const char* kTipSource = "recruit_one_hovering";

    RecruiteOneUI();

    // Follows showUI. The free draws left are not used: the end of the reveal asks the recruit state itself.
    void setRecruiteItemInfo(const MSG_GEMTEN_DROP_DATA* drop, int freeLeft, bool freeDraw);
    // Only while it is shown.
    void onSetFateInfo(int fateNumber, int fateValue);
    // The server refused the draw asked for again: the buttons that the tap locked become usable as at the end of the
    // reveal, or the dialog would be left with none that works.
    void onDrawRefused();

    void onAgainButtonClicked();
    void onCheckButtonClicked();

    // What the hover tip says of the drop.
    SSString getTipString(const SSString& name) const;

    Callback resolveTimelineCallback(const std::string& name) override;
    // The reveal's end unlocks the buttons.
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

    void _enableButtons();
    void _dressItem(const MSG_GEMTEN_DROP_DATA& drop);

    MSG_GEMTEN_DROP_DATA m_drop;
    bool m_freeDraw = false;
};
