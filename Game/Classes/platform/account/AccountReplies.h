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
        // No answer, or one that names no account. Logins try again.
        Failed,
        Unparsable,
        Received
    };

    // The reply to a guest or game-centre request, and to every switch.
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
