#include "ui/boxes/CMessageBoxMgr.h"

#include "core/Log.h"
#include "ui/boxes/CMessageBoxWithEditBox.h"
#include "ui/boxes/CMessageBoxWithOneButton.h"
#include "ui/boxes/CMessageBoxWithTwoButton.h"

#include <utility>

namespace
{
// Far more than a player reads through; a server that sends notices without end would otherwise have every one of them
// stand at once, each with its own layout.
constexpr size_t kMostExtraBoxes = 32;
} // namespace

CMessageBoxMgr::CMessageBoxMgr()
    : m_oneButtonBox(std::make_unique<CMessageBoxWithOneButton>()),
      m_twoButtonBox(std::make_unique<CMessageBoxWithTwoButton>()),
      m_editBox(std::make_unique<CMessageBoxWithEditBox>())
{
}

CMessageBoxMgr::~CMessageBoxMgr() = default;

template <class Box, class Param>
void CMessageBoxMgr::_show(Box& box, const Param& param, const typename Box::Callback& callback)
{
    // A box asked for by a touch that began before the alert would replace it, or answer it unseen, and leave the
    // player in a city without a connection.
    if (_isAlertShown())
        return;
    m_holdsAlert = false;
    if (!box.isVisible())
        closeAllBox();
    box.setParam(param);
    if (callback)
        box.setFunCall(callback);
    box.showUI(false);
}

void CMessageBoxMgr::showOneButton(const oneButtonParam& param, const Callback& callback)
{
    _show(*m_oneButtonBox, param, callback);
}

void CMessageBoxMgr::showAlert(const oneButtonParam& param, const Callback& callback)
{
    m_holdsAlert = false;
    // Answered, it no longer stands in the way of what its answer shows.
    _show(*m_oneButtonBox, param, [this, callback](eMessageBoxEvent event) {
        m_holdsAlert = false;
        if (callback)
            callback(event);
    });
    m_holdsAlert = true;
}

bool CMessageBoxMgr::_isAlertShown() const
{
    return m_holdsAlert && m_oneButtonBox->isVisible();
}

void CMessageBoxMgr::showTwoButton(const twoButtonParam& param, const Callback& callback)
{
    _show(*m_twoButtonBox, param, callback);
}

void CMessageBoxMgr::showEdit(const editBoxParam& param, const EditCallback& callback)
{
    _show(*m_editBox, param, callback);
}

void CMessageBoxMgr::askToConfirm(const twoButtonParam& param, const std::function<void()>& onConfirm)
{
    showTwoButton(param, [onConfirm](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm && onConfirm)
            onConfirm();
    });
}

void CMessageBoxMgr::closeAllBox()
{
    CMessageBoxBase* const boxes[] = {m_oneButtonBox.get(), m_twoButtonBox.get(), m_editBox.get()};
    for (CMessageBoxBase* box : boxes)
    {
        if (box->isVisible())
            box->onClick(eMessageBoxEvent::Cancel);
    }
}

void CMessageBoxMgr::showMultiButton(const oneButtonParam& param)
{
    // Past the bound a notice is dropped, and the drop is said once until a box closes.
    if (m_idleExtraBoxes.empty() && m_extraBoxes.size() >= kMostExtraBoxes)
    {
        if (!std::exchange(m_saidExtraBoxesFull, true))
            LOG_WARNING("%zu notices stand already: the next are not shown until one of them is closed.",
                        kMostExtraBoxes);
        return;
    }
    CMessageBoxWithOneButton* box = getOneMultiButton();
    box->setParam(param);
    box->setCloseFunCall([this, box] {
        m_idleExtraBoxes.push_back(box);
        m_saidExtraBoxesFull = false;
    });
    box->showUI(false);
}

CMessageBoxWithOneButton* CMessageBoxMgr::getOneMultiButton()
{
    if (m_idleExtraBoxes.empty())
    {
        auto box = std::make_unique<CMessageBoxWithOneButton>();
        box->setUILevel(CUIDialogManager::kDefaultUILevel);
        box->setUIKey(static_cast<int>(m_extraBoxes.size()));
        return m_extraBoxes.emplace_back(std::move(box)).get();
    }
    CMessageBoxWithOneButton* box = m_idleExtraBoxes.front();
    m_idleExtraBoxes.pop_front();
    return box;
}
