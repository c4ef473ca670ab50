// A building page of the shop.
#pragma once

struct BuildConfigLV;
struct TextInfo;

class ShopBuildSubUI
{
public:
    // Whether the player may build one more of the kind. If not, `tip`, unless null, gets the reason.
    static bool checkBuildCount(const BuildConfigLV* level, const TextInfo** tip, const char* suffix);
};
