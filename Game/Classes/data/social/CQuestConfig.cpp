/*
 * Turns quest.xml into quests keyed by id, each with its list of levels, and looks up a quest, one
 * of its levels or the progress that a level needs.
 */
#include "data/social/CQuestConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
QuestLvCfg readLevel(const TableRow& row, int number)
{
    QuestLvCfg level;
    level.level = number;
    level.progress = row.integer("Progress");
    level.paramEx1 = row.integer("ParamEx1");
    level.paramEx2 = row.integer("ParamEx2");
    level.inherit = row.integer("Inherit") != 0;
    level.tid = row.text("Tid");
    row.read("Reward1", level.reward1);
    row.read("Reward2", level.reward2);
    return level;
}

QuestCfg readQuest(const TableRow& row)
{
    QuestCfg quest;
    quest.id = static_cast<unsigned>(row.integer("ID"));
    quest.type = row.integer("Type");
    quest.system = row.integer("System");
    quest.refresh = row.integer("Refresh");
    quest.loop = row.integer("Loop") != 0;
    // A quest without the attribute keeps the 999 it starts with.
    row.overwrite("SortType", quest.sortType);
    quest.operateType = row.integer("operatetype");
    quest.goUrl = row.text("gourl");
    quest.urlType = row.integer("UrlType");
    quest.inherit = row.integer("Inherit") != 0;
    quest.frontId = row.integer("FrontID");
    quest.tid = row.text("Tid");
    quest.icon = row.text("Icon");
    // The number comes from the row's place and not from an attribute: with two levels stored, the
    // next row becomes level 3. getQuestLvCfg relies on this.
    for (const TableRow& levelRow : row.children())
        quest.levels.push_back(readLevel(levelRow, static_cast<int>(quest.levels.size()) + 1));
    return quest;
}
} // namespace

CQuestConfig* CQuestConfig::singleton()
{
    return loadedOnce(&CQuestConfig::loadConfig);
}

void CQuestConfig::loadConfig()
{
    // Pointers to quests of an earlier load dangle from here on.
    unloadConfig();
    const TableFile file("resource/xml/quest.xml", "CPeeragesConfig");
    for (const TableRow& row : file.root().children())
    {
        const QuestCfg quest = readQuest(row);
        // A quest without an id or levels is dropped, so a maximum level of 0 means an unknown id.
        // A repeated id replaces the earlier quest.
        if (quest.id != 0 && !quest.levels.empty())
            m_quests[quest.id] = quest;
    }
}

const QuestCfg* CQuestConfig::getQuestCfg(unsigned id) const
{
    return findRecord(m_quests, id);
}

const QuestLvCfg* CQuestConfig::getQuestLvCfg(unsigned id, unsigned lv) const
{
    const QuestCfg* quest = getQuestCfg(id);
    // Level 1 is at index 0. Level 0 is ruled out first because 0 - 1 would wrap to the largest
    // unsigned number.
    return quest && lv > 0 ? rowAt(quest->levels, lv - 1) : nullptr;
}

int CQuestConfig::getQuestMaxLv(unsigned id) const
{
    const QuestCfg* quest = getQuestCfg(id);
    return quest ? static_cast<int>(quest->levels.size()) : 0;
}

int CQuestConfig::getQuestCompleteProgress(unsigned id, unsigned lv) const
{
    return fieldOrZero(getQuestLvCfg(id, lv), &QuestLvCfg::progress);
}
