/*
 * Sells ornaments after a confirmation and gives arena trophies a countdown in place of the sale.
 * Two static registrars tie building types to these controllers, ornaments by a range check and
 * trophies by a list of four types. Confirming a sale only sends a request; the effect and the
 * sounds belong to onRemoved. For a trophy, setStorage turns the seconds left into an end time,
 * and the info row works out the remainder when it is filled.
 */
#include "city/controllers/scenery/CCityOrnamentController.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/audio/AudioManager.h"
#include "net/MessageWriter.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/LabelBMFontPair.h"

namespace
{
constexpr int kSoldEffect = 4038;
constexpr unsigned short kSoldSound = 128;
constexpr unsigned short kRemovedSound = 115;
constexpr unsigned kCountdownUnits = 3;

const BuildControllerAutoRegister kOrnaments(CCityOrnamentController::create);
const BuildControllerAutoRegister kTrophies({167, 168, 169, 170}, makeController<CArenaRewardController>);
} // namespace

std::unique_ptr<CCityController> CCityOrnamentController::create(int type)
{
    const bool isOrnament = type >= building_type::kFirstOrnament && type <= building_type::kLastOrnament;
    return isOrnament ? makeController<CCityOrnamentController>() : nullptr;
}

void CCityOrnamentController::onDisplayMenuBar(MenuEntries& entries)
{
    entries.push_back(menuEntry("sell", "b_btn_sell", [this] { doSell(); }));
}

void CCityOrnamentController::onRemoved()
{
    playGroundEffect(kSoldEffect);
    AudioManager::singleton()->PlayEffect(kSoldSound, false);
    AudioManager::singleton()->PlayEffect(kRemovedSound, false);
}

void CCityOrnamentController::doSell()
{
    hideMenu();
    const oneButtonParam box{.title = localised("b_box_sell_title"),
                             .info = localised("b_box_sell_text"),
                             .confirm = localised("b_box_sell_btn")};
    // The answer comes later, so it keeps a copy of the index and does not depend on this
    // controller still being there.
    CMessageBoxMgr::singleton()->showOneButton(box, [index = m_index](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            MessageWriter(MsgId::RemoveBuilding, 16).i32(8, index).send();
    });
}

// The row calls back into this very object, so it must not be used after the controller is gone.
CArenaRewardController::CArenaRewardController()
    : m_endTimeRow(std::bind_front(&CArenaRewardController::_fillEndTimeRow, this))
{
}

void CArenaRewardController::onDisplayInfoUI(InfoRows& rows)
{
    CCityController::onDisplayInfoUI(rows);
    rows.push_back(m_endTimeRow.row());
}

void CArenaRewardController::_fillEndTimeRow(LabelBMFontPair& name, LabelBMFontPair& value) const
{
    name.apply(textOf("r_b_info_end_time").str().c_str());
    value.apply();
    // An end time of 1000 read at 970 counts down from 30; read at 1040 it gives 0 and not -40.
    if (value.label)
        value.label->runAction(CTimeCounterAction::create(std::max(m_endTime - citySeconds(), 0), 0, kCountdownUnits));
}
