#include "CityGame.h"
#include "Engine/io/HttpClient.h"
#include "Entries.h"
#include "core/Tinyxml_loader.h"
#include "core/app/ServerList.h"
#include "platform/account/AccountReplies.h"

#include <tinyxml.h>

namespace
{
enum class Reply
{
    ServerList,
    Account,
    ExternalAccount,
    Binding,
};
constexpr int kReplyCount = 4;
} // namespace

// The replies are read as they come from the web, by a client that has launched.
void fuzz::serviceReply(std::string_view bytes)
{
    CityGame::shared();
    if (bytes.empty())
        return;
    const auto reply = static_cast<Reply>(takeChoice(bytes, kReplyCount));
    engine::HttpResponse response;
    response.succeeded = true;
    response.statusCode = 200;
    response.body = bytes;
    switch (reply)
    {
    case Reply::ServerList:
        if (const Tinyxml_loader::Document list = Tinyxml_loader::LoadTiXmlCodumentOnData(response.body.c_str());
            list->RootElement())
            readServerList(*list->RootElement());
        break;
    case Reply::Account:
        AccountReply::read(response);
        break;
    case Reply::ExternalAccount:
        AccountReply::readExternal(response);
        break;
    case Reply::Binding:
        readBindReply(response);
        break;
    }
}
