// The fixture for tests of screens: a running scene with the UI root, on virtual time, and a finger that goes through
// the real touch dispatcher. A test may add layouts of its own to the sample content.
#pragma once

#include "Engine/graphics/Image.h"
#include "Engine/input/Touch.h"
#include "support/OffscreenGL.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"
#include "support/TestClock.h"
#include "ui/dialog/CUIDialogManager.h"

#include <gmock/gmock.h>

#include <optional>

class UITest : public testing::Test
{
protected:
    UITest();

    // Runs whole frames, at least one, with their timers and posted events.
    void advance(float seconds = RunningScene::kFrameSeconds);
    // Long enough for a dialog to open or to close.
    void settle() { advance(0.5f); }

    void tap(engine::Point location);
    // Taps where the node is; whatever covers it gets the tap.
    void tap(const Widget& widget);
    void tap(const std::string& dialog, const std::string& name) { tap(member(dialog, name)); }
    void press(engine::Point location);
    // In ten steps, a frame each.
    void dragBy(engine::Point distance);
    void release();
    void type(const std::string& text);

    static bool isOpen(const std::string& dialog);
    static Widget member(const std::string& dialog, const std::string& name);
    static engine::Point centreOf(const Widget& widget);
    // Those that the UI let through.
    int touchesOnMap() const { return m_map.touches; }

    // Makes "ui/NAME.ccbi" from the content of its <layout> element, and returns that path.
    std::string addLayout(const std::string& name, const std::string& content) const;
    // Draws the scene. With a name, the picture is also saved in the build folder as shots/ui/NAME.png.
    engine::Image screenshot(const std::string& name = {});

    ScratchContent m_content;
    TestClock m_clock;
    RunningScene m_scene;

private:
    struct Map : engine::TouchDelegate
    {
        bool onTouchBegan(engine::Touch* touch) override;

        int touches = 0;
    };

    Map m_map;
    engine::Point m_finger;
    std::optional<OffscreenGL> m_gl;
};

// A dialog that is nothing but a layout.
class PlainDialog : public CUIDialogManager
{
public:
    explicit PlainDialog(std::string layout) : m_layout(std::move(layout)) {}

    const char* getCCBIPath() override { return m_layout.c_str(); }

private:
    std::string m_layout;
};
