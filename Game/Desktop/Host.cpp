#include "Desktop/Host.h"

#include "Desktop/PhoneServices.h"
#include "Desktop/Termination.h"
#include "Desktop/Window.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/base/Clock.h"
#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/RenderToImage.h"
#include "data/settings/ServiceConfig.h"
#include "platform/CrashHandler.h"
#include "platform/GameRenderer.h"
#include "standin/features/shop/Payments.h"

#include <cstdlib>
#include <ctime>
#include <thread>

namespace desktop
{
namespace
{
// How often the stand-in looks for requests while the client waits for its next frame in real time.
constexpr std::chrono::milliseconds kServingPause{1};

std::vector<std::string> contentRoots(const Options& options)
{
    std::vector<std::string> roots = options.contentFolders;
    // Comes last, so that a folder named on the command line is searched first.
    roots.push_back(sampleContentFolder());
    return roots;
}

void useDataFolder(const std::string& folder)
{
    // Making the crash folder doubles as the test that the data folder can be written.
    const std::string dumpFolder = folder + "/crashes";
    if (!engine::Files::createFolder(dumpFolder))
        throw StartError("cannot write to the data folder " + folder);
    engine::Files::setWritablePath(folder);
    CrashHandler::setDumpFolder(dumpFolder);
}

// A proxy that the environment names could not reach the stand-in.
void bypassProxyForLoopback()
{
    // The lower-case variable wins when both are set. The old list is kept behind the loopback
    // address.
    const char* others = std::getenv("no_proxy");
    others = others ? others : std::getenv("NO_PROXY");
    setenv("no_proxy", ("127.0.0.1," + std::string(others ? others : "")).c_str(), /*overwrite*/ 1);
}

std::chrono::nanoseconds threadProcessorTime()
{
    // Counts only the time this thread ran, so sleeping and the work of other threads stay out of
    // it.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::chrono::microseconds frameInterval()
{
    const std::chrono::duration<double> seconds(engine::Director::shared().getAnimationInterval());
    // A sixtieth of a second becomes 16,667 microseconds.
    return std::chrono::round<std::chrono::microseconds>(seconds);
}
} // namespace

Host::Host(const Options& options, standin::Ports ports) : m_options(options), m_noticeWindow(Window::showNotice)
{
    // SDL reads this when it opens its audio, so it has to be set before that.
    if (options.headless)
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    useDataFolder(options.dataFolder);
    engine::Files::setContentRoots(contentRoots(options));
    if (options.standIn)
        startStandIn(ports);
    // Needs the writable path set above: without a script the services read or make their device
    // id there.
    m_services = std::make_unique<PhoneServices>(isScripted());
    if (m_standIn)
    {
        m_services->setWebPages([this](const std::string& address) { return m_standIn->webPage(address); });
        m_services->setStore({
            .describe = [](const std::string& product) -> std::optional<PhoneServices::Offer> {
                const std::optional<standin::StoreOffer> offer = standin::storeOffer(product);
                if (!offer)
                    return std::nullopt;
                return PhoneServices::Offer{offer->name + ", " + std::to_string(offer->gems) + " gems", offer->price};
            },
            .charge =
                [this](const std::string& product, const std::string& account) {
                    // An empty result from order() means that the payment went through.
                    return m_standIn->order({"paid", product, account}).empty();
                },
        });
    }
}

Host::~Host()
{
    engine::AudioEngine::shared().close();
}

void Host::startStandIn(standin::Ports ports)
{
    bypassProxyForLoopback();
    // The dereference relies on a known scenario name, which Options::parse() checks.
    m_standIn = standin::StandIn::start(*standin::scenarioNamed(m_options.scenario), m_settingsFolder.path(), ports,
                                        {.dataFolder = m_options.dataFolder, .startOver = m_options.fresh});
    if (!m_standIn)
        throw StartError("the stand-in servers cannot start");
    m_standIn->setInterruption(terminationAsked);

    std::vector<std::string> roots = contentRoots(m_options);
    roots.insert(roots.begin(), m_settingsFolder.path());
    engine::Files::setContentRoots(roots);
}

void Host::openWindow()
{
    m_window = std::make_unique<Window>(m_options.width, m_options.height, m_options.headless);
}

void Host::launch()
{
    if (m_launched)
        return;
    // Checked before the window opens, so that a broken configuration ends in one line of text.
    if (const std::string error = ServiceConfig::singleton()->getStartupError(); !error.empty())
        throw StartError(error);

    tellPlayer();
    if (!m_options.headless)
        openWindow();
    engine::Renderer::shared().setOutputEnabled(!m_options.headless);
    m_launched = true;
    GameRenderer::onSurfaceCreated(m_options.width, m_options.height, /*hasContext*/ m_window != nullptr);
    // Before the first frame, which an account of 100,000 letters held for more than a second, and once the client has
    // read its version, which the replays that the stand-in records carry.
    if (m_standIn)
        m_standIn->loadAccount();
    runFrame();
}

void Host::play()
{
    launch();
    while (!hasExited())
        runFrame();
}

// Without --headless this uses the window, so launch() must have come first.
void Host::runFrame()
{
    awaitNextFrame();
    // A script's run still polls, to notice a closed window, but the real mouse and keys do not
    // reach the client.
    if (!m_options.headless)
        m_windowClosed = !m_window->pollEvents(/*deliverInput*/ !isScripted());
    const std::chrono::nanoseconds start = m_frameObserver ? threadProcessorTime() : std::chrono::nanoseconds();
    // Delivered before the client's frame, so that the frame already shows what they changed.
    m_services->deliverAnswers();
    GameRenderer::onDrawFrame();
    if (m_frameObserver)
        m_frameObserver(threadProcessorTime() - start);
    if (!m_options.headless && engine::Director::shared().isAnimating())
        m_window->present();
    // Picks up the requests that the frame has just sent.
    serveNetwork();
    tellPlayer();
}

void Host::tellPlayer()
{
    if (!m_standIn || m_options.headless || isScripted())
        return;
    for (const std::string& notice : m_standIn->takeNotices())
        m_noticeWindow(notice);
}

void Host::awaitNextFrame()
{
    if (engine::Clock::isVirtual())
    {
        // A touch since the last frame may have sent something.
        serveNetwork();
        engine::Clock::advance(frameInterval());
        return;
    }
    // The stand-in answers while the client waits, as a server of its own would, so that a reply is there by the next
    // frame and not one frame after the stand-in next got round to it.
    while (m_standIn && std::chrono::steady_clock::now() + kServingPause < m_nextFrame)
    {
        serveNetwork();
        std::this_thread::sleep_for(kServingPause);
    }
    std::this_thread::sleep_until(m_nextFrame);
    // A late frame is not made up for.
    m_nextFrame = std::max(m_nextFrame + frameInterval(), std::chrono::steady_clock::now());
}

void Host::serveNetwork()
{
    if (m_standIn && engine::Clock::isVirtual())
        m_standIn->settle();
    else if (m_standIn)
        m_standIn->poll();
}

void Host::idle(std::chrono::microseconds duration)
{
    // No requests are served here. After a long real pause the next frame starts at once.
    if (engine::Clock::isVirtual())
        engine::Clock::advance(duration);
    else
        std::this_thread::sleep_for(duration);
}

bool Host::hasExited() const
{
    return m_windowClosed || terminationAsked() || m_services->exitRequested() || engine::Director::shared().hasEnded();
}

void Host::loseGraphicsContext()
{
    // The order is that of an app that goes to the background and returns: pause, new context,
    // surface, resume. A headless run without a window gets its first one here.
    GameRenderer::onPause();
    if (m_window)
        m_window->replaceContext();
    else
        openWindow();
    GameRenderer::onSurfaceCreated(m_options.width, m_options.height, /*hasContext*/ true);
    GameRenderer::onResume();
}

bool Host::saveScreenshot(const std::string& path)
{
    return drawPicture().savePng(path);
}

engine::Image Host::drawOnce(const std::function<engine::Image()>& draw)
{
    engine::Renderer& renderer = engine::Renderer::shared();
    // A headless launch reported no context, so the renderer has to be told of the new one before
    // it draws.
    if (!m_window)
    {
        openWindow();
        renderer.onContextCreated();
    }
    renderer.setOutputEnabled(true);
    engine::Image picture = draw();
    // Back to the run's usual state, so that later headless frames make no GL calls. The window
    // stays for the next picture.
    renderer.setOutputEnabled(!m_options.headless);
    return picture;
}

engine::Image Host::drawPicture()
{
    return drawOnce([] {
        engine::Director::shared().drawScene();
        // Read while the output is still on and before anything else is drawn.
        return engine::Renderer::shared().readPixels();
    });
}

engine::Image Host::drawNode(engine::Node& node, int width, int height)
{
    return drawOnce([&] { return engine::renderToImage(node, width, height); });
}
} // namespace desktop
