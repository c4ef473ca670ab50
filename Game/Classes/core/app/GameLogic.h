// Knows where the session stands: the game state, the road from the first screen to the game server
// (GameLogicLogin.cpp), and the load steps that follow it (GameLogicLoading.cpp).
#pragma once

#include "core/ChaSingleton.h"
#include "core/SSList.h"
#include "core/app/GameState.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
struct HttpResponse;
}

// Runs every frame between GameLogic::AddRunner and RemoveRunner, or its destruction.
class ILogicRunner
{
public:
    virtual ~ILogicRunner();
    virtual void Run() = 0;
};

enum class E_ConSrvStep
{
    Idle = 0,
    LoginServer = 1, // From the request for the server list on.
    GameServer = 2
};

enum class E_LoadSetup
{
    PreLoad = 1,
    UI = 3,
    CityMap = 4,
    Config = 5,
    Logic = 6,
    End = 7 // Registered when the role has arrived; it has no work of its own.
};

struct ServerAddress
{
    std::string host;
    int port = 0;

    bool operator==(const ServerAddress&) const = default;
};

class GameLogic : public ChaSingleton<GameLogic>
{
public:
    // Does one frame's work and advances the counter. True when the whole step is done.
    using LoadFunction = std::function<bool(int& counter)>;

    // Start-up: reads the settings and the stored account, and enters the login state.
    void delayCallInit();
    // Takes the session back to the first screen. Connecting again is up to the caller.
    void ReloadGame();
    void Exit();

    E_Game_State GetState() const { return m_state; }
    E_Game_State GetPreviousState() const { return m_previousState; }
    // Switches the scene and the screens. False for None and for the current state.
    bool SetGameState(E_Game_State state);

    // Nothing happens for a language that is not installed.
    void LangChange(char language);

    void AddRunner(ILogicRunner* runner) { m_runners.addUnique(runner); }
    void RemoveRunner(ILogicRunner* runner) { m_runners.remove(runner); }
    void Update();

    // The account. Each of these logs in as soon as it is known.
    void RequestQuvID(); // In the way of this edition.
    void RequestQuvIDByGuest();
    void RequestQuvIDByThird();
    void RequestQuvIDByIOS();
    void DirectLogin(const char* userId, const char* accessKey, bool bound);
    // The login server has refused the account.
    void RespClientLogin(const char* frame);

    // Where the list of login servers is fetched from, as url.xml has it.
    void setServerListUrls(const std::string& primary, const std::string& backup);
    E_ConSrvStep GetConSrvStep() const { return m_connectionStep; }
    // The list of login servers is cleared only on the way to Idle.
    void SetConSrvStep(E_ConSrvStep step, bool clearList);
    // Does nothing unless the step is Idle, so that only one login is ever under way.
    void ConnectLoginSrv();
    // Starts over with a fresh server list.
    void reconectToServer();
    // Does nothing unless the step is LoginServer.
    void ConnectGameSrv(const ServerAddress& server, const std::string& ticket);

    // `total` is what the counter will reach; it only scales the progress.
    void RegisterLoad(E_LoadSetup step, LoadFunction function = nullptr, int total = 0);
    // One frame of loading. True once the own city has been entered.
    bool LoadGame();
    // Asks the end of loading not to start the city's music.
    void stopBGM() { m_musicSuppressed = true; }

    // "data.tmp": how often the promotion pop-up has been shown.
    void saveDataLocalFile();
    void openDataLocalFile();

private:
    struct LoadStep
    {
        E_LoadSetup step;
        LoadFunction function;
        int total = 0;
        int counter = 0;
    };

    void Init();
    void _openLacolFile();
    void _showOwnCity();

    void _finishRequestQUVID();
    void _requestSrvInfo();
    void _urlComplete(const engine::HttpResponse& response);
    // Shows the announce that the list makes, or else connects to one of its login servers, and is then true. False
    // for text that is not XML, which only says so, and for a list without a root or one that names no login server
    // and announces nothing: a download of those goes on to the next attempt itself, a cached copy is left to its
    // caller.
    bool readConfigXml(const std::string& text, bool fromCache);
    bool readLocalConfigXml();
    void saveLocalConfigXml();
    void _connectLoginSrv();
    bool _connect(const ServerAddress& server, const char* tryingTip, const char* failedTip, const char* connectedTip);

    void _initLoad();
    bool _load_PreLoad(int& counter);
    void _runLoadStep();
    void _load_Completed();

    E_Game_State m_state = E_Game_State::None;
    E_Game_State m_previousState = E_Game_State::None;
    SSList<ILogicRunner*> m_runners;

    E_ConSrvStep m_connectionStep = E_ConSrvStep::Idle;
    std::string m_serverListUrl;
    std::string m_backupServerListUrl;
    int m_serverListAttempts = 0;
    std::vector<ServerAddress> m_loginServers;
    std::string m_unsavedServerList; // Cached only once it has led to a login.

    std::deque<LoadStep> m_loadSteps;
    bool m_loadStarted = false;
    float m_loadPercent = 0;
    bool m_musicSuppressed = false;
};
