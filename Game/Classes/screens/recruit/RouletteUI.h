// The fate roulette: the spins that recruiting has gathered turn a wheel of rewards.
#pragma once

#include "ui/dialog/UIDialog.h"

class RouletteUI : public UIDialog<RouletteUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/lottory.ccbi";

    void showUI(bool immediately) override;
};
