/*
 * Shows message lines and one scrolling bulletin on the labels that _initUI collects from the
 * layout. ShowMsg treats m_labels as a ring: the front label is reused for the new text and goes
 * to the back, so the deque stays sorted by age. ShowBulletin sets the text and the count, and
 * _bulletinPlay then runs one pass and is called again from the end of the scroll until the count
 * is used up.
 */
#include "ui/frames/MsgInfoFrame.h"

#include "Engine/actions/Actions.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameControls.h"

#include <cmath>

namespace
{
constexpr int kZOrder = 10;
} // namespace

MsgInfoFrame::MsgInfoFrame() : BaseFrame("MsgInfo.xml") {}

MsgInfoFrame::~MsgInfoFrame() = default;

void MsgInfoFrame::_initUI()
{
    BaseFrame::_initUI();
    auto* canvas = frame::find<D_Canvas>(m_pFrame.get(), "MsgInfoCanvas");
    if (!canvas)
        return;
    // Labels are taken from TipLabel_1 upwards, and the first number without a label ends the
    // search, so a gap would hide those behind it.
    for (int n = 1;; ++n)
    {
        auto* label = frame::find<D_Label>(canvas, "TipLabel_" + std::to_string(n));
        if (!label)
            break;
        m_labels.push_back(label);
        m_lineColor = label->GetColor();
    }
    m_pBulletinCanvas = frame::find<D_Canvas>(m_pFrame.get(), "BulletinCanvas");
    frame::setVisible(m_pBulletinCanvas, false);
    m_pBulletinList = frame::find<D_ListBox>(m_pBulletinCanvas, "InfoListBox");
    if (m_pBulletinList)
        m_pBulletinLabel = frame::find<D_Label>(m_pBulletinList->Append(false), "LabelBulletin");
    m_pFrame->ZOrder(kZOrder);
}

void MsgInfoFrame::_initData()
{
    for (D_Label* label : m_labels)
        label->SetText("");
}

void MsgInfoFrame::ShowMsg(const char* text)
{
    if (m_labels.empty())
        return;
    D_Label* newest = m_labels.front();
    newest->SetText(text ? text : "");
    m_labels.pop_front();
    m_labels.push_back(newest);

    newest->StopFadeOut();
    newest->SetColor(m_lineColor);
    newest->FadeOut(kFadeSeconds);

    const float lineHeight = std::trunc(newest->getContentSize().height);
    float y = 0;
    for (auto line = m_labels.rbegin(); line != m_labels.rend(); ++line, y += lineHeight)
        (*line)->setPosition(0, y);
}

bool MsgInfoFrame::_bulletinShown() const
{
    return m_pBulletinCanvas && m_pBulletinCanvas->isVisible();
}

void MsgInfoFrame::ShowBulletin(const char* text, int times)
{
    if (_bulletinShown() && m_pBulletinLabel)
        m_pBulletinLabel->stopAllActions();
    if (!text || !*text)
    {
        m_bulletinPlaying = false;
        m_bulletinTimes = 0;
        frame::setVisible(m_pBulletinCanvas, false);
        return;
    }
    m_bulletinPlaying = true;
    m_bulletinTimes = times;
    if (m_pBulletinLabel)
        m_pBulletinLabel->SetText(text);
    _bulletinPlay();
}

void MsgInfoFrame::_bulletinPlay()
{
    if (!m_bulletinPlaying)
        return;
    if (_bulletinShown() && m_pBulletinLabel)
        m_pBulletinLabel->stopAllActions();
    // Without a layout there is nothing to scroll, and so no end of a pass to count the repeats down.
    if (m_bulletinTimes <= 0 || !m_pBulletinLabel || !m_pBulletinList)
    {
        m_bulletinPlaying = false;
        frame::setVisible(m_pBulletinCanvas, false);
        return;
    }
    frame::setVisible(m_pBulletinCanvas, true);
    const float width = std::trunc(m_pBulletinList->getContentSize().width);
    m_pBulletinLabel->setPosition(width, m_pBulletinLabel->getPosition().y);
    using namespace engine::act;
    // The text must leave the strip entirely: a strip 300 wide and a text of 200 give a move of
    // 500, from x 300 to -200.
    const float distance = width + m_pBulletinLabel->getFontContentSize().width;
    m_pBulletinLabel->runAction(
        sequence({moveBy(kBulletinPassSeconds, {-distance, 0}), call([this] { _bulletinPlay(); })}));
    // Counted at the start of a pass: with times 2 the count reads 1, then 0 during the last pass,
    // which still counts as playing.
    --m_bulletinTimes;
}
