#include "CityGame.h"
#include "Engine/base/Object.h"
#include "Engine/graphics/Image.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/HttpClient.h"
#include "Entries.h"
#include "core/Tinyxml_loader.h"
#include "core/app/CGlobalControl.h"
#include "core/app/PriceList.h"
#include "core/app/ServerList.h"
#include "platform/ShopPay.h"
#include "platform/account/AccountReplies.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "screens/shop/ShopUI.h"

#include <tinyxml.h>

namespace
{
enum class Reply
{
    ServerList,
    Account,
    ExternalAccount,
    Binding,
    ShopPackages,
    PriceList,
    // The offer of another app, then its picture, apart at the first form feed.
    Offer,
    // The next byte chooses the format that the picture's address would name.
    Picture,
    // The payment service's answer to a purchase that it checks first.
    PaymentCheck,
};
constexpr int kReplyCount = 9;

constexpr engine::PictureFormat kFormats[] = {engine::PictureFormat::Jpeg, engine::PictureFormat::Png,
                                              engine::PictureFormat::Tiff, engine::PictureFormat::WebP,
                                              engine::PictureFormat::Sniffed};
constexpr const char* kPictureKey = "fuzz-picture";
// An offer names its picture at this address, which the target turns into the web server's.
constexpr std::string_view kWebPlaceholder = "http://web/";

void replaceAll(std::string& text, std::string_view from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The offer is asked for on entering the city, once the server list allows it; every other request is the picture's.
void readOffer(std::string_view bytes)
{
    fuzz::CityGame& game = fuzz::CityGame::shared();
    const std::size_t split = bytes.find('\f');
    std::string offer(bytes.substr(0, split));
    replaceAll(offer, kWebPlaceholder, game.webAddress());
    const std::string picture(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
    CGlobalControl::singleton()->setLinkShowFlag(true);
    game.answerWeb([] { LinkExtensionUI::singleton()->onRespViewLink(nullptr); },
                   [&](const std::string& path) { return path == "/offer" ? offer : picture; });
}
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
    case Reply::ShopPackages:
        // Read into the gem page as it shows.
        if (!ShopCurrencySubUI::singleton()->isShown())
            ShopUI::showSubShop(ShopConfig::GemPage, true);
        ShopCurrencySubUI::singleton()->onHttpRequestCompleted(response);
        break;
    case Reply::PriceList:
        CityGame::shared().answerWeb([] { requestPriceList(CityGame::shared().webAddress() + "prices"); },
                                     [&](const std::string&) { return response.body; });
        break;
    case Reply::Offer:
        readOffer(bytes);
        break;
    case Reply::Picture:
        if (bytes.empty())
            break;
        if (const engine::PictureFormat format = kFormats[takeChoice(bytes, std::size(kFormats))];
            std::optional<engine::Image> image = engine::Image::decode(bytes, format))
            engine::TextureCache::shared().addImage(std::move(*image), kPictureKey);
        break;
    case Reply::PaymentCheck:
        CityGame::shared().answerWeb([] { ShopPay::buy_MyCardProduct("gems_150", "100001", 150, "150 gems"); },
                                     [&](const std::string&) { return response.body; });
        break;
    }
    // No frame runs here: a shown offer would end the asking for it. What the replies made is let go all the same, and
    // so are the pictures, each kept under its own address.
    engine::drainAutoreleasePool();
    engine::TextureCache::shared().removeUnusedTextures();
}
