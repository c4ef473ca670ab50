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
    void update() override;
    void keep(Archive& archive) override;

    // By science id; those never researched are absent.
    const std::map<int, int>& levels() const { return m_levels; }

private:
    void pushSciences();
    void startUpgrade(int id);
    void speedUp();
    void finishUpgrade();

    std::map<int, int> m_levels;
    Research m_upgrade;
    // The client asks for the next research before it pays to finish the running one. 0 for none.
    int m_waitingId = 0;
};
} // namespace standin
