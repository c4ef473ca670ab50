// The fixture for tests of the session: the whole client after its launch, on virtual time. Its web services, its Java
// side and its game server are the test's to play.
#pragma once

#include "support/FakeJava.h"
#include "support/FakeServer.h"
#include "support/FakeWebService.h"
#include "support/ScratchContent.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>

class LaunchedGame : public testing::Test
{
protected:
    static constexpr int64_t kUserId = 0x0102030405;

    // Writes the settings, and a "user.tmp" with kUserId and the key "secret".
    LaunchedGame();

    // No frame has run after it.
    static void launch();
    // Launches with the connections of the login road already made, and m_server at the other end.
    void launchConnected();
    // The same, and then logs in and loads. A player who has finished the tutorials of the sample script meets none.
    void enterCity(bool tutorialsFinished = false);
    // A role message with nothing but the user id.
    static MessageWriter role();

    // One frame, which comes after that time.
    static void frame(std::chrono::milliseconds elapsed = std::chrono::milliseconds(25));
    static void run(std::chrono::milliseconds duration);

    std::string dataFile(const std::string& name) const;
    // The text of the one-button box, while that is open.
    static std::string alertText();

    ScratchContent m_content;
    ScratchFolder m_data;
    FakeWebService m_web;
    FakeJava m_java;
    std::optional<FakeServer> m_server;
};
