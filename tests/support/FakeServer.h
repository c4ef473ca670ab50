// Takes the place of the connection, without a socket, for tests of what handles or sends messages. Ids and offsets
// are plain numbers here on purpose: a test pins the wire format independently of the client's own names.
//     FakeServer server;
//     server.deliver(serverFrame(2401, 16).i32(4, 1).i32(8, 5).i32(12, 30001));
//     EXPECT_THAT(server.takeRequests(), ElementsAre("1319: 07000000"));
#pragma once

#include "net/MessageReader.h"
#include "net/MessageWriter.h"

#include <string>
#include <vector>

// A zero-filled server frame to write fields into. The length includes the four bytes of the head.
MessageWriter serverFrame(int id, size_t length = MsgHead::kServerSize);

class FakeServer
{
public:
    FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    ~FakeServer();

    // Runs the frame's handlers at once. The bytes end where the frame does, so the sanitizer sees any read past it.
    void deliver(const MessageWriter& message);
    // The body begins at offset 4 and is written as for fromHex.
    void deliver(int id, std::string_view bodyHex);

    // Both give the requests sent since the last call, deciphered. This one gives each as its id and, if it has one,
    // its body from offset 8 as toHex writes it: "1016", "1120: 03000000 01000000".
    std::vector<std::string> takeRequests();
    // Whole frames, for MessageReader.
    std::vector<std::string> takeFrames();

    // Whether the client still holds this connection.
    bool isConnected() const { return m_isConnected; }

private:
    class Connection;

    std::vector<std::string> m_received;
    bool m_isConnected = true;
};
