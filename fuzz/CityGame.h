// The whole client, launched once per process and logged in to its city, with the game server's end of the connection
// in the hands of the caller. The login is as real as it gets without servers: the role arrives, the loading runs and
// every data manager listens, as after any login.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace fuzz
{
class CityGame
{
public:
    static CityGame& shared();

    // A fresh connection to the client, then these bytes from the server, all of them dispatched.
    void receive(std::string_view bytes);
    // Frames of the game on the virtual clock.
    static void run(int frames, std::chrono::milliseconds perFrame = std::chrono::milliseconds(25));

    // Writes a file of the content ahead of the sample content, where the readings that follow find it; forgetting it
    // gives the sample file back.
    void writeContent(const std::string& path, std::string_view bytes);
    void forgetContent(const std::string& path);

    // The loopback web server that url.xml names, ending in a slash.
    std::string webAddress() const;
    // Runs the call, then answers each request that reaches the web server, and those that the replies lead to, with
    // the body that `answer` gives for its path, until every callback has run and no request follows.
    void answerWeb(const std::function<void()>& call, const std::function<std::string(const std::string&)>& answer);

private:
    CityGame();
    void reconnect();
    void dispatchAll(std::string_view bytes);
};
} // namespace fuzz
