// The fixture of the player's data: a fake server, the UI root for tips, and tables that a test may replace.
#pragma once

#include "Engine/io/Files.h"
#include "core/CSystemEnvironment.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

class PlayerDataTest : public UITest
{
protected:
    PlayerDataTest() { engine::Files::setWritablePath(m_content.path()); }

    void give(const std::string& table, const std::string& xml)
    {
        m_content.write("resource/xml/" + table + ".xml", xml);
    }

    static void reload() { CSystemEnvironment::singleton()->onReload(); }

    FakeServer server;
};
