// One resource on the raid HUD: what is still to be looted, and the player's own stock with its maximum and its bar.
// Loot rolls from the first into the second.
#pragma once

#include "ui/layout/UIMembers.h"

class LootGauge
{
public:
    // The members that show it, and the text keys of the labels among them.
    struct Names
    {
        const char* loot;
        const char* lootKey;
        const char* stock;
        const char* stockKey;
        const char* maximum;
        const char* maximumKey;
        const char* bar;
    };

    LootGauge(const UIMembers& members, const Names& names) : m_members(members), m_names(names) {}

    void setLoot(int amount);
    void setStock(int amount, int maximum);
    int getStock() const { return m_stock; }
    // The stock takes no more than it has room for.
    void addLooted(int amount);

private:
    float _fullness() const;

    const UIMembers& m_members;
    Names m_names;
    int m_loot = 0;
    int m_stock = 0;
    int m_maximum = 0;
};
