// The road from the login server to a running session: account check, ticket, login pushes and heartbeat.
#include "Engine/base/Clock.h"
#include "standin/Server.h"

namespace standin
{
namespace
{
// Takes a client through its login by answering requests on two ports. A good account check leaves
// a ticket in m_ticket and names the game port; checkTicket() uses the ticket up and admits the
// connection; confirmLogin() and LoadFinished then run the later login phases, in which other
// features send their state. Refusals decided elsewhere go out through the same answers as failed
// checks.
constexpr size_t kAccessKeySize = 128;
constexpr size_t kTicketSize = 25;
constexpr int kUnknownAccount = 1;
constexpr int kAccepted = 0;
constexpr int kWrongTicket = 1;

class Login : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::Login, std::bind_front(&Login::checkAccount, this));
        server().onRefusal(MsgId::Login, [this](const MessageReader&, int code) { refuseAccount(code); });
        server().onRequest(MsgId::GameLogin, std::bind_front(&Login::checkTicket, this));
        server().onRefusal(MsgId::GameLogin, [this](const MessageReader&, int code) { answerGameLogin(code); });
        server().onRequest(MsgId::ConfirmLogin, std::bind_front(&Login::confirmLogin, this));
        server().onRequest(MsgId::LoadFinished, [this](const MessageReader&) {
            server().runLoginPhase(LoginPhase::Items);
            server().runLoginPhase(LoginPhase::Features);
        });
        server().onRequest(MsgId::Heartbeat, [this](const MessageReader&) { answerHeartbeat(); });
    }

private:
    void checkAccount(const MessageReader& request)
    {
        if (request.i64(8) != account().userId || request.text(16, kAccessKeySize) != account().accessKey())
        {
            refuseAccount(kUnknownAccount);
            return;
        }
        // A new ticket replaces an unused one, so only the latest account check can be followed
        // up. The counter rises first, which makes the first ticket end in 1.
        m_ticket = "ticket-" + std::to_string(++m_ticketsIssued);
        // The address fills bytes 16 to 47 and the ticket 48 to 72, so both fit in the 76 bytes.
        server().answerLogin(MessageWriter(MsgId::GameServerAssigned, 76)
                                 .i32(4, server().gamePort().number())
                                 .text(16, 32, kLoopback)
                                 .text(48, kTicketSize, m_ticket));
    }

    // The client tries again only after the connection has closed.
    void refuseAccount(int code)
    {
        // The answer has to go out before the drop, while there is still a connection to carry it.
        server().answerLogin(MessageWriter(MsgId::AccountRefused, 8).i32(4, code));
        server().loginPort().drop("the account was refused");
    }

    // A ticket is good for one login.
    void checkTicket(const MessageReader& request)
    {
        // Taken out before the comparison, so that a wrong attempt uses it up as well and the
        // client must pass the account check again.
        const std::string ticket = std::exchange(m_ticket, "");
        // With no ticket outstanding nothing passes, not even a request whose ticket field is
        // empty.
        const bool isValid =
            !ticket.empty() && request.text(16, kTicketSize) == ticket && request.i64(8) == account().userId;
        if (isValid)
        {
            server().gamePort().admit();
            server().runLoginPhase(LoginPhase::Admitted);
        }
        answerGameLogin(isValid ? kAccepted : kWrongTicket);
    }

    void answerGameLogin(int result)
    {
        // The field is one byte, so only the low eight bits of a code reach the client.
        server().push(MessageWriter(MsgId::GameLoginResult, 8).u8(4, static_cast<uint8_t>(result)));
    }

    // The first enciphered request: another user id means that the client has another cipher key.
    void confirmLogin(const MessageReader& request)
    {
        if (request.i64(8) != account().userId)
        {
            server().gamePort().drop("the login's confirmation names another user");
            return;
        }
        for (const LoginPhase phase : {LoginPhase::Tutorials, LoginPhase::City, LoginPhase::Role})
            server().runLoginPhase(phase);
    }

    void answerHeartbeat()
    {
        const auto now = static_cast<uint32_t>(engine::Clock::wallSeconds());
        server().push(MessageWriter(MsgId::HeartbeatReply, 12).u32(8, now));
    }

    std::string m_ticket;
    int m_ticketsIssued = 0;
};

const Feature::Registration<Login> registration("login");
} // namespace
} // namespace standin
