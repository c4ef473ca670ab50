// The mail box's row for a mail with up to three resources and three items to claim.
#pragma once

#include "player/mail/MailRecords.h"
#include "screens/mail/EmailCellUI.h"

class RewardEmailCellUI : public EmailCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mail_box_cell_reward.ccbi";

private:
    static constexpr int kPlaces = 3; // The layout counts them from 1.

    void bindController(UIMembers& members) override;
    void showMail() override;
    void _showResource(int place, const MailData::Attachment& resource);
    void _showItem(int place, const MailData::Attachment& item);
    void onGetBtnClicked();
};
