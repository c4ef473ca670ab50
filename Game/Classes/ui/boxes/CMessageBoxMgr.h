// Shows the message boxes. At most one of the three shared boxes stands at a time: showing another cancels it, and
// showing the same one replaces its texts and its callback, which is then never called.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/boxes/MessageBoxParams.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CMessageBoxWithEditBox;
class CMessageBoxWithOneButton;
class CMessageBoxWithTwoButton;

class CMessageBoxMgr : public ChaSingleton<CMessageBoxMgr>
{
public:
    using Callback = std::function<void(eMessageBoxEvent)>;
    using EditCallback = std::function<void(eMessageBoxEvent, std::string& text)>;

    CMessageBoxMgr();
    ~CMessageBoxMgr();

    // With an empty callback, a box that is already open keeps the one it has.
    void showOneButton(const oneButtonParam& param, const Callback& callback = nullptr);
    // The one-button box for an alert whose answer is the way back to the servers. Until it closes, it stands: the
    // shared boxes that are asked for meanwhile do not open.
    void showAlert(const oneButtonParam& param, const Callback& callback);
    void showTwoButton(const twoButtonParam& param, const Callback& callback);
    void showEdit(const editBoxParam& param, const EditCallback& callback);
    // Shows the two-button box, for a caller that has nothing to do unless the player confirms.
    void askToConfirm(const twoButtonParam& param, const std::function<void()>& onConfirm);
    // Presses cancel on each shared box that is shown.
    void closeAllBox();

    // A notice in a box of its own, at the level of ordinary screens. Several can stand at once, up to a bound far
    // above what a player reads through.
    void showMultiButton(const oneButtonParam& param);

private:
    template <class Box, class Param>
    void _show(Box& box, const Param& param, const typename Box::Callback& callback);
    bool _isAlertShown() const;
    CMessageBoxWithOneButton* getOneMultiButton();

    std::unique_ptr<CMessageBoxWithOneButton> m_oneButtonBox;
    std::unique_ptr<CMessageBoxWithTwoButton> m_twoButtonBox;
    std::unique_ptr<CMessageBoxWithEditBox> m_editBox;
    bool m_holdsAlert = false;
    std::vector<std::unique_ptr<CMessageBoxWithOneButton>> m_extraBoxes;
    std::deque<CMessageBoxWithOneButton*> m_idleExtraBoxes;
    bool m_saidExtraBoxesFull = false;
};
