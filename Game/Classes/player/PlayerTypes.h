// The numberings of the player's values.
#pragma once

// What a report of IPlayer::UpdatePlayerData is about.
enum class E_UpdatePlayerType
{
    Gold = 1,
    MaxGold = 2,
    Elixir = 3,
    MaxElixir = 4,
    Gems = 5,
    BattlePower = 6,
    BuildingQueue = 7, // Reported without values.
    StorageGold = 8,
    StorageElixir = 9,
    Honour = 10,
    Name = 13,   // Never reported: screens use it for their own first refresh.
    Shield = 14, // Seconds left.
    Force = 15,
    MaxForce = 16,
    ForceCoolDown = 17,
    ArenaTokens = 18,
    OrbitTokens = 19,
};

// A resource as the tables' prices and the server's messages number it; hence it mixes with plain ints.
enum E_PayInfoType : int
{
    E_Pay_None = 0,
    E_Pay_Gems = 1,
    E_Pay_Gold = 2,
    E_Pay_Elixir = 3,
    E_Pay_BattlePower = 4,
    E_Pay_Honour = 5,
    E_Pay_GuildWealth = 7,
    E_Pay_GuildFunds = 8,
    E_Pay_OrbitTokens = 9,
    E_Pay_ArenaTokens = 10,
    E_Pay_Force = 11,
};
