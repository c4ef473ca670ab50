// The scenes that a map or a model can belong to.
#pragma once

enum class eSceneType
{
    Current = 0, // Whichever the game state selects.
    Home = 1,
    Battle = 2,
    Arena = 3,
};
