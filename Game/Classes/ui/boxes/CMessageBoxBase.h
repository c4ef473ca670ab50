// What the three message boxes share: they lie above ordinary screens, report a button and close. A callback keeps its
// box open by showing it again. A box that is closed in any other way than by onClick reports nothing.
#pragma once

#include "ui/boxes/MessageBoxParams.h"
#include "ui/dialog/CUIDialogManager.h"

class CMessageBoxBase : public CUIDialogManager
{
public:
    void onClick(eMessageBoxEvent event, bool immediately = false);

    void showUI(bool immediately) override;
    void closeUI(bool immediately) override;
    int getUILevel() override { return m_level; }
    void setUILevel(int level) { m_level = level; }

protected:
    // Calls a copy of the callback, as the call may replace or drop the box's own.
    virtual void report(eMessageBoxEvent event) = 0;

    void reportOnTap(std::string_view button, eMessageBoxEvent event);
    void showTexts(const TextInfo& title, const TextInfo& info) const;

private:
    int m_level = 40;
    bool m_reporting = false;
    bool m_shownAgain = false;
};
