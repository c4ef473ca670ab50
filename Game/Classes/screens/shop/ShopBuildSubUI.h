// The shop's pages of buildings. Choosing one sends nothing: the city takes over, and lets the player place it.
#pragma once

#include "screens/shop/ShopSubUI.h"

struct BuildConfigLV;

class ShopBuildSubUI : public ShopSubUI, public ChaSingleton<ShopBuildSubUI>
{
public:
    // Gets the building's type and the cell in the middle of the screen. The page closes when it returns true.
    using BuildFunc = std::function<bool(int type, int x, int y)>;

    using ChaSingleton<ShopBuildSubUI>::singleton;

    // Nothing opens in a city without a town hall.
    void show(const ShopConfig& page, bool immediately);
    // For the tutorial. An empty function brings onNormalBuild back.
    void setOnBuildFunc(const BuildFunc& onBuild) { m_onBuild = onBuild ? onBuild : onNormalBuild; }
    static bool onNormalBuild(int type, int x, int y);

    // Whether one more building of the level's type may be built now. If not, `tip` may be given the reason, which
    // lasts until the next call that gives a reason of its kind. The suffix picks a variant of the reasons' text keys.
    static bool checkBuildCount(const BuildConfigLV* level, const TextInfo** tip, const char* suffix);

    void onCellClicked(int index) override;
    void onCellInfoClicked(int index) override;

private:
    struct Card
    {
        const BuildConfigLV* level;
        bool showsFront = true;
    };

    void initControls() override;
    void onClose() override;

    int cardCount() const override { return static_cast<int>(m_cards.size()); }
    int cardsPerLine() const override;
    void fillItemCard(ShopBuildCell& card, int index) override;

    std::vector<Card> m_cards; // Those that could be built when the page opened come first.
    const BuildConfigLV* m_townHall = nullptr;
    BuildFunc m_onBuild = onNormalBuild;
};
