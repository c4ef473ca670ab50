// The heroes that the player has placed in the arena before a fight. They are only models so far: the units come with
// the server's answer, and take the models over.
#pragma once

#include "battle/IModel.h"
#include "battle/units/ArenaPosition.h"

#include <map>

class MessageWriter;

class ArenaLineUp
{
public:
    // Moves a hero that is placed already. False, with nothing changed, for one that cannot be shown.
    bool place(int heroId, const ArenaPosition& position);
    void clear() { m_heroes.clear(); }

    bool contains(int heroId) const { return m_heroes.contains(heroId); }
    int size() const { return static_cast<int>(m_heroes.size()); }

    // Takes the hero out. Null when it was not placed.
    ModelPtr takeModel(int heroId);
    // The request to start the fight, with the five lowest ids.
    MessageWriter toMessage() const;

private:
    struct PlacedHero
    {
        ModelPtr model;
        ArenaPosition position;
    };

    std::map<int, PlacedHero> m_heroes;
};
