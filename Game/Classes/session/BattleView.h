// What raids and replays both do with the battle scene.
#pragma once

inline constexpr int kPveMapId = 5;
inline constexpr int kRaidMapId = 8;

// Zooms in toward the strip on which the attacker deploys. Nothing happens without a battle scene.
void playOpeningCamera();

// Empties the stage and deletes the battle scene.
void closeBattleScene();
