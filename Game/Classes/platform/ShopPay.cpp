/*
 * Starts purchases through the Java payment and publisher classes. Most go there directly, but a
 * MyCard purchase first fetches a transaction number from the pay server over HTTP, and
 * completeMyCardCheck() hands it to Java when the reply arrives. buy_MyCardProduct() therefore
 * returns before the payment has begun, and a failed request ends it with no word to the caller.
 */
#include "platform/ShopPay.h"

#include "Engine/io/HttpClient.h"
#include "core/UrlFormat.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "platform/JsonReply.h"
#include "platform/PackageClasses.h"

namespace
{
void completeMyCardCheck(const engine::HttpResponse& response, int amount, const engine::JavaArgument& text)
{
    if (!response.succeeded)
        return;
    const JsonReply json(response.body, "The card payment's reply");
    // Read as a scalar because the number may come with or without quotes: 12 and "12" both give
    // "12".
    const std::optional<std::string> transaction = json.scalarText({"sn"});
    // A code of another type, such as "0" in quotes, gives nothing, which does not equal 0, so no
    // payment starts. A reply that does not parse stops here the same way.
    if (json.integer({"code"}) == 0 && transaction)
        packageClass(kPaymentClass).call("payMyCard", {*transaction, amount, text});
}
} // namespace

void ShopPay::setQuvID(const char* accountId)
{
    packageClass(kPaymentClass).call("setQuvID", {accountId});
}

void ShopPay::buy_product(const char* productId, const char* userId)
{
    packageClass(kPaymentClass).call("pay", {productId, userId});
}

void ShopPay::buy_amazonProduct(const char* productId, const char* userId)
{
    packageClass(kPaymentClass).call("amazonPay", {productId, userId});
}

void ShopPay::buy_qozProduct(const char*, const char*, const char* order)
{
    // Only the order goes to the publisher; the first two arguments are ignored.
    packageClass(kPublisherClass).call("qozPayBegin", {order});
}

void ShopPay::buy_MyCardProduct(const char* itemId, const char* userId, int amount, const char* text)
{
    engine::HttpRequest request;
    // The values fill the format in order, so the user comes before the item, the reverse of this
    // method's parameters. Both are used up here, while the amount and the text wait in the
    // callback.
    request.url =
        ServiceConfig::singleton()->getPayHost() + formatUrl("/mycard/get_transaction.php?g_id=%u&u_id=%s&item_id=%s",
                                                             {static_cast<unsigned>(g_GameID), userId, itemId});
    request.tag = "Get MyCard ID";
    // Each check keeps its own purchase's values: shared, a later purchase would finish an earlier one with its own.
    request.onComplete = [amount, text = engine::JavaArgument(text)](const engine::HttpResponse& response) {
        completeMyCardCheck(response, amount, text);
    };
    engine::HttpClient::shared().send(std::move(request));
}
