#include "platform/account/AccountReplies.h"

#include "Engine/io/HttpClient.h"
#include "platform/JsonReply.h"

#include <cstdlib>

namespace
{
using Member = std::optional<std::string>;

bool hasBody(const engine::HttpResponse& response)
{
    return response.succeeded && !response.body.empty();
}

long long toNumber(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

AccountReply toAccount(const Member& id, const Member& accessKey, const Member& bindCount)
{
    if (!id || !accessKey || !bindCount)
        return {AccountReply::Outcome::Unparsable};
    return {AccountReply::Outcome::Received, toNumber(*id), *accessKey, toNumber(*bindCount) > 0};
}
} // namespace

AccountReply AccountReply::read(const engine::HttpResponse& response)
{
    if (!hasBody(response))
        return {};
    const JsonReply json(response.body, "The account service's reply");
    return toAccount(json.text({"result", "0", "quvid"}), json.text({"result", "0", "access_key"}),
                     json.text({"result", "0", "hasbind"}));
}

AccountReply AccountReply::readExternal(const engine::HttpResponse& response)
{
    if (!hasBody(response))
        return {};
    const JsonReply json(response.body, "The account service's reply");
    return toAccount(json.text({"result", "quvid"}), json.text({"result", "access_key"}), /*bindCount*/ "1");
}

std::optional<bool> readBindReply(const engine::HttpResponse& response)
{
    if (!hasBody(response))
        return std::nullopt;
    const JsonReply json(response.body, "The account service's reply");
    const Member answer = json.text({"result", "0", "return"});
    if (json.integer({"errCode"}) != 0 || !answer)
        return std::nullopt;
    return toNumber(*answer) == 1;
}
