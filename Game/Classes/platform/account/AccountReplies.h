// Reads the replies of the account service.
#pragma once

#include <optional>
#include <string>

namespace engine
{
struct HttpResponse;
}

struct AccountReply
{
    enum class Outcome
    {
        // No answer, or an empty one. Logins try again.
        Failed,
        Unparsable,
        Received
    };

    // The reply to a guest or game-centre request, and to every switch. Absent members read as an id of 0, an empty
    // key and unbound; the reply is taken as it stands.
    static AccountReply read(const engine::HttpResponse& response);
    // The reply to a login through another service: one level flatter, and always bound.
    static AccountReply readExternal(const engine::HttpResponse& response);

    Outcome outcome = Outcome::Failed;
    long long accountId = 0;
    std::string accessKey = {};
    bool bound = false;
};

// Whether the account is bound; nothing when the reply failed, is unparsable or carries an error code.
std::optional<bool> readBindReply(const engine::HttpResponse& response);
