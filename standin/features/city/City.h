// The account's own city: building, upgrading, moving and clearing, what its producers make, and its home areas.
#pragma once

#include "standin/features/city/Building.h"

namespace standin
{
class City : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void update() override;
    void keep(Archive& archive) override;

    const std::vector<Building>& buildings() const { return m_buildings; }
    // Null when there is none. The pointer lasts until a building is added or removed.
    Building* find(int index);
    std::vector<int> indexesOf(int type) const;

    // Of the stores of gold or elixir.
    int capacity(Balance resource) const;
    // Earns as much of it as the stores have room for, and returns that.
    int store(Balance resource, int amount);
    // The same for what the player wins by play (collected, looted, a prize), which the gold feat counts.
    int gather(Balance resource, int amount);
    // Spends gold or elixir, and gems for what is missing of it. Takes nothing, and returns false, when they lack too.
    bool spendOrBuy(Balance resource, int amount) { return pay(resource, amount, /*extraGems*/ 0, resource); }
    // The same, with what is missing priced as gold, as the client prices it for a research.
    bool spendOrBuyPricedAsGold(Balance resource, int amount) { return pay(resource, amount, 0, Balance::Gold); }
    // Opens the next home area and hands out its rewards. False when all are open.
    bool unlockNextArea();

private:
    void build(const MessageReader& request);
    bool construct(int type, CellPos cell, bool finishQueueHead);
    bool upgrade(Building& building, bool finishQueueHead);
    void refuseBuild(int code);
    void speedUp(const MessageReader& request);
    void cancel(const MessageReader& request);
    void answerCancel(const MessageReader& request, int result);
    void move(const MessageReader& request);
    void advance(const MessageReader& request);
    void collect(const MessageReader& request);
    void refuseCollect(const MessageReader& request, int code);
    void remove(const MessageReader& request);

    bool pay(Balance resource, int amount, int extraGems, Balance pricedAs);
    bool payForWork(const BuildConfigLV& level, bool finishQueueHead);
    Building* queueHead();
    bool fits(const BuildConfig& config, CellPos cell, int ownIndex) const;
    Building& add(const BuildConfigLV& level, CellPos cell);
    void erase(int index);
    void finishWork(Building& building);
    int trophyBonusPercent() const;

    void pushList();
    void pushStarted(const Building& building);
    void pushStock(int index, int amount);
    void pushTrophies();

    std::vector<Building> m_buildings;
    int m_lastIndex = 0;
};
} // namespace standin
