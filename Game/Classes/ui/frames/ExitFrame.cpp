/*
 * Remembers the requested type and, for Quit, hands the message box a callback that exits the
 * game.
 */
#include "ui/frames/ExitFrame.h"

#include "core/app/GameLogic.h"
#include "ui/boxes/CMessageBoxMgr.h"

void ExitFrame::Show(E_ExitFrameType type)
{
    m_exitType = type;
    if (type != E_ExitFrameType::Quit)
        return;
    CMessageBoxMgr::singleton()->askToConfirm({.info = localised("message_5")}, [] { GameLogic::singleton()->Exit(); });
}
