// The PvE scenes and their stages (scenes.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

class TableRow;

// A scene.
struct LevelConfig
{
    int id = 0;
    std::string note;
    std::string nameId;
    std::string icon;
    // Ids only: the stage records sit in a map of their own, so going from a scene to its stages
    // takes a second look-up.
    std::vector<int> subLevelIds;
};

// A stage.
struct SubLevelConfig
{
    int id = 0;
    // An id as well, so a chain of stages is followed one look-up at a time.
    int postId = 0; // the next stage
    std::string nameId;
    std::string icon;
    int enterNum = 0;
    int gold = 0;
    int crystal = 0;
    int honor = 0;
    int exp = 0;
    std::vector<NumberValue> items;
    int wholeDrop = 0;
    int firstPassReward = 0;
    bool bossCopy = false;
    std::string controller;
    std::string idInfo;
    std::string heroIcon;
    int cityLv = 0;
    int token = 0;
};

class PveLevelConfigMgr
{
public:
    static PveLevelConfigMgr* singleton();
    void init();

    const LevelConfig* getLevelConfig(int id) const;
    const SubLevelConfig* getSubLevelConfig(int id) const;
    int getLevelCount() const { return static_cast<int>(m_sceneIds.size()); }
    int getLevelIdByIndex(int index) const;
    // Counts the stages of all scenes together, each stage id once because the map is keyed by it;
    // the overload below takes a single scene.
    int getSubLevelCount() const { return static_cast<int>(m_stages.size()); }
    int getSubLevelCount(int sceneId) const;
    int getSubLevelIdByIndex(int sceneId, int index) const;

private:
    void _loadScene(int id, const TableRow& row);

    std::map<int, LevelConfig> m_scenes;
    std::map<int, SubLevelConfig> m_stages;
    // A std::map sorts by id and has no access by position; this list can be indexed and gives
    // getLevelCount its answer.
    std::vector<int> m_sceneIds;
};
