// The recruit dialog: a free draw that comes back after a cool-down, one or ten draws for gems, and the fate that the
// draws gather toward the roulette. Its reply handlers stay for the life of the process, so that they also serve the
// draws that the result dialogs ask for while this dialog is closed: every drop and fate state reaches those through
// here.
#pragma once

#include "core/DelayCaller.h"
#include "net/MsgId.h"
#include "ui/dialog/UIDialog.h"

struct RecruitInfo;

class RecruitUI : public UIDialog<RecruitUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_recruit.ccbi";

    RecruitUI();

    // Also asks for the fate state.
    void showUI(bool immediately) override;

    void onFreeRecurit();
    void onRecruitOne();
    void onRecruitTen();
    // Shows the second panel in place of the first.
    void onCheckButtonClicked();
    void onDrawButtonClicked();
    // The fate reset, after the player has confirmed.
    void onDrawRestButtonClicked();

    // Sends the fate request and drops a pending one; the argument is not used.
    void onRequestFateInfo(int);

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _registerServerMessage();
    // Without greying them.
    void _setButtonTouchEnable(bool on);
    void _showDrawPanels(const RecruitInfo& info);
    void onRecruitInfoChanged(const RecruitInfo* info);
    void _recruitWithGems(int price, MsgId draw);

    void onRespFreeSlotFail(const char* frame);
    void onRespFreeSlotSuccess(const char* frame);
    void onRespGemSlotFail(const char* frame);
    void onRespGemSlotSuccess(const char* frame);
    void onRespGemTenSlotFail(const char* frame);
    void onRespGemTenSlotSuccess(const char* frame);
    void onRespFateInterface(const char* frame);
    void _unlockAfterRefusal();

    DelayCallerPtr m_fateRefresh;
    int m_fateNumber = 0; // Roulette spins held.
    int m_fateValue = 0;  // Points toward the next spin.
};
