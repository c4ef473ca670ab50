/*
 * Fills a list with one row for each language number from 1 to kLanguages and keeps that number in
 * the row's tag. A tap hands the tag to GameLogic, then _markRows walks the rows again and
 * compares each tag with g_Lang, so the grey row follows the value after the switch.
 */
#include "ui/frames/LangFrame.h"

#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameControls.h"

namespace
{
// The languages that the row shows by name; the others keep the text of the layout.
constexpr const char* kShortNames[] = {"CN", "EN", "FR"};
} // namespace

LangFrame::LangFrame() : BaseFrame("lang.xml")
{
    m_center = true;
}

void LangFrame::_initUI()
{
    BaseFrame::_initUI();
    m_pCloseCtrl = frame::find(m_pFrame.get(), "CloseCanvs");
    frame::onRelease(m_pCloseCtrl, this, &LangFrame::_clickEvt);
    if (!(m_pLangList = frame::find<D_ListBox>(m_pFrame.get(), "LangListBox")))
        return;
    for (int language = 1; language <= kLanguages; ++language)
    {
        D_Canvas* row = m_pLangList->Append(false);
        D_Control* item = frame::find(row, "ItemCanvs");
        frame::setTag(item, language);
        frame::onRelease(item, this, &LangFrame::_listBoxClickEvt);
        // Language numbers start at 1 and the array at 0: language 3 takes slot 2, "FR", while
        // language 4 fails the test and so never reads past the end.
        if (language <= static_cast<int>(std::size(kShortNames)))
            frame::setText(frame::find(item, "LangLabel"), kShortNames[language - 1]);
    }
}

void LangFrame::_initData()
{
    _markRows();
}

void LangFrame::_markRows()
{
    if (!m_pLangList)
        return;
    for (int i = 0; i < m_pLangList->Count(); ++i)
    {
        D_Control* item = frame::find(m_pLangList->Data(i), "ItemCanvs");
        // A row without the item control has no tag to compare.
        if (!item)
            continue;
        const bool current = item->getTag() == g_Lang;
        item->SetBackground(D_CtrlImgType::File, current ? kCurrentBackground : kOtherBackground);
        item->SetTouchEnable(!current);
    }
}

void LangFrame::_listBoxClickEvt(D_Control* control)
{
    if (!control || !m_pLangList || !m_pLangList->IsClicked())
        return;
    GameLogic::singleton()->LangChange(static_cast<char>(control->getTag()));
    _markRows();
}

void LangFrame::_clickEvt(D_Control* control)
{
    if (control && control == m_pCloseCtrl)
        Close();
}
