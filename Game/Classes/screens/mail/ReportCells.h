// The mail box's rows for a raid on the player's city and for a fight in the arena.
#pragma once

#include "screens/mail/EmailCellUI.h"

class ReportCellUI : public EmailCellUI
{
public:
    static constexpr const char* kPlayButton = "m_pBtnPlay";

protected:
    void showOpponent(const std::string& name, int power);
    // How long ago that was by the device's clock.
    void showAge(std::int64_t battleTime);
};

class BattleEmailCellUI : public ReportCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mail_box_cell_log.ccbi";

private:
    void bindController(UIMembers& members) override;
    void showMail() override;
    void _showStars(int stars);
    void onRePlayBtnClicked();
};

// Arena fights are not recorded, so this row has no replay to offer.
class ArenaEmailCellUI : public ReportCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mail_box_cell_arena.ccbi";

private:
    void showMail() override;
};
