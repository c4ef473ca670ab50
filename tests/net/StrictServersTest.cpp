// Runs the game against servers of the test's own that send only what the protocol requires, in the leanest form it
// allows, and that know nothing of the stand-in's ways: no pushes unasked, no feature data, shortest frames, other
// element names in the server list, and 404 for every web request they have no use for.

#include "Engine/io/Files.h"
#include "support/Hex.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
using testing::HasSubstr;

// Shows up as 92100000 in the requests (4242 = 0x1092) and as text in the file the game writes.
constexpr int64_t kAccountId = 4242;
constexpr const char* kAccessKey = "k3y-of-the-strict-service";
constexpr const char* kTicket = "0123456789abcdefghijklmno"; // 25 bytes, no terminator
// The longest a waiting server thread takes to notice that the test ends.
constexpr int kPollMs = 100;

// Writes in place, low byte first; the frame must already reach past the offset, as the string is
// not grown.
void putU16(std::string& frame, size_t offset, uint16_t value)
{
    frame[offset] = static_cast<char>(value);
    frame[offset + 1] = static_cast<char>(value >> 8);
}

void putU32(std::string& frame, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        frame[offset + i] = static_cast<char>(value >> (8 * i));
}

void putI64(std::string& frame, size_t offset, int64_t value)
{
    // Shifting the unsigned form keeps the bytes of a negative value well defined.
    for (size_t i = 0; i < 8; ++i)
        frame[offset + i] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
}

// A zero-filled server frame: u16 length, u16 id, body from offset 4.
std::string frameOf(uint16_t id, size_t length)
{
    std::string frame(length, '\0');
    putU16(frame, 0, static_cast<uint16_t>(length));
    putU16(frame, 2, id);
    return frame;
}

uint16_t u16At(const std::string& bytes, size_t offset)
{
    // The step through uint8_t matters where char is signed: a byte such as 0x98 would otherwise
    // be extended with ones and spoil the upper half.
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

// One TCP server on loopback that serves one connection at a time with blocking reads, on a thread of its own.
class TcpServer
{
public:
    using Session = std::function<void(TcpServer&)>;

    // Port 0 is bound, so the real port is asked back with getsockname(). The thread starts last,
    // once the listener and the port it works with are set.
    explicit TcpServer(Session session) : m_session(std::move(session))
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        m_thread = std::thread([this] { serve(); });
    }

    ~TcpServer()
    {
        // The flag ends any wait within one poll interval, and with it the session and serve().
        // The listener is closed only after the join, because the thread polls it until then.
        m_stopping = true;
        m_thread.join();
        close(m_listener);
    }

    uint16_t port() const { return m_port; }

    // Exactly that many bytes, or empty when the client went away or the test ends.
    std::string read(size_t size)
    {
        std::string bytes;
        while (bytes.size() < size && waitForInput(m_connection))
        {
            char buffer[1024];
            const ssize_t count = recv(m_connection, buffer, std::min(sizeof(buffer), size - bytes.size()), 0);
            // A readable socket that yields nothing means the client closed or failed; a partly
            // read piece is then thrown away.
            if (count <= 0)
                return {};
            bytes.append(buffer, static_cast<size_t>(count));
        }
        return bytes.size() == size ? bytes : std::string();
    }

    // A whole client message, by its own length.
    std::string readMessage()
    {
        const std::string head = read(2);
        // The length counts its own two bytes, so a message of 152 is read as 2 and then 150.
        return head.empty() ? head : head + read(u16At(head, 0) - 2u);
    }

    // MSG_NOSIGNAL keeps a client that has already left from ending the test process with SIGPIPE.
    void send(const std::string& bytes) { ::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Reads and forgets whatever else the client sends, until it leaves.
    void drain()
    {
        while (!readMessage().empty())
            ;
    }

    // Gives a copy under the lock, since the server thread may record further messages while the
    // test looks at it.
    std::vector<uint16_t> receivedIds() const
    {
        const std::lock_guard lock(m_mutex);
        return m_receivedIds;
    }

    // Called from the session on the server thread; the message must hold at least its head of 4
    // bytes, as the id is read from offset 2.
    void record(const std::string& message)
    {
        const std::lock_guard lock(m_mutex);
        m_receivedIds.push_back(u16At(message, 2));
    }

private:
    bool waitForInput(int socket) const
    {
        pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
        // Polls in short slices instead of blocking for good, so that the destructor can stop a
        // thread whose client stays silent.
        while (!m_stopping)
        {
            if (poll(&wait, 1, kPollMs) == 1)
                return true;
        }
        return false;
    }

    void serve()
    {
        while (waitForInput(m_listener))
        {
            m_connection = accept(m_listener, nullptr, nullptr);
            if (m_connection < 0)
                continue;
            // The session runs to its end before the next accept, and the connection closes as
            // soon as it returns. A session that wants the client to stay connected must therefore
            // keep reading.
            m_session(*this);
            close(m_connection);
        }
    }

    Session m_session;
    int m_listener = -1;
    int m_connection = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::vector<uint16_t> m_receivedIds;
    std::thread m_thread;
};

// Joins a web server and two TCP servers, each on a thread of its own, with the real game run as a
// child process. The game is led from one to the next: the settings name the web server, its list
// names the login server, and the login reply names the game server.
class StrictServers : public testing::Test
{
protected:
    StrictServers()
        : m_game([this](TcpServer& game) { playGameServer(game); }),
          m_login([this](TcpServer& login) { playLoginServer(login); })
    {
        // The game inherits the environment of the test, so its web requests go straight to
        // loopback even where a proxy is configured.
        setenv("no_proxy", "*", /*overwrite*/ 1);
        m_web.Get("/servers", [this](const auto&, auto& response) { response.set_content(serverList(), "text/xml"); });
        m_web.Get("/account", [this](const auto& request, auto& response) {
            // Written on the web server's thread and read by the test after the game has exited.
            m_accountQuery = request.target;
            response.set_content(R"({"result": {"0": {"quvid": ")" + std::to_string(kAccountId) +
                                     R"(", "access_key": ")" + kAccessKey + R"(", "hasbind": "0"}}})",
                                 "application/json");
        });
        m_webPort = m_web.bind_to_any_port("127.0.0.1");
        m_webThread = std::jthread([this] { m_web.listen_after_bind(); });
        // stop() is meant for a running server, so construction ends only when it runs; the port
        // has been open since the bind.
        while (!m_web.is_running())
            std::this_thread::yield();
    }

    // Makes listen_after_bind() return. The thread member is declared after the server and so is
    // destroyed first, joining while the server still exists.
    ~StrictServers() override { m_web.stop(); }

    // Writes the deployment's settings into a content folder, runs the script there and gives the exit status.
    int play(const std::string& script)
    {
        const std::string web = "http://127.0.0.1:" + std::to_string(m_webPort);
        // In the XML, &amp;amp; stands for a plain ampersand, and the game fills in the %s and %d.
        // The /prices and /none addresses have no handler, so they get the 404.
        m_folder.write("content/resource/xml/url.xml",
                       "<config><setting Version=\"1.2.0\" MinName=\"2\" MaxName=\"16\"/>"
                       "<url GameID=\"1001\" ClientSign=\"20461\" ClientSign2=\"77003\" Url=\"" +
                           web + "/servers\" UrlBack=\"\" QuvUrl=\"" + web +
                           "/account?d=%s&amp;t=%s&amp;s=%s&amp;g=%d\" CashShopUrl=\"" + web +
                           "/prices\" LoginCollect=\"" + web + "/none\"/></config>");
        m_folder.write("content/resource/xml/service.xml",
                       R"(<service CipherKey="strict12" SignKey="00112233445566778899aabbccddeeff"/>)");
        m_folder.write("strict.journey", script);
        // The names of the content, data and script are relative, hence the change into the
        // scratch folder first. The call blocks until the game exits, so its requests are complete
        // when the test reads them.
        const std::string command = "cd " + m_folder.path() + " && '" + buildFolder() +
                                    "brindle-keeps' --headless --no-server --content content --data data "
                                    "--script strict.journey >output 2>&1";
        const int status = std::system(command.c_str());
        m_output = engine::Files::read(m_folder.path() + "output").value_or("");
        return WEXITSTATUS(status);
    }

    // Another root and other entry names than the stand-in's; no port, so the default port is not used either.
    std::string serverList() const
    {
        return "<servers><Update><isMaintain>0</isMaintain></Update><LoginServer><first><host>127.0.0.1</host>"
               "<p>" +
               std::to_string(m_login.port()) + "</p></first></LoginServer></servers>";
    }

    // 502 in, 504 out: the shortest frame that holds the ticket.
    void playLoginServer(TcpServer& login)
    {
        const std::string request = login.readMessage();
        if (request.empty())
            return;
        login.record(request);
        m_loginRequest = request;
        // 48 + 25 = 73 bytes: the ticket ends exactly with the frame and has no zero after it, so
        // the client must take the end of the frame as the end of the text.
        std::string assignment = frameOf(504, 48 + 25);
        putU32(assignment, 4, m_game.port());
        std::memcpy(assignment.data() + 16, "127.0.0.1", 9);
        std::memcpy(assignment.data() + 48, kTicket, 25);
        login.send(assignment);
        // Keeps the connection open until the client leaves; returning here would close it.
        login.drain();
    }

    // 503 in, 505 out; 1005 in, 507 out; then nothing but reading.
    void playGameServer(TcpServer& game)
    {
        const std::string request = game.readMessage();
        if (request.empty())
            return;
        game.record(request);
        m_gameRequest = request;
        // One zero byte after the head is all the answer carries.
        game.send(frameOf(505, 5));

        const std::string confirmation = game.readMessage();
        if (confirmation.empty())
            return;
        game.record(confirmation);
        // The fields lie at 8, 20 and 64 and the rest stays zero. The name here is the text that
        // the script waits for on the screen.
        std::string role = frameOf(507, 152);
        putI64(role, 8, kAccountId);
        std::memcpy(role.data() + 20, "Strict", 6);
        putU32(role, 64, 777);
        game.send(role);
        game.drain();
    }

    ScratchFolder m_folder;
    std::string m_output;
    std::string m_accountQuery;
    std::string m_loginRequest;
    std::string m_gameRequest;
    // Both servers come after the strings their sessions write, which therefore exist before the
    // threads start and outlive them. The game server comes before the login server, whose session
    // asks it for its port.
    TcpServer m_game;
    TcpServer m_login;

private:
    httplib::Server m_web;
    int m_webPort = 0;
    std::jthread m_webThread;
};
} // namespace

TEST_F(StrictServers, AreEnoughToReachTheCity)
{
    // The script waits for the state, for the name from the 507 frame and for the account id in
    // the saved file; a failure prints the game's own output.
    ASSERT_EQ(play("wait state 3 within 30000\n"
                   "wait text main m_pTextPlayerName exactly Strict\n"
                   "expect file user.tmp UserID=\"4242\"\n"),
              0)
        << m_output;

    // Shows that the GameID from the settings reached the last %d of the address.
    EXPECT_THAT(m_accountQuery, HasSubstr("g=1001"));
    ASSERT_EQ(m_loginRequest.size(), 152u);
    // 0x0098 = 152 is the length and 0x01f6 = 502 the id; the account id follows at offset 8 as
    // eight bytes.
    EXPECT_EQ(toHex(m_loginRequest.substr(0, 16)), "9800f601 00000000 92100000 00000000");
    // The key has 25 characters, and the 26th byte checks that a zero ends it.
    EXPECT_EQ(m_loginRequest.substr(16, 26), std::string(kAccessKey) + '\0');
    EXPECT_EQ(toHex(m_loginRequest.substr(144, 8)), "804f1200 00000000");

    ASSERT_EQ(m_gameRequest.size(), 192u);
    EXPECT_EQ(toHex(m_gameRequest.substr(0, 16)), "c000f701 00000000 92100000 00000000");
    // The ticket arrived without a terminator but goes out with one, and without stray bytes from
    // behind the received frame.
    EXPECT_EQ(m_gameRequest.substr(16, 26), std::string(kTicket) + '\0');
    // After the number that the login request carries at 144 come 1001, 20461 and 77003, which are
    // GameID, ClientSign and ClientSign2 from the settings.
    EXPECT_EQ(toHex(m_gameRequest.substr(172, 20)), "804f1200 e9030000 ed4f0000 cb2c0100 00000000");
    EXPECT_THAT(m_game.receivedIds(), testing::ElementsAre(503, 1005));
}
