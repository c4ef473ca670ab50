// One life of the client on the desktop: its folders, the stand-in, the window and the phone's services, and the
// frames that tie them together.
#pragma once

#include "Desktop/Folders.h"
#include "Desktop/Options.h"
#include "standin/StandIn.h"

#include <chrono>
#include <functional>
#include <memory>

namespace engine
{
class Image;
class Node;
} // namespace engine

namespace desktop
{
class PhoneServices;
class Window;

class Host
{
public:
    // Starts the stand-in, but not yet the client. The options must name a data folder. Throws StartError.
    explicit Host(const Options& options, standin::Ports ports = {});
    ~Host();

    // Starts the client, unless that has happened.
    void launch();
    // Until the game quits or its window is closed.
    void play();
    // Lets one frame interval pass, on the virtual clock or really, and runs a frame.
    void runFrame();
    // Lets time pass without frames, as for an app in the background.
    void idle(std::chrono::microseconds duration);
    bool hasExited() const;

    // Shows each new word of the stand-in for the player (a kept account set aside, as standard error says too) in a
    // window of its own until it is closed. Not when headless or scripted, which must not wait for a hand. Launching
    // does it before the game starts, and each frame after.
    void tellPlayer();
    using NoticeWindow = std::function<void(const std::string& text)>;
    void setNoticeWindow(NoticeWindow window) { m_noticeWindow = std::move(window); }

    // Told after each frame's own work, the phone's answers and the client's frame up to the renderer's last flush,
    // with the processor time that it took on this thread. The stand-in's work between frames is not in it, nor, when
    // headless, any GL call.
    using FrameObserver = std::function<void(std::chrono::nanoseconds)>;
    void observeFrames(FrameObserver observer) { m_frameObserver = std::move(observer); }

    bool saveScreenshot(const std::string& path);
    // The scene drawn now, as the screen would show it; opens the window for it if there is none.
    engine::Image drawPicture();
    // The node alone, as its parent would place it, in a picture of that many points from the parent's origin; opens
    // the window for it if there is none.
    engine::Image drawNode(engine::Node& node, int width, int height);
    // What a phone does in the background when it needs the GPU: the app loses its GL context, and comes back to a
    // new one.
    void loseGraphicsContext();

    // Null with --no-server.
    standin::StandIn* standIn() const { return m_standIn.get(); }
    const PhoneServices& services() const { return *m_services; }
    PhoneServices& services() { return *m_services; }

private:
    bool isScripted() const { return !m_options.script.empty(); }
    void startStandIn(standin::Ports ports);
    void openWindow();
    // Runs the drawing with the renderer's output on, opening the window first if there is none.
    engine::Image drawOnce(const std::function<engine::Image()>& draw);
    void awaitNextFrame();
    void serveNetwork();

    Options m_options;
    TemporaryFolder m_settingsFolder;
    std::unique_ptr<standin::StandIn> m_standIn;
    std::unique_ptr<PhoneServices> m_services;
    // A headless run opens it only for its first screenshot.
    std::unique_ptr<Window> m_window;
    std::chrono::steady_clock::time_point m_nextFrame;
    FrameObserver m_frameObserver;
    NoticeWindow m_noticeWindow;
    bool m_launched = false;
    bool m_windowClosed = false;
};
} // namespace desktop
