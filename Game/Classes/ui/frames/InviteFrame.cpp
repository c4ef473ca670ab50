/*
 * Opens on behalf of an owner frame with an invite number and a text field of limited length, and
 * brings the owner back when its close control is released.
 */
#include "ui/frames/InviteFrame.h"

#include "data/legacy/StaticDB.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/frames/FrameControls.h"

namespace
{
constexpr unsigned kTitleText = 36047;
} // namespace

InviteFrame::InviteFrame() : FormBase("InviteFrame.xml")
{
    m_center = true;
    m_mutex = true;
}

void InviteFrame::Show(FormBase* owner)
{
    m_pOwner = owner;
    FormBase::Show();
}

void InviteFrame::_initUI()
{
    FormBase::_initUI();
    if (!m_pFrame)
        return;
    m_pSubmitCanvas = frame::find<D_Canvas>(m_pFrame.get(), "SubMitCanvas");
    frame::onRelease(m_pSubmitCanvas, this, &InviteFrame::_clickEvt);
    if ((m_pContentEdit = frame::find<D_EditBox>(m_pFrame.get(), "ContentEdit")))
        m_pContentEdit->setInputMaxLength(kMaxTextLength);
    // Looked up inside the submit canvas, so without that canvas it is null too, and setText skips
    // it.
    m_pNumLabel = frame::find<D_Label>(m_pSubmitCanvas, "NumLabel");
}

void InviteFrame::_setText()
{
    BaseFrame::_setText();
    frame::setText(m_pNumLabel, std::to_string(StaticDB::singleton()->GetInviteNum()));
    SetTitle(GetTextInfo(kTitleText));
}

void InviteFrame::_initData()
{
    // Show comes here each time, so no text from an earlier opening remains.
    if (m_pContentEdit)
        m_pContentEdit->SetText("");
}

void InviteFrame::_clickEvt(D_Control*) {}

void InviteFrame::_closeClickEvt(D_Control*)
{
    FormBase::Close();
    // ShowFrame acts only on a hidden owner; with a null owner nothing comes back.
    if (m_pOwner)
        m_pOwner->ShowFrame();
}
