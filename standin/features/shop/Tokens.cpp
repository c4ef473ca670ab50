// The token shops: a shelf of six goods for arena tokens and one for map tokens, each renewed for gems or, every few
// hours, by itself. A good is sold once per shelf.
#include "Engine/base/Clock.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"

#include <array>
#include <vector>

namespace standin
{
namespace
{
constexpr int kArenaShelf = 1;
constexpr int kMapShelf = 2;
constexpr size_t kGoodsPerShelf = 6;
// A head of 16 bytes and then 16 for each good: 16 + 6 * 16 = 112. It must change with
// kGoodsPerShelf or the record's length, as pushShelf writes up to its last byte.
constexpr size_t kShelfSize = 112;
constexpr std::time_t kRenewSeconds = 3 * 3600;
constexpr int kRenewGems = 20;

struct Good
{
    int itemId = 0;
    int count = 0;
    int price = 0;
    // The tables below leave it out, so a good copied from them is for sale again.
    bool bought = false;
};

using Goods = std::array<Good, kGoodsPerShelf>;

void keep(Archive& archive, Good& good)
{
    archive("itemId", good.itemId)("count", good.count)("price", good.price)("bought", good.bought);
}

struct Shelf
{
    Goods goods;
    // Where in its table the next renewal starts, not where the goods now shown began.
    size_t offset = 0;
    // Zero in a new shelf, which counts as run out, so that pushShelf fills it before showing it.
    std::time_t renewsAt = 0;
};

void keep(Archive& archive, Shelf& shelf)
{
    archive("goods", shelf.goods)("offset", shelf.offset)("renewsAt", shelf.renewsAt);
}

// What each shelf offers, six at a time from an offset that moves on at every renewal.
const std::vector<Good> kArenaGoods = {{1, 5, 60},    {2, 1, 150},  {3, 3, 80},   {4, 1, 120},  {102, 5, 200},
                                       {105, 5, 200}, {202, 2, 50}, {1, 10, 110}, {108, 3, 240}};
const std::vector<Good> kMapGoods = {{101, 5, 180}, {104, 5, 180}, {1, 3, 40}, {201, 2, 50}, {203, 2, 50},
                                     {4, 1, 100},   {106, 5, 200}, {3, 2, 60}, {205, 2, 60}};

class Tokens : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::GetTokenShelf, [this](const MessageReader& request) { pushShelf(request.i32(8)); });
        server().onRequest(MsgId::RenewTokenShelf, [this](const MessageReader& request) {
            const int shelf = request.i32(8);
            // The shelf is checked before the gems are spent, so that an unknown number costs
            // nothing.
            if (isShelf(shelf) && server().spend(Balance::Gems, kRenewGems))
                renew(shelf);
            // Goes out after a refusal too, with the shelf as it stands. After a paid renewal the
            // timer has just restarted, so this does not renew a second time.
            pushShelf(shelf);
        });
        // The slot is at 8 and the shelf at 12 here, while the two requests above have the shelf
        // at 8.
        server().onRequest(MsgId::BuyTokenGood,
                           [this](const MessageReader& request) { buy(request.i32(12), request.i32(8)); });
        // The shop shows the renewal's price as it was when it opened, so both shelves are known before that.
        server().atLogin(LoginPhase::City, [this] {
            for (const int shelf : {kArenaShelf, kMapShelf})
                pushShelf(shelf);
        });
    }

    void loadScenario(Scenario) override
    {
        for (const int shelf : {kArenaShelf, kMapShelf})
            renew(shelf);
    }

    void keep(Archive& archive) override { archive("shelves", m_shelves); }

private:
    static bool isShelf(int shelf) { return shelf == kArenaShelf || shelf == kMapShelf; }
    static Balance tokensOf(int shelf) { return shelf == kArenaShelf ? Balance::ArenaTokens : Balance::MapTokens; }

    // Any number but kArenaShelf gives the map shelf, so isShelf has to be asked first.
    Shelf& shelfOf(int shelf) { return m_shelves[shelf == kArenaShelf ? 0 : 1]; }

    // Moves on by half a shelf, so the last three goods return as the first three. With nine on
    // offer, the offsets 0, 3 and 6 show entries 0 to 5, then 3 to 8, then 6, 7, 8, 0, 1, 2, and
    // offset 9 begins again. Overwriting the slots also clears their bought marks.
    void renew(int shelf)
    {
        Shelf& renewed = shelfOf(shelf);
        const std::vector<Good>& offer = shelf == kArenaShelf ? kArenaGoods : kMapGoods;
        for (size_t slot = 0; slot < kGoodsPerShelf; ++slot)
            renewed.goods[slot] = offer[(renewed.offset + slot) % offer.size()];
        renewed.offset += kGoodsPerShelf / 2;
        renewed.renewsAt = engine::Clock::wallSeconds() + kRenewSeconds;
    }

    void pushShelf(int shelf)
    {
        if (!isShelf(shelf))
            return;
        // The timed renewal happens only here, when a shelf is about to be shown. However long ago
        // the time ran out, the shelf moves on by one step.
        if (shelfOf(shelf).renewsAt <= engine::Clock::wallSeconds())
            renew(shelf);
        const Shelf& shown = shelfOf(shelf);
        MessageWriter message(MsgId::TokenShelf, kShelfSize);
        message.i32(4, shelf)
            .i32(8, static_cast<int>(shown.renewsAt - engine::Clock::wallSeconds()))
            .i32(12, kRenewGems);
        size_t offset = 16;
        for (const Good& good : shown.goods)
        {
            message.i32(offset, good.itemId).i32(offset + 4, good.count).i32(offset + 8, good.price);
            message.i32(offset + 12, good.bought ? 1 : 0);
            offset += 16;
        }
        server().push(message);
    }

    // A refused purchase gets no answer.
    void buy(int shelf, int slot)
    {
        if (!isShelf(shelf) || slot < 0 || static_cast<size_t>(slot) >= kGoodsPerShelf)
            return;
        // No renewal is made here even if the time has run out, so the slot still means the good
        // that was last shown.
        Good& good = shelfOf(shelf).goods[static_cast<size_t>(slot)];
        // The mark is tested first, so that a good already sold takes no tokens.
        if (good.bought || !server().spend(tokensOf(shelf), good.price))
            return;
        good.bought = true;
        server().feature<Bag>()->add(good.itemId, good.count);
        server().push(MessageWriter(MsgId::TokenGoodBought, 12).i32(4, slot).i32(8, shelf));
    }

    std::array<Shelf, 2> m_shelves;
};

const Feature::Registration<Tokens> registration("tokens");
} // namespace
} // namespace standin
