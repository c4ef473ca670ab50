/*
 * Launches the client in stages, each building on the one before: launch, launchConnected,
 * enterCity. The constructor first sets up silent audio, virtual time, scratch folders and
 * settings that point at the test's own web service. From then on time moves only through frame,
 * which run repeats, so a test decides how much of it passes.
 */
#include "support/LaunchedGame.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Director.h"
#include "core/app/AppDelegate.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "data/TableReader.h"
#include "ui/dialog/CUIDialogManager.h"

#include <cstdlib>

using namespace std::chrono_literals;

LaunchedGame::LaunchedGame()
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    engine::Clock::useVirtualTime();
    engine::Files::setWritablePath(m_data.path());
    m_java.answer("getDeviceID", "device");
    // The id is kUserId in decimal, the same that role() sends.
    m_data.write("user.tmp", R"(<List UserID="4328719365" Access="secret"/>)");
    m_content.write("resource/xml/url.xml",
                    R"(<config><setting Version="1.2.3" MaxName="12"/>
                       <url GameID="77" ClientSign="5" ClientSign2="6" LivechatSupport="chat?k=%s&amp;u=%lld&amp;n=%s&amp;d=%s"
                            Url=")" +
                        m_web.host() + R"(/list" CashShopUrl=")" + m_web.host() + R"(/prices"/></config>)");
}

void LaunchedGame::launch()
{
    AppDelegate().applicationDidFinishLaunching();
}

void LaunchedGame::launchConnected()
{
    launch();
    GameLogic::singleton()->SetConSrvStep(E_ConSrvStep::GameServer, /*clearList*/ false);
    Stage::singleton()->SetListenNet(true);
    // The server is made only here, so after a plain launch m_server is still empty.
    m_server.emplace();
    frame();
}

void LaunchedGame::enterCity(bool tutorialsFinished)
{
    launchConnected();
    if (tutorialsFinished)
    {
        const auto tutorials = TableFile("resource/xml/tutorial.xml").root().childrenByKey("id");
        // The ids start at offset 16, four bytes each: three tutorials make a frame of 28 bytes,
        // with ids at 16, 20 and 24.
        MessageWriter finished = serverFrame(1111, 16 + 4 * tutorials.size());
        finished.i32(4, static_cast<int>(tutorials.size()));
        for (size_t index = 0; index < tutorials.size(); ++index)
            finished.i32(16 + 4 * index, tutorials[index].first);
        m_server->deliver(finished);
    }
    m_server->deliver(serverFrame(505, 8));
    m_server->deliver(role());
    // Loading spreads over frames. The limit of 200, or 5 s of virtual time, turns a load that
    // never ends into a failed assertion instead of a hang.
    for (int frames = 0; frames < 200 && GameLogic::singleton()->GetState() != E_Game_State::OwnCity; ++frames)
        frame();
    ASSERT_EQ(GameLogic::singleton()->GetState(), E_Game_State::OwnCity);
}

MessageWriter LaunchedGame::role()
{
    return serverFrame(507, 152).i64(8, kUserId);
}

void LaunchedGame::frame(std::chrono::milliseconds elapsed)
{
    // The clock moves first, so that whatever the step runs already reads the new time.
    engine::Clock::advance(elapsed);
    engine::Director::shared().step(std::chrono::duration<float>(elapsed).count());
}

void LaunchedGame::run(std::chrono::milliseconds duration)
{
    // Whole frames only, rounded up: 60 ms plays three frames, 75 ms in all, and zero plays none.
    for (; duration > 0ms; duration -= 25ms)
        frame(25ms);
}

std::string LaunchedGame::dataFile(const std::string& name) const
{
    // A file that cannot be read gives the same empty text as an empty one.
    return engine::Files::read(m_data.path() + name).value_or("");
}

std::string LaunchedGame::alertText()
{
    const CUIDialogManager* box = CUIDialogManager::getUIByName("message_box_1");
    return box && box->isVisible() ? box->member("m_pTextInfo").text() : "";
}
