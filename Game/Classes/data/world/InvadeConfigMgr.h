// The stages of the monster invasion and the heroes that each fields (invade.xml).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct INVADE_HERO_INFO
{
    // The eight numbers of the attribute "Hero"; the first is the hero's key. The sixth and seventh keep their low 16
    // bits, the others their low 8.
    std::array<std::uint16_t, 8> hero{};
    std::vector<std::array<std::uint8_t, 3>> soldiers;
};

struct InvadeConfig
{
    int id = 0;
    int postposition = 0;
    int dropId = 0;
    std::string nameId;
    std::map<int, INVADE_HERO_INFO> heroes;
};

class InvadeConfigMgr
{
public:
    static InvadeConfigMgr* singleton();
    void loadInvadeConfig();

    const InvadeConfig* getInvadeConfig(int id) const;
    const std::map<int, InvadeConfig>& getAllInvadeConfig() const { return m_stages; }
    int getBeginId() const { return m_beginId; }
    int getDungenNum() const { return m_dungenNum; }
    int getCD() const { return m_cd; }

private:
    int m_beginId = 0;
    int m_dungenNum = 0;
    int m_cd = 0;
    std::map<int, InvadeConfig> m_stages;
};
