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

    int count(int itemId) const;
    // Tells the client the new count. A negative amount takes items out, as far as there are any.
    void add(int itemId, int amount);

private:
    void pushItems();

    std::map<int, int> m_counts;
};
} // namespace standin
