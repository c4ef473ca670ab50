/*
 * Shows the name prompt near the bottom of the screen and turns a release of the OK control into a
 * create-role message with the player's id and name. The base Show runs _initUI once and _initData
 * at each opening. An empty name ends in a notice, and nothing is sent.
 */
#include "ui/frames/CreateRoleFrame.h"

#include "data/legacy/StaticDB.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "ui/D_UI.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/frames/FrameControls.h"
#include "ui/frames/MsgInfoFrame.h"

namespace
{
constexpr float kBottomMargin = 20;

constexpr unsigned kPromptText = 70;
constexpr unsigned kOkText = 1;
constexpr unsigned kEmptyNameText = 71;

// The create-role request.
constexpr size_t kLength = 56;
constexpr size_t kUserId = 8;
// The name field takes bytes 16 to 47 of the 56.
constexpr size_t kName = 16;
} // namespace

CreateRoleFrame::CreateRoleFrame() : FormBase("createRole.xml") {}

void CreateRoleFrame::_initUI()
{
    FormBase::_initUI();
    if (!m_pFrame)
        return;
    m_pOkCtrl = frame::find<D_Canvas>(m_pFrame.get(), "CanvasMain.CanvsOK");
    frame::onRelease(m_pOkCtrl, this, &CreateRoleFrame::_clickEvt);
    const engine::Size window = D_UI::GetScreenSize();
    // Centred across, with 20 left below: a window of 960 by 640 and a frame of 400 by 200 give
    // (280, 420).
    m_pFrame->SetPosition((window.width - m_pFrame->GetWidth()) / 2,
                          window.height - m_pFrame->GetHeight() - kBottomMargin);
}

void CreateRoleFrame::_initData()
{
    frame::setText(frame::find(m_pFrame.get(), "CanvasMain.TxtLabel"), GetTextInfo(kPromptText));
    frame::setText(frame::find(m_pOkCtrl, "Label"), GetTextInfo(kOkText));
}

void CreateRoleFrame::_clickEvt(D_Control* control)
{
    if (!control || control != m_pOkCtrl)
        return;
    auto* nameBox = frame::find<D_EditBox>(m_pFrame.get(), "CanvasMain.NameEditBox");
    const std::string name = nameBox ? nameBox->GetText() : std::string();
    if (name.empty())
    {
        if (g_pMsgInfoFrame)
            g_pMsgInfoFrame->ShowMsg(GetTextInfo(kEmptyNameText));
        return;
    }
    MessageWriter(MsgId::CreateRole, kLength)
        .i64(kUserId, GetMainPlayer()->GetUserId())
        .text(kName, kNameBytes, name)
        .send();
}
