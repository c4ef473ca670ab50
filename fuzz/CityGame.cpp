#include "CityGame.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Director.h"
#include "Engine/io/Files.h"
#include "Engine/io/HttpClient.h"
#include "Engine/io/MessageBox.h"
#include "core/app/AppDelegate.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "standin/base/TcpPort.h"
#include "standin/base/WebServer.h"
#include "support/FakeJava.h"
#include "support/ScratchContent.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>

namespace
{
constexpr int64_t kUserId = 100001;
constexpr int kLoadingFrames = 400;
// A reply that leads to another request asks for it at once; one that does not is over after this long.
constexpr auto kWebQuiet = std::chrono::milliseconds(20);
constexpr auto kWebLongest = std::chrono::seconds(5);
// Far fewer frames than the system's buffers hold.
constexpr size_t kStepsBetweenSends = 256;

// As many as the client cuts from these bytes, and where a length is one that the client cannot read (it then drops
// what it holds), one for each head that the rest could hold.
size_t framesIn(std::string_view bytes)
{
    size_t frames = 0;
    size_t at = 0;
    for (; bytes.size() - at >= MsgHead::kServerSize; ++frames)
    {
        const uint16_t length = MessageReader(bytes.substr(at)).u16(MsgHead::kLengthOffset);
        if (length < MsgHead::kServerSize || length > MsgHead::kMaxFrameSize)
            return frames + (bytes.size() - at) / MsgHead::kServerSize;
        at += std::min<size_t>(length, bytes.size() - at);
    }
    return frames;
}

struct Surroundings
{
    ScratchContent content;
    ScratchFolder data;
    FakeJava java;
    standin::TcpPort server{"game"};
    standin::WebServer web;
};

Surroundings& surroundings()
{
    static auto* instance = new Surroundings;
    return *instance;
}
} // namespace

fuzz::CityGame& fuzz::CityGame::shared()
{
    static auto* game = new CityGame;
    return *game;
}

fuzz::CityGame::CityGame()
{
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
    engine::Clock::useVirtualTime();
    engine::setMessageBoxPresenter([](const std::string&, const std::string&) {});
    Surroundings& around = surroundings();
    engine::Files::setWritablePath(around.data.path());
    around.java.answer("getDeviceID", "device");
    around.data.write("user.tmp", "<List UserID=\"" + std::to_string(kUserId) + "\" Access=\"key\"/>");
    // Nothing answers the downloads: each fails at once. The offer of another app comes from the web server.
    around.web.listen(0);
    around.content.write("resource/xml/url.xml",
                         R"(<config><setting Version="1.2.0" MaxName="12"/>
        <url GameID="77" Url="http://127.0.0.1:9/list" GameVideoPullUrl="http://127.0.0.1:9/pull"
        SoftwareExtensionUrlGetData=")" +
                             webAddress() + R"(offer?g=%d&amp;u=%s&amp;p=%s&amp;a=%s&amp;b=%s&amp;c=%s"/></config>)");
    // Payments are checked with the web server too.
    std::ifstream sample(sampleContentFolder() + "resource/xml/service.xml");
    const std::string service(std::istreambuf_iterator<char>(sample), {});
    const std::string payHost = webAddress().substr(0, webAddress().size() - 1);
    around.content.write("resource/xml/service.xml",
                         std::regex_replace(service, std::regex(R"(PayHost="[^"]*")"), "PayHost=\"" + payHost + "\""));
    around.server.listen(0);

    AppDelegate().applicationDidFinishLaunching();
    GameLogic::singleton()->SetConSrvStep(E_ConSrvStep::GameServer, /*clearList*/ false);
    Stage::singleton()->SetListenNet(true);
    reconnect();
    around.server.send(MessageWriter(MsgId::GameLoginResult, 8).frame());
    around.server.send(MessageWriter(MsgId::RoleInfo, 152).i64(8, kUserId).frame());
    around.server.poll([](const std::string&) {});
    for (int frames = 0; frames < kLoadingFrames && GameLogic::singleton()->GetState() != E_Game_State::OwnCity;
         ++frames)
        run(1);
    if (GameLogic::singleton()->GetState() != E_Game_State::OwnCity)
        std::abort();
}

void fuzz::CityGame::receive(std::string_view bytes)
{
    // A handler of the last input may have started a login: this one meets the city's connection again.
    GameLogic::singleton()->SetConSrvStep(E_ConSrvStep::GameServer, /*clearList*/ false);
    reconnect();
    standin::TcpPort& server = surroundings().server;
    server.send(bytes);
    dispatchAll(bytes);
}

void fuzz::CityGame::run(int frames, std::chrono::milliseconds perFrame)
{
    for (; frames > 0; --frames)
    {
        engine::Clock::advance(perFrame);
        engine::Director::shared().step(std::chrono::duration<float>(perFrame).count());
    }
}

void fuzz::CityGame::reconnect()
{
    NetMessage::Instance()->Connect(standin::kLoopback, surroundings().server.number());
    surroundings().server.poll([](const std::string&) {});
}

// The client takes one frame a step. The server hands the system what its buffers take, and the rest as the client
// reads.
void fuzz::CityGame::dispatchAll(std::string_view bytes)
{
    standin::TcpPort& server = surroundings().server;
    const size_t steps = framesIn(bytes) + 2;
    for (size_t step = 0; step < steps; ++step)
    {
        if (step % kStepsBetweenSends == 0)
            server.poll([](const std::string&) {});
        NetMessage::Instance()->NetMessageProcess();
    }
}

void fuzz::CityGame::writeContent(const std::string& path, std::string_view bytes)
{
    surroundings().content.write(path, std::string(bytes));
    // Forgets where each file was found, the sample's among them.
    engine::Files::setContentRoots({surroundings().content.path(), sampleContentFolder()});
}

void fuzz::CityGame::forgetContent(const std::string& path)
{
    std::remove((surroundings().content.path() + path).c_str());
    engine::Files::setContentRoots({surroundings().content.path(), sampleContentFolder()});
}

std::string fuzz::CityGame::webAddress() const
{
    return "http://" + std::string(standin::kLoopback) + ":" + std::to_string(surroundings().web.port()) + "/";
}

void fuzz::CityGame::answerWeb(const std::function<void()>& call,
                               const std::function<std::string(const std::string&)>& answer)
{
    using Clock = std::chrono::steady_clock;
    standin::WebServer& web = surroundings().web;
    engine::HttpClient& client = engine::HttpClient::shared();
    call();
    std::size_t asked = 0;
    std::size_t delivered = 0;
    const Clock::time_point end = Clock::now() + kWebLongest;
    for (Clock::time_point lastDone = Clock::now(); Clock::now() < end;)
    {
        web.answerWaiting([&](const standin::WebRequest& request) {
            ++asked;
            return standin::WebReply{answer(request.path)};
        });
        if (const std::size_t done = client.deliverResponses(); done > 0)
        {
            delivered += done;
            lastDone = Clock::now();
        }
        // The call's own request, and each that a reply made, has had its callback.
        if (delivered > 0 && delivered >= asked && Clock::now() - lastDone > kWebQuiet)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
