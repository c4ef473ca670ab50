/*
 * Drives the UI as a player would: touches and text enter through the engine's dispatchers, and
 * advance() moves the game clock and the scene together. The content folder, virtual time and the
 * scene are members, so they are in place before the constructor's body starts the UI on them. A
 * touch delegate stands in for the map and counts what reaches it.
 */
#include "support/UITest.h"

#include "Engine/input/Ime.h"
#include "Engine/input/TouchDispatcher.h"
#include "ui/D_UI.h"
#include "ui/ShaderMgr.h"

#include <cstdlib>

using engine::Point;
using engine::TouchDispatcher;

namespace
{
constexpr int kFinger = 0;
}

bool UITest::Map::onTouchBegan(engine::Touch*)
{
    ++touches;
    return true;
}

UITest::UITest()
{
    // Lets SDL open its audio without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    engine::Files::setSearchPaths({"resource/", ""});
    ShaderMgr::singleton()->init();
    D_UI::Instance()->Init(&*m_scene);
    TouchDispatcher::shared().addDelegate(&m_map, /*priority*/ 0, /*swallows*/ false);
}

void UITest::advance(float seconds)
{
    // Both clocks take one frame per turn, so timers and posted events run before the scene's step
    // of the same frame.
    for (long frames = std::max(std::lround(seconds / RunningScene::kFrameSeconds), 1L); frames > 0; --frames)
    {
        m_clock.frame();
        m_scene.advance();
    }
}

void UITest::tap(Point location)
{
    press(location);
    release();
}

void UITest::tap(const Widget& widget)
{
    // A failed ASSERT returns from this function alone; the calling test goes on.
    ASSERT_TRUE(widget) << "there is nothing to tap";
    tap(centreOf(widget));
}

void UITest::press(Point location)
{
    // Remembered because dragBy() moves on from here and release() lifts the finger where it last
    // was.
    m_finger = location;
    TouchDispatcher::shared().touchBegan(kFinger, m_finger);
}

void UITest::dragBy(Point distance)
{
    constexpr int kSteps = 10;
    for (int step = 0; step < kSteps; ++step)
    {
        // A drag by (100, 0) moves 10 points a frame, so the scene sees a movement and not a jump.
        m_finger += distance / kSteps;
        TouchDispatcher::shared().touchMoved(kFinger, m_finger);
        advance();
    }
}

void UITest::release()
{
    TouchDispatcher::shared().touchEnded(kFinger, m_finger);
}

void UITest::type(const std::string& text)
{
    engine::ImeDispatcher::shared().insertText(text);
}

// False both for a dialog that is not found and for one that is hidden.
bool UITest::isOpen(const std::string& dialog)
{
    const CUIDialogManager* found = CUIDialogManager::getUIByName(dialog);
    return found && found->isVisible();
}

Widget UITest::member(const std::string& dialog, const std::string& name)
{
    const CUIDialogManager* found = CUIDialogManager::getUIByName(dialog);
    return found ? found->member(name) : Widget();
}

Point UITest::centreOf(const Widget& widget)
{
    // An empty widget gives a default point, so a caller that needs a real place must check the
    // widget first.
    return widget ? widget.node()->worldBoundingBox().centre() : Point();
}

std::string UITest::addLayout(const std::string& name, const std::string& content) const
{
    const std::string path = "ui/" + name + ".ccbi";
    m_content.write("resource/" + path, "<layout>" + content + "</layout>");
    return path;
}

engine::Image UITest::screenshot(const std::string& name)
{
    // The context is made at the first screenshot and kept, so tests that take none do not need
    // GL.
    if (!m_gl)
        m_gl.emplace();
    engine::Image image = m_gl->render(*m_scene);
    // The picture is returned even when the folder cannot be created; it is then just not saved.
    if (const std::string folder = buildFolder() + "shots/ui/"; !name.empty() && engine::Files::createFolder(folder))
        image.savePng(folder + name + ".png");
    return image;
}
