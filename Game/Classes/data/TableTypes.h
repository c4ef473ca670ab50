// The small value types that many game tables share.
#pragma once

// An attribute written "a,b": a currency and an amount, a building and its level, an item and a count.
struct NumberValue
{
    int first = 0;
    int second = 0;

    bool operator==(const NumberValue&) const = default;
};

// An attribute written "kind,id,count".
struct RewardTriple
{
    // The id names a row of UICommonIconConfig; with any other kind it names an item or a hero.
    static constexpr int KindCommonIcon = 1;

    int kind = 0;
    int id = 0;
    int count = 0;

    bool operator==(const RewardTriple&) const = default;
};
