/*
 * Turns an alert type into a localised text and shows it in a message box, whose answer restarts
 * the session.
 */
#include "ui/frames/AlertFrame.h"

#include "core/app/GameLogic.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace
{

const char* textKeyOf(E_AlertType type)
{
    switch (type)
    {
    case E_AlertType::ConnectionLost:
        return "error_36";
    case E_AlertType::NoServerList:
        return "error_28";
    case E_AlertType::LoginRefused:
        return "error_35";
    case E_AlertType::Banned:
        return "error_33";
    case E_AlertType::IdleTooLong:
        return "error_34";
    default:
        // Null tells Show to raise no box, which is how types without a text are passed over.
        return nullptr;
    }
}

} // namespace

void AlertFrame::Show(E_AlertType type)
{
    const char* textKey = textKeyOf(type);
    if (!textKey)
        return;
    // The back key answers the box as its button does, so either way leads back to the servers.
    CMessageBoxMgr::singleton()->showAlert({.info = localised(textKey)}, [type](eMessageBoxEvent) {
        // A banned role would only be refused again, so the box just closes.
        if (type == E_AlertType::Banned)
            return;
        GameLogic::singleton()->ReloadGame();
        GameLogic::singleton()->reconectToServer();
    });
}

void AlertFrame::Show(E_AlertType type, const std::vector<int>& values, FormBase* owner)
{
    // Stored before the box is raised, and also for types that raise none.
    m_owner = owner;
    m_values = values;
    Show(type);
}
