/*
 * Holds the lookups and the short-of-tokens box that the token screens share. A shelf maps to a
 * resource type, and that one number serves both to read the player's balance and to find the
 * icon. Unknown shelves give 0 or an empty key instead of failing.
 */
#include "screens/rewards/TokenShelf.h"

#include "data/items/UICommonIconConfig.h"
#include "player/Player.h"
#include "player/tokens/TokenShopManager.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace token_shelf
{
namespace
{
constexpr int kArenaTokens = 10;
constexpr int kMapTokens = 9;
} // namespace

int resourceOf(int shelf)
{
    switch (shelf)
    {
    case TokenShopManager::kArenaShelf:
        return kArenaTokens;
    case TokenShopManager::kWorldMapShelf:
        return kMapTokens;
    default:
        return 0;
    }
}

std::string tipKeyOf(int shelf)
{
    switch (shelf)
    {
    case TokenShopManager::kArenaShelf:
        return "Token_tip_1";
    case TokenShopManager::kWorldMapShelf:
        return "Token_tip_2";
    default:
        return {};
    }
}

int owned(int resourceType)
{
    // Type 0 means no shelf, so the player is not asked and the balance counts as 0.
    return resourceType != 0 ? GetMainPlayer()->getPlayerResourceByType(resourceType) : 0;
}

std::string iconOf(int resourceType)
{
    const AttributeData* icon = UICommonIconConfig::singleton()->getUIIconByID(resourceType);
    return icon ? icon->icon : std::string();
}

const TokenItemInfo* goodAt(int shelf, int index)
{
    const TokenItemInfo* good = TokenShopManager::singleton()->getTokenItemByShowTypeAndIndex(shelf, index);
    // Both pointers are tested here, which lets callers read good->config without a test of their
    // own.
    return good && good->config ? good : nullptr;
}

void showShortOfTokens(int shelf, int iconId, bool nameTwice, const std::function<void()>& onConfirm)
{
    twoButtonParam box;
    box.info = localised(tipKeyOf(shelf));
    // Without an icon entry there is no name to fill in, and the text keeps its placeholders.
    if (const AttributeData* token = UICommonIconConfig::singleton()->getUIIconByID(iconId))
    {
        const SSString name = textOf(token->tid);
        box.info.m_sText = nameTwice ? box.info.m_sText.format(name, name) : box.info.m_sText.format(name);
    }
    box.reset();
    // The function is captured by copy, since the reference may be gone by the time the player
    // answers.
    CMessageBoxMgr::singleton()->showTwoButton(box, [onConfirm](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm)
            onConfirm();
    });
}
} // namespace token_shelf
