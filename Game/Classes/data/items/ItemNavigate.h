// Where the player can obtain each item (item_navigate.xml).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// One source of an item. As an int, the type is the low half and the stage the high half.
struct GuideValue
{
    static constexpr int TypePve = 1;

    GuideValue() = default;
    GuideValue(int packed) : GuideValue(packed, packed >> 16) {}
    GuideValue(int sourceType, int stage)
        : type(static_cast<std::int16_t>(sourceType)), pve(static_cast<std::int16_t>(stage))
    {
    }

    std::int16_t type = 0;
    std::int16_t pve = 0;
};

struct ItemNavigateInfo
{
    int itemId = 0;
    std::vector<GuideValue> guides;
};

class ItemNavigate
{
public:
    static constexpr const char* SC_CONFIG_FILE_PATH = "resource/xml/item_navigate.xml";

    static ItemNavigate* singleton();
    void initialize();

    const ItemNavigateInfo* getItemNavigateInfoByID(int itemId) const;
    const std::map<int, ItemNavigateInfo>& getAllItemNavigateInfo() const { return m_items; }

private:
    std::map<int, ItemNavigateInfo> m_items;
};
