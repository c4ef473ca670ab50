// The noble ranks that a player earns by battle power (banneret.xml).
#pragma once

#include <map>
#include <string>

struct PeeragesData
{
    int id = 0;
    int battlePower = 0; // what the rank needs; it rises with the id
    int gemstone = 0;
    int honor = 0;
    int addition = 0;
    std::string nameId;
    std::string icon;
    std::string frameIcon;
};

class CPeeragesConfig
{
public:
    static CPeeragesConfig* singleton();
    void loadPeeragesConfig();

    const PeeragesData* getPeeragesDataByID(int id) const;
    // Null only when the table is empty: too little power still gives the lowest rank.
    const PeeragesData* getPeeragesDataByPower(int power) const;
    const std::map<int, PeeragesData>& getAllPeerages() const { return m_ranks; }

private:
    std::map<int, PeeragesData> m_ranks;
};
