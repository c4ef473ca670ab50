// The account's trap sciences, and the upgrade that is running.
#pragma once

#include "standin/Server.h"
#include "standin/features/army/Research.h"

namespace standin
{
class Traps : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;

    // By science id; those never researched are absent.
    const std::map<int, int>& levels() const { return m_levels; }

private:
    void pushSciences();

    std::map<int, int> m_levels;
    Research m_upgrade;
};
} // namespace standin
