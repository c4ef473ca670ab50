#include "data/world/PveLevelConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readStage(const TableRow& row, SubLevelConfig& stage)
{
    row.read("ID", stage.id);
    row.read("PostID", stage.postId);
    row.read("NameID", stage.nameId);
    row.read("Icon", stage.icon);
    row.read("EnterNum", stage.enterNum);
    row.read("Gold", stage.gold);
    row.read("Crystal", stage.crystal);
    row.read("Honor", stage.honor);
    row.read("Exp", stage.exp);
    row.appendExactly("Item", stage.items);
    row.read("WholeDrop", stage.wholeDrop);
    row.read("FirestPassReward", stage.firstPassReward);
    row.readPositive("BossCopy", stage.bossCopy);
    row.read("controller", stage.controller);
    row.read("IDInfo", stage.idInfo);
    row.read("HeroIdicon", stage.heroIcon);
    row.read("CityLv", stage.cityLv);
    row.read("Token", stage.token);
}
} // namespace

PveLevelConfigMgr* PveLevelConfigMgr::singleton()
{
    return loadedOnce(&PveLevelConfigMgr::init);
}

void PveLevelConfigMgr::init()
{
    const TableFile file("resource/xml/scenes.xml", "OrbitConfigMgr");
    for (const TableRow& row : file.root().childrenFrom("Scene"))
    {
        if (int id = 0; row.read("SceneID", id))
            _loadScene(id, row);
    }
}

void PveLevelConfigMgr::_loadScene(int id, const TableRow& row)
{
    m_sceneIds.push_back(id);
    LevelConfig& scene = m_scenes[id];
    scene.id = id;
    row.read("Note", scene.note);
    row.read("SceneNameID", scene.nameId);
    row.read("SceneIcon", scene.icon);
    for (const auto& [stageId, stageRow] : row.childrenByKey("ID"))
    {
        scene.subLevelIds.push_back(stageId);
        readStage(stageRow, m_stages[stageId]);
    }
}

const LevelConfig* PveLevelConfigMgr::getLevelConfig(int id) const
{
    return findRecord(m_scenes, id);
}

const SubLevelConfig* PveLevelConfigMgr::getSubLevelConfig(int id) const
{
    return findRecord(m_stages, id);
}

int PveLevelConfigMgr::getLevelIdByIndex(int index) const
{
    return valueOrZero(rowAt(m_sceneIds, index));
}

int PveLevelConfigMgr::getSubLevelCount(int sceneId) const
{
    const LevelConfig* scene = getLevelConfig(sceneId);
    return scene ? static_cast<int>(scene->subLevelIds.size()) : 0;
}

int PveLevelConfigMgr::getSubLevelIdByIndex(int sceneId, int index) const
{
    const LevelConfig* scene = getLevelConfig(sceneId);
    return scene ? valueOrZero(rowAt(scene->subLevelIds, index)) : 0;
}
