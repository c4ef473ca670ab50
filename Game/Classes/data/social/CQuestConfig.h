// Tasks, activities and achievements, with their levels and rewards (quest.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

struct QuestLvCfg
{
    int level = 0; // from 1
    int progress = 0;
    int paramEx1 = 0;
    int paramEx2 = 0;
    bool inherit = false;
    std::string tid;
    RewardTriple reward1;
    RewardTriple reward2;
};

struct QuestCfg
{
    unsigned id = 0;
    int type = 0;
    int system = 0; // 1 achievement, 2 task
    int refresh = 0;
    bool loop = false;
    int sortType = 999;
    int operateType = 0; // the screen that the go button opens
    std::string goUrl;   // the name of one of UrlConfig's quest links
    int urlType = 0;     // 1 browser, 2 web view
    bool inherit = false;
    int frontId = 0;
    std::string tid;
    std::string icon;
    std::vector<QuestLvCfg> levels;
};

class CQuestConfig
{
public:
    static CQuestConfig* singleton();
    void loadConfig();
    void unloadConfig() { m_quests.clear(); }
    void release() { unloadConfig(); }

    const QuestCfg* getQuestCfg(unsigned id) const;
    const QuestLvCfg* getQuestLvCfg(unsigned id, unsigned lv) const;
    int getQuestMaxLv(unsigned id) const;
    int getQuestCompleteProgress(unsigned id, unsigned lv) const;
    const std::map<unsigned, QuestCfg>& getAllQuestCfg() const { return m_quests; }

private:
    std::map<unsigned, QuestCfg> m_quests;
};
