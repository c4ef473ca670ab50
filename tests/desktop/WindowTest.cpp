// Drives the real window on a virtual X display.

#include "Desktop/Window.h"

#include "Engine/input/Keypad.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/input/TouchDispatcher.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        m_server = fork();
        if (m_server == 0)
        {
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1024x768x24",
                   "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);

        // The server writes its number once it takes connections.
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), /*overwrite*/ 1);
        setenv("SDL_VIDEODRIVER", "x11", /*overwrite*/ 1);
    }

    ~VirtualDisplay()
    {
        SDL_Quit();
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

private:
    pid_t m_server;
};

struct InputLog : engine::TouchDelegate, engine::KeypadDelegate, engine::MouseWheelDelegate
{
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override { add("tap", touch->getLocation().x, touch->getLocation().y); }
    void onMouseWheel(int x, int y, bool up, int) override { add(up ? "in" : "out", x, y); }
    void keyBackClicked() override { entries.push_back("back"); }

    void add(const std::string& what, int x, int y)
    {
        entries.push_back(what + ' ' + std::to_string(x) + ' ' + std::to_string(y));
    }

    std::vector<std::string> entries;
};

TEST(Window, AClickTheWheelAndEscArrive)
{
    const VirtualDisplay display;
    desktop::Window window(1024, 768, /*headless*/ false);
    InputLog log;
    engine::TouchDispatcher::shared().addDelegate(&log, /*priority*/ 0, /*swallows*/ true);
    engine::KeypadDispatcher::shared().addDelegate(&log);
    engine::MouseWheelDispatcher::shared().addDelegate(&log);

    ASSERT_EQ(std::system("xdotool search --sync --name 'Brindle Keeps' windowfocus --sync "
                          "mousemove --window %1 100 68 click 1 click 4 key --window 0 Escape"),
              0);
    constexpr int kPatienceMs = 10'000;
    while (log.entries.size() < 3 && SDL_WaitEventTimeout(nullptr, kPatienceMs))
        window.pollEvents(/*deliverInput*/ true);

    EXPECT_THAT(log.entries, testing::ElementsAre("tap 100 700", "in 100 700", "back"));
}
} // namespace
