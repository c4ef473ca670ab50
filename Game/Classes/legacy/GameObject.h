// The placed objects of the older city model, with the least of them that the older battle classes read.
#pragma once

#include <cstdint>

class INode;
// The record of a hero node in the older node model; only its identity is compared.
class Hero;

class GameObject
{
public:
    virtual ~GameObject() = default;

    void SetPos(std::uint16_t x, std::uint16_t y)
    {
        m_x = x;
        m_y = y;
    }
    std::uint16_t GetPosX() const { return m_x; }
    std::uint16_t GetPosY() const { return m_y; }
    void SetNode(INode* node) { m_node = node; }
    INode* GetNode() const { return m_node; }

private:
    std::uint16_t m_x = 0;
    std::uint16_t m_y = 0;
    INode* m_node = nullptr;
};

// The sizes of a building type in the older static data.
struct BuildingBaseInfo
{
    std::uint8_t size = 0;  // The footprint's side, in cells.
    std::uint8_t extra = 0; // Added to half the side.
};

class Building : public GameObject
{
public:
    // The older static data has no entries, so a building is given its record, or has none.
    void SetBaseInfo(const BuildingBaseInfo* info) { m_baseInfo = info; }
    const BuildingBaseInfo* GetBaseInfo() const { return m_baseInfo; }

private:
    const BuildingBaseInfo* m_baseInfo = nullptr;
};
