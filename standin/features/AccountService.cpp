// The account service: it hands out the one account to whoever signs correctly, and binds it to other services.
#include "platform/account/CMD5.h"
#include "standin/Server.h"

#include <json/json.h>

namespace standin
{
namespace
{
// Puts a result in the envelope that the replies share, with errCode 0 and the default status of
// 200. A refused login does not pass through here: it sends status 403 and no body.
WebReply jsonReply(const Json::Value& result)
{
    Json::Value root;
    root["errCode"] = 0;
    root["result"] = result;
    return {root.toStyledString()};
}

// Most replies hold their members one level down, under "0".
WebReply rowReply(const Json::Value& row)
{
    Json::Value result;
    result["0"] = row;
    return jsonReply(result);
}

// The flag goes out as a string, not as a JSON boolean: a bound account gives
// {"errCode":0,"result":{"0":{"return":"1"}}}.
WebReply bindReply(bool isBound)
{
    Json::Value row;
    row["return"] = isBound ? "1" : "0";
    return rowReply(row);
}

class AccountService : public Feature
{
public:
    void install() override
    {
        server().settings().setService("AccountHost", server().webAddress());
        server().publishUrl("QuvUrl", "/guest?device=%s&time=%s&sign=%s&game=%d");
        server().publishUrl("ChangeGoogle", "/google?token=%s&device=%s&time=%s&sign=%s&game=%d");
        server().publishUrl("GmailBind", "/bind?key=%s&token=%s&service=%s&game=%d");
        server().publishUrl("ThirdLogin", "/third?user=%s&token=%s&service=%s&game=%d");

        server().onWeb("/guest", [this](const WebRequest& request) { return signedLogin(request, ""); });
        server().onWeb("/google",
                       [this](const WebRequest& request) { return signedLogin(request, request.parameter("game")); });
        // The members stand directly under "result" here, without the "0" level that signedLogin
        // puts around the same credentials.
        server().onWeb("/third", [this](const WebRequest&) { return jsonReply(credentials()); });
        server().onWeb("/bind", std::bind_front(&AccountService::bind, this));
        server().onWeb("/public/CheckHasBind", [this](const WebRequest&) { return bindReply(account().isBound); });

        // The account moves to a new id and key, so that the ones the client has stored are refused.
        server().onOrder("stale-key", "", [this](const Words& words) {
            if (words.empty())
                ++account().userId;
            return words.empty();
        });
    }

private:
    // Rebuilds the text that the client signed and compares its MD5 digest with the sign sent. The
    // order of the parts matters: device d1, time 5 and suffix 7 give d1, the SignKey setting, 5
    // and 7, with nothing in between. The strings must match exactly, so the letter case of the
    // digest counts too.
    WebReply signedLogin(const WebRequest& request, const std::string& signedSuffix) const
    {
        const std::string signedText = request.parameter("device") + server().settings().service("SignKey") +
                                       request.parameter("time") + signedSuffix;
        if (request.parameter("sign") != CMD5::MDString(signedText))
            return {.status = WebReply::kForbidden};
        return rowReply(credentials());
    }

    // Answers whether this request was granted, not whether the account is bound: a wrong key gets
    // "0" even after an earlier bind has succeeded. Binding again with the right key gets "1" and
    // changes nothing.
    WebReply bind(const WebRequest& request)
    {
        const bool isOwner = request.parameter("key") == account().accessKey();
        if (isOwner)
            account().isBound = true;
        return bindReply(isOwner);
    }

    Json::Value credentials() const
    {
        Json::Value members;
        members["quvid"] = std::to_string(account().userId);
        members["access_key"] = account().accessKey();
        members["hasbind"] = account().isBound ? "1" : "0";
        return members;
    }
};

const Feature::Registration<AccountService> registration("account service");
} // namespace
} // namespace standin
