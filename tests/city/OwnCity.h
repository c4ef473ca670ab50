// The fixture for tests of a city's managers: the client in its own city, which is empty until a test sends a list.
#pragma once

#include "city/CCityBuildManager.h"
#include "city/CSelfCityManager.h"
#include "city/controllers/CCityController.h"
#include "player/Player.h"
#include "support/LaunchedGame.h"

// Tests derive from this to speak for the server: they deliver building messages and then read the
// managers or the requests that went out.
class OwnCity : public LaunchedGame
{
protected:
    // Of the sample tables.
    enum Type
    {
        TownHall = 1,
        Camp = 3,
        Arena = 4,
        Guild = 5,
        GoldStore = 10,
        Mine = 12,
        Wall = 30,
        Bush = 201,
    };

    struct Record
    {
        // Index 0 is legal but is kept by the client under -1. Positive seconds mean work still
        // running, 0 an idle building and negative ones a ruin.
        int index;
        int type;
        int level;
        CellPos cell;
        int seconds = 0;
        int storage = 0;
    };

    void SetUp() override { enterCity(); }

    static CCityBuildManager& city() { return *GetMainPlayer()->GetBuildManager(); }
    static const auto& upgrading() { return GetMainPlayer()->GetCityManager()->getUpgradingBuilds(); }

    // One record takes 16 bytes. Type and level have a byte each, so neither can pass 255.
    static void write(MessageWriter& message, size_t at, const Record& record)
    {
        message.i32(at, record.seconds).i32(at + 4, record.storage);
        message.u16(at + 8, record.cell.x).u16(at + 10, record.cell.y).u16(at + 12, record.index);
        message.u8(at + 14, record.type).u8(at + 15, record.level);
    }

    // Records follow a head of 24 bytes, so record 2 starts at 24 + 16 * 2 = 56. The message is
    // returned, not sent, so that a test can overwrite a field first.
    static MessageWriter list(const std::vector<Record>& records, int id = 1303)
    {
        MessageWriter message = serverFrame(id, 24 + 16 * records.size());
        for (size_t number = 0; number < records.size(); ++number)
            write(message, 24 + 16 * number, records[number]);
        return message.i16(4, 1).i16(6, static_cast<int16_t>(records.size())).i64(8, kUserId);
    }

    void sendList(const std::vector<Record>& records) { m_server->deliver(list(records)); }
    void sendFinished(int index) { m_server->deliver(serverFrame(1304, 8).i32(4, index)); }

    // The cell matters when a new site is placed; for work on a standing building it can be left
    // out.
    void sendStarted(int index, int type, int seconds, CellPos cell = {})
    {
        m_server->deliver(
            serverFrame(1301, 24).i32(4, type).i32(12, index).i32(16, seconds).u16(20, cell.x).u16(22, cell.y));
    }

    // The new ones of that id, after time for them to go out.
    std::vector<std::string> requests(int id)
    {
        run(std::chrono::milliseconds(500));
        std::vector<std::string> sent = m_server->takeRequests();
        // Requests of other ids are dropped here for good, so a later call cannot find them. stoi
        // stops at the colon: "1313: 02..." gives 1313.
        std::erase_if(sent, [id](const std::string& request) { return std::stoi(request) != id; });
        return sent;
    }
};
