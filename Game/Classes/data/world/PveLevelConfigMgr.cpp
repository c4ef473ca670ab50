/*
 * Loads scenes and their stages and finds them by id or by position. Scene records and stage
 * records live in two separate maps; a scene holds just the ids of its stages. init() walks the
 * scene rows, _loadScene() files each one, and readStage() fills the stage records. To go through
 * a scene, take getSubLevelCount(), then getSubLevelIdByIndex(), then getSubLevelConfig().
 */
#include "data/world/PveLevelConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readStage(const TableRow& row, SubLevelConfig& stage)
{
    row.read("ID", stage.id);
    row.overwrite("PostID", stage.postId);
    row.read("NameID", stage.nameId);
    row.read("Icon", stage.icon);
    row.overwrite("EnterNum", stage.enterNum);
    row.overwrite("Gold", stage.gold);
    row.overwrite("Crystal", stage.crystal);
    row.overwrite("Honor", stage.honor);
    row.overwrite("Exp", stage.exp);
    row.appendExactly("Item", stage.items);
    row.overwrite("WholeDrop", stage.wholeDrop);
    row.overwrite("FirestPassReward", stage.firstPassReward);
    // Any number above 0 sets the flag. Without the attribute the field keeps the value it had.
    if (row.has("BossCopy"))
        stage.bossCopy = row.integer("BossCopy") > 0;
    row.read("controller", stage.controller);
    row.read("IDInfo", stage.idInfo);
    row.read("HeroIdicon", stage.heroIcon);
    row.overwrite("CityLv", stage.cityLv);
    row.overwrite("Token", stage.token);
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
        // A row whose SceneID cannot be read is skipped with all its stages.
        if (int id = 0; row.read("SceneID", id))
            _loadScene(id, row);
    }
}

void PveLevelConfigMgr::_loadScene(int id, const TableRow& row)
{
    // m_scenes sorts by id, so this list is what preserves the order of the rows for
    // getLevelIdByIndex().
    m_sceneIds.push_back(id);
    LevelConfig& scene = m_scenes[id];
    scene.id = id;
    row.read("Note", scene.note);
    row.read("SceneNameID", scene.nameId);
    row.read("SceneIcon", scene.icon);
    for (const auto& [stageId, stageRow] : row.childrenByKey("ID"))
    {
        scene.subLevelIds.push_back(stageId);
        // All scenes share m_stages, so a stage id used in two scenes leads to one record, which
        // the later row is read into again.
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
    // An unknown scene counts as empty, so a loop over its stages simply does not run.
    return scene ? static_cast<int>(scene->subLevelIds.size()) : 0;
}

int PveLevelConfigMgr::getSubLevelIdByIndex(int sceneId, int index) const
{
    const LevelConfig* scene = getLevelConfig(sceneId);
    // An unknown scene gives 0 instead of a stage id, so check for 0 before using the result.
    return scene ? valueOrZero(rowAt(scene->subLevelIds, index)) : 0;
}
