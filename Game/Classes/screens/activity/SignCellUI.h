// One row of the sign-in calendar: five days side by side, each with its number, its reward, whether it is signed and
// whether it is the selected one. Tapping a day selects it on the activity dialog.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/layout/WithLayout.h"

#include <array>

struct MSG_RESP_SIGN;
namespace engine
{
class TimelinePlayer;
}

class SignCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/activities_sign_cell.ccbi";
    static constexpr int kDaysPerRow = 5;

    ~SignCellUI() override;
    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static SignCellUI* createCell(engine::Node* parent);

    // Row r shows the days 5r + 1 to 5r + 5.
    void showCell(int row, const MSG_RESP_SIGN& sign);
    void _clkBtn(int slot);

private:
    struct tSignDaySlot
    {
        Widget m_pBtn;
        Widget m_pTextDay;
        Widget m_pImgBg;
        Widget m_pImgFlag;
        Widget m_pImgSelect;
        Widget m_pTextSignNum;
        Widget m_pImgSignQuality;
        Widget m_pLayerEffect;
        engine::WeakRef<engine::TimelinePlayer> m_pEffectAnim;
    };

    void bindController(UIMembers& members) override;

    int m_nRow = 0;
    std::array<tSignDaySlot, kDaysPerRow> m_aDaySlots;
};
