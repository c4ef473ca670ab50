// The fixture for tests of the older frames: the game never gives them a layout, so a test frame takes its layout from
// a file of the test, read by the layout reader, and is driven with touches through the real dispatcher.
#pragma once

#include "support/UITest.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Label.h"
#include "ui/layoutframe/D_Frame.h"

#include <string>

// A frame of the game that reads its layout from a test file when it first shows.
template <class Frame>
class WithLayout : public Frame
{
public:
    explicit WithLayout(std::string layout) : m_layout(std::move(layout)) {}

    D_Frame* layout() const { return this->m_pFrame.get(); }
    template <class T = D_Control>
    T* control(const std::string& path) const
    {
        return layout() ? layout()->template Get<T>(path) : nullptr;
    }
    std::string text(const std::string& path) const
    {
        const auto* label = control<D_Label>(path);
        return label ? label->GetText() : "(no label " + path + ")";
    }
    bool shown(const std::string& path) const
    {
        const D_Control* found = control(path);
        return found && found->isVisible();
    }

protected:
    void _initUI() override
    {
        if (!this->m_pFrame)
            this->m_pFrame.reset(D_Frame::createWithFile(m_layout));
        Frame::_initUI();
    }

private:
    std::string m_layout;
};

class OlderFrameTest : public UITest
{
protected:
    // Writes resource/ui/frames/NAME and returns its path as the client names it.
    std::string addFrame(const std::string& name, const std::string& xml) const
    {
        m_content.write("resource/ui/frames/" + name, xml);
        return "ui/frames/" + name;
    }

    // Taps the middle of a control, wherever it stands.
    void tapControl(const D_Control* control)
    {
        ASSERT_NE(control, nullptr);
        const engine::Size size = control->getContentSize();
        tap(control->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};
