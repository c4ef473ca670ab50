// The account's items.
#pragma once

#include "standin/Server.h"

namespace standin
{
class Bag : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    int count(int itemId) const;
    // Tells the client the new count. A negative amount takes items out, as far as there are any.
    void add(int itemId, int amount);
    // Takes one box out and puts in what it holds: its items, and the least of each of its resources.
    void openBox(int itemId);

private:
    void sell(int itemId, int count);
    void pushItems();

    std::map<int, int> m_counts;
};
} // namespace standin
