/*
 * Runs the tutorial pages: binds their controls, places their texts and picture, pops in a guide
 * picture and draws back a shade tick by tick. The base frame owns the pop, which is guarded by
 * the picture's own visibility. The page frame adds canvases and the shade, driven by one tick
 * counter that _initData resets. The concrete pages at the end supply a layout, text numbers and
 * what the next button does.
 */
#include "ui/frames/guide/GuideStepFrame.h"

#include "Engine/actions/Actions.h"
#include "Engine/base/Scheduler.h"
#include "data/legacy/StaticDB.h"
#include "ui/D_UI.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/FrameControls.h"

namespace
{
// The pop multiplies scales: 0.01 times 100 gives 1, then 1.1, and the reversed swell brings it
// back to 1. Changing kPopScale or kPopFactor alone would leave the picture at the wrong size.
constexpr float kPopScale = 0.01f;
constexpr float kPopSeconds = 0.05f;
constexpr float kPopFactor = 100;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSwellFactor = 1.1f;

constexpr unsigned kTitleText = 111;
// From the top of a begin canvas to its first text, at scale 1; and the gap under a text or picture.
constexpr float kBeginTop = 101;
constexpr float kGap = 2;

constexpr const char* kShadeTick = "guide shade";

float textHeight(const D_Control* label)
{
    // Anything that is not a label, null included, counts as 0 high, so the layout closes up
    // around it.
    const auto* text = dynamic_cast<const D_Label*>(label);
    return text ? text->getFontContentSize().height : 0;
}
} // namespace

GuideStepFrame::GuideStepFrame(std::string layoutFile) : BaseFrame(std::move(layoutFile))
{
    m_mutex = true;
}

void GuideStepFrame::_initUI()
{
    BaseFrame::_initUI();
    D_Frame* const layout = m_pFrame.get();
    if (!(m_pMainCanvas = frame::find<D_Canvas>(layout, "GuideFrameBase.CanvasMain")) ||
        !(m_pStepBtn = frame::find(layout, "CanvasContent.StepBtn")))
        return;
    frame::onRelease(m_pStepBtn, this, &GuideStepFrame::onNextClick);
    if (!(m_pTitleLabel = frame::find(m_pMainCanvas, "TitleLabel")) ||
        !(m_pNumLabel = frame::find(m_pMainCanvas, "NumLabel")))
        return;
    m_pNumLabel->setVisible(true);
    m_pGuideImg = frame::find<D_Image>(layout, "Img_MM");
}

void GuideStepFrame::Show()
{
    if (IsShow())
        return;
    BaseFrame::Show();
    if (!m_pGuideImg)
        return;
    // Only x follows the main canvas; the picture keeps its height from the layout.
    if (m_pMainCanvas)
        m_pGuideImg->setPosition(m_pMainCanvas->getPosition().x, m_pGuideImg->getPosition().y);
    // playBegin does nothing while the picture is visible, so it has to be hidden first for the
    // pop to run on this showing.
    m_pGuideImg->setVisible(false);
    playBegin();
}

void GuideStepFrame::playBegin()
{
    if (!m_pGuideImg || m_pGuideImg->isVisible())
        return;
    m_pGuideImg->setVisible(true);
    // A pop that is still running would multiply its scale into the new one.
    m_pGuideImg->stopAllActions();
    m_pGuideImg->setScale(kPopScale);
    using namespace engine::act;
    engine::IntervalAction* swell = scaleBy(kSwellSeconds, kSwellFactor);
    m_pGuideImg->runAction(sequence({scaleBy(kPopSeconds, kPopFactor), swell, swell->reverse()}));
    m_pGuideImg->PlayAnim(static_cast<D_EventTarget*>(nullptr), nullptr, 0);
}

void GuideStepFrame::_initData()
{
    BaseFrame::_initData();
}

void GuideStepFrame::onNextClick(D_Control*) {}

GuidePageFrame::GuidePageFrame(const Page& page) : GuideStepFrame(page.layout), m_page(page) {}

void GuidePageFrame::_initUI()
{
    GuideStepFrame::_initUI();
    D_Frame* const layout = m_pFrame.get();
    // The second begin canvas is looked up only for pages that declare one. A missing canvas ends
    // the binding here, and the shade then stays null.
    if (!(m_pBeginCanvas = frame::find<D_Canvas>(layout, "CanvasBegin")) ||
        (m_page.secondBegin && !(m_pBeginCanvas2 = frame::find<D_Canvas>(layout, "CanvasBegin_1"))) ||
        !(m_pEndCanvas = frame::find<D_Canvas>(layout, "CanvasEnd")) ||
        !(m_pContentCanvas = frame::find<D_Canvas>(layout, "CanvasContent")))
        return;
    m_pShadeImg = frame::find<D_Image>(layout, "ImageShade");
}

void GuidePageFrame::_setText()
{
    BaseFrame::_setText();
    _layoutBegin(m_pBeginCanvas, m_page.beginTexts[0], m_page.beginTexts[1]);
}

// Works downwards from the canvas top, with y growing upwards. With scale 1, a canvas 500 high, a
// first text 40 high and a picture 120 high, the picture lands at 500 - 101 - 40 - 120 - 2 = 237,
// and a second text 30 high at 237 - 30 - 2 = 205. The first text must be set before its height is
// measured.
void GuidePageFrame::_layoutBegin(D_Canvas* canvas, unsigned firstText, unsigned secondText)
{
    if (!canvas)
        return;
    D_Control* first = frame::find(canvas, "Label_1");
    D_Control* picture = frame::find(canvas, "Image_1");
    D_Control* second = frame::find(canvas, "Label_2");
    frame::setText(first, GetTextInfo(firstText));
    if (picture)
        picture->setPosition(picture->getPosition().x, canvas->getContentSize().height -
                                                           D_UI::Instance()->getScale() * kBeginTop -
                                                           textHeight(first) - picture->getContentSize().height - kGap);
    frame::setText(second, GetTextInfo(secondText));
    if (second && picture)
        second->setPosition(second->getPosition().x, picture->getPosition().y - second->getContentSize().height - kGap);
}

void GuidePageFrame::_initData()
{
    GuideStepFrame::_initData();
    frame::setText(m_pTitleLabel, GetTextInfo(kTitleText));
    frame::setVisible(m_pBeginCanvas, false);
    frame::setVisible(m_pEndCanvas, true);
    if (m_page.pageNumber)
        frame::setText(m_pNumLabel, m_page.pageNumber);
    // The shade starts over with the counter, which _playContent turns into the height still
    // covered.
    m_tickCount = 0;
    frame::setVisible(m_pShadeImg, false);
}

void GuidePageFrame::_playContent(float)
{
    ++m_tickCount;
    // Tick 100 hides the shade and takes the tick off the scheduler under the key kShadeTick; a
    // different key would leave it running.
    if (m_tickCount >= kShadeTicks)
    {
        frame::setVisible(m_pShadeImg, false);
        engine::Scheduler::shared().unschedule(this, kShadeTick);
        return;
    }
    // From tick 20 on this is called each time, but playBegin returns at once when the picture is
    // already visible.
    if (m_tickCount >= kPopInTick)
        playBegin();
    if (m_pShadeImg)
    {
        const engine::Size size = m_pShadeImg->getContentSize();
        // Tick 25 leaves 75 hundredths of the height. The cast comes before the division, which
        // would otherwise be done in whole numbers and give 0.
        m_pShadeImg->SetImageRect(
            {0, 0, size.width, size.height * static_cast<float>(kShadeTicks - m_tickCount) / kShadeTicks});
    }
}

GuideFrameDungen::GuideFrameDungen() : GuidePageFrame({"GuideStep_1.xml", {101, 102}, nullptr, /*secondBegin*/ true}) {}

void GuideFrameDungen::_initUI()
{
    GuidePageFrame::_initUI();
    if (m_pShadeImg)
        m_pShadeImg->setPosition(0, 0);
}

void GuideFrameDungen::_setText()
{
    GuidePageFrame::_setText();
    _layoutBegin(m_pBeginCanvas2, 103, 104);
}

void GuideFrameDungen::_initData()
{
    GuidePageFrame::_initData();
    // The second canvas has to start hidden, as onNextClick is what reveals it.
    frame::setVisible(m_pBeginCanvas2, false);
}

void GuideFrameDungen::onNextClick(D_Control*)
{
    // With the first begin canvas in view, a press swaps in the second and renumbers the page;
    // otherwise the press closes the page.
    if (m_pBeginCanvas && m_pBeginCanvas->isVisible())
    {
        m_pBeginCanvas->setVisible(false);
        frame::setVisible(m_pBeginCanvas2, true);
        frame::setText(m_pNumLabel, "2/5");
        return;
    }
    Close();
}

GuideFrameBarracks::GuideFrameBarracks() : GuidePageFrame({"GuideStep_2.xml", {105, 106}, nullptr}) {}

void GuideFrameBarracks::onNextClick(D_Control*)
{
    Close();
}

GuideFrameDungenSelect::GuideFrameDungenSelect() : GuidePageFrame({"GuideStep_3.xml", {107, 108}, "5/5"}) {}

void GuideFrameDungenSelect::_initUI()
{
    GuidePageFrame::_initUI();
    if (m_pShadeImg)
        m_pShadeImg->setPosition(0, 0);
}

void GuideFrameDungenSelect::onNextClick(D_Control*)
{
    Close();
}
