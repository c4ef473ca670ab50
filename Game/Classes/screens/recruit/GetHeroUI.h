// Shows one drawn hero on its own: its full figure and a line that names it, over the layout's timeline. A touch after
// the timeline's end runs the caller's callback and closes the dialog.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "screens/recruit/RecruitDrop.h"
#include "ui/dialog/UIDialog.h"

#include <functional>

class GetHeroUI : public UIDialog<GetHeroUI>, public engine::TimelineListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/effect/e_u_hero_recruit_show.ccbi";
    static constexpr const char* kShowTimeline = "Untitled Timeline";
    static constexpr const char* m_strInfoLabelTID_1 = "h_recruit_show_item_info";
    // For a hero that the player had already, given as an item.
    static constexpr const char* m_strInfoLabelTID_2 = "h_recruit_show_hero_tip";

    // Follows showUI. A drop without a hero that the player's heroes know runs `done` and closes at once.
    void onSetRecruiteInfo(const MSG_GEMTEN_DROP_DATA* drop, const std::function<void()>& done);

    void onTimelineCompleted(const char* name) override;

private:
    void initData() override;

    std::function<void()> m_done;
};
