/*
 * Binds an empty release handler to the layout's main canvas, so a tap there does nothing.
 */
#include "ui/frames/ShadeFrame.h"

#include "ui/frames/FrameControls.h"

ShadeFrame::ShadeFrame() : BaseFrame("shade.xml") {}

void ShadeFrame::_initUI()
{
    BaseFrame::_initUI();
    frame::onRelease(frame::find(m_pFrame.get(), "CanvasMain"), this, &ShadeFrame::_btnClick);
}

void ShadeFrame::_btnClick(D_Control*) {}
