// Starts purchases with real money on the Java side. No result comes back: the game server credits the gems.
#pragma once

class ShopPay
{
public:
    // Tells the payment class which account buys.
    static void setQuvID(const char* accountId);

    static void buy_product(const char* productId, const char* userId);
    static void buy_amazonProduct(const char* productId, const char* userId);
    // The publisher's payment takes only the order.
    static void buy_qozProduct(const char* productId, const char* userId, const char* order);
    // Gets a transaction number from the payment service first; `amount` and `text` go on to Java beside it.
    static void buy_MyCardProduct(const char* itemId, const char* userId, int amount, const char* text);
};
