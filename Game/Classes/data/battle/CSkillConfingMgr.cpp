/*
 * Loads two skill files into two shared maps: one holds a record per skill, the other a vector of
 * levels per skill, where level n sits at index n - 1. Both loaders hand their level rows to
 * _loadLevel, which makes room for them and counts them against a common limit. init() resets the
 * maps and the count together, then reads the strategies before the other skills.
 */
#include "data/battle/CSkillConfingMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include "Engine/base/Log.h"

#include <utility>

namespace
{
constexpr int kFrameMilliseconds = 40;

// Rows are made for every level up to the highest one named, so a mistyped level must not be believed.
constexpr int kHighestLevel = 1000;
// Nor many skills that each name a high level: the sample tables hold 40 level rows, and a table of 400,000 skills at
// level 1000 would make 400 million.
constexpr size_t kMostLevelRows = size_t{1} << 18;

// Attributes that are absent leave the level as it was, so the defaults of skillLvConfing show
// through, such as a cool-down of 99999 frames. When a level is read twice, the second row merges
// into the first, and its RageHandRaid numbers are added to the list.
void readLevel(const TableRow& row, skillLvConfing& level)
{
    row.overwrite("UpExp", level.exp);
    row.overwrite("Rage", level.rage);
    row.overwrite("FightingPower", level.fightPower);
    row.overwrite("ChantTime", level.chantTime);
    row.overwrite("BufferType", level.buffTypeId);
    row.overwrite("DamageValue", level.damageValue);
    row.overwrite("DamageRadius", level.damageRadius);
    row.overwrite("DamageNumberLimit", level.damageNumberLimit);
    row.overwrite("BuffArmyType", level.buffArmyType);
    row.overwrite("AiTratic", level.aiTratic);
    row.overwrite("Wide", level.skillWide);
    row.overwrite("Twice", level.zeroRage);
    row.overwrite("MultiRate", level.multiNumRate);
    row.overwrite("MirrorDamage", level.mirrorDamage);
    row.overwrite("MirrorNum", level.mirrorNum);
    row.overwrite("MirrorLiveTime", level.mirrorLiveTime);
    row.overwrite("MirrorHpRate", level.mirrorBaseHpRate);
    row.overwrite("MirrorAttackRate", level.mirrorBaseAttackRate);
    row.overwrite("MirrorDefendRate", level.mirrorBaseDefendRate);
    row.append("RageHandRaid", level.attackRage);
    // The cast comes before the division, so that 150 gives 1.5 and not 1.
    if (row.has("CommonDamagePercent"))
        level.commonDamagePercent = static_cast<float>(row.integer("CommonDamagePercent")) / 100;
    // From milliseconds to whole frames, rounded down: 1000 gives 25, 1030 also gives 25, and
    // anything from 0 to 39 gives 0.
    if (row.has("CD"))
        level.coolDownFrame = row.integer("CD") / kFrameMilliseconds;
    if (row.has("TextID"))
        level.infoTid = row.text("TextID");
}

// What the two files have in common. The folder is the root's, read once for the whole file.
skillConfing readSkill(const TableRow& row, const std::string& imagePath)
{
    skillConfing skill;
    skill.id = row.integer("ID");
    skill.effect = row.integer("Effect");
    skill.hitEffect = row.integer("HitEffect");
    skill.soundId = row.integer("SoundID");
    skill.projectile = row.integer("Projectile");
    skill.nameId = row.text("NameID");
    skill.icon = imagePath + row.text("Icon");
    return skill;
}
} // namespace

CSkillConfingMgr* CSkillConfingMgr::singleton()
{
    return loadedOnce(&CSkillConfingMgr::init);
}

void CSkillConfingMgr::release()
{
    releaseLoaded<CSkillConfingMgr>();
}

void CSkillConfingMgr::init()
{
    m_skills.clear();
    m_levels.clear();
    // The count has to fall back with the cleared levels, or a reload would use up the limit with
    // rows that are gone.
    m_levelRows = 0;
    m_levelsRefused = false;
    // The order matters for an id found in both files: emplace keeps the strategy's record, while
    // the levels of both merge under that id.
    loadStra();
    loadSkill();
}

void CSkillConfingMgr::loadStra()
{
    const TableFile file("resource/xml/strategic_skill.xml");
    const std::string imagePath = file.root().text("ImagePath");
    for (const TableRow& row : file.root().children())
    {
        skillConfing skill = readSkill(row, imagePath);
        skill.maxLv = row.integer("MaxLv");
        skill.textId = row.text("TextID");
        // A strategy has a single level, whose attributes stand on the strategy's own row.
        _loadLevel(skill.id, 1, row);
        m_skills.emplace(skill.id, skill);
    }
}

void CSkillConfingMgr::loadSkill()
{
    const TableFile file("resource/xml/skill.xml");
    const std::string imagePath = file.root().text("ImagePath");
    for (const TableRow& row : file.root().children())
    {
        skillConfing skill = readSkill(row, imagePath);
        skill.groundEffect = row.integer("GroundEffect");
        row.read("ProjectileSpeed", skill.projectileSpeed);
        row.read("AttackBeforeChart", skill.attackBeforeChart);
        for (const auto& [key, text] : row.keyedTexts("Character"))
            skill.characters[key] = {key, text};

        for (const auto& [lv, levelRow] : row.childrenByKey("Lv"))
        {
            // _loadLevel indexes with lv - 1, so a level below 1 must not reach it.
            if (lv < 1 || lv > kHighestLevel)
                continue;
            _loadLevel(skill.id, lv, levelRow);
            // The highest level comes from the rows made, not from an attribute. A skill that
            // names only level 5 gets five rows and a maxLv of 5, with levels 1 to 4 at their
            // defaults.
            skill.maxLv = getSkillMaxLv(skill.id);
        }
        m_skills.emplace(skill.id, skill);
    }
}

void CSkillConfingMgr::_loadLevel(int id, int lv, const TableRow& row)
{
    std::vector<skillLvConfing>& levels = m_levels[id];
    const auto count = static_cast<size_t>(lv);
    if (levels.size() < count)
    {
        // Only the growth counts: going from 3 rows to level 10 adds 7. A level that fits in the
        // rows already made is still read after the limit is reached.
        if (m_levelRows + count - levels.size() > kMostLevelRows)
        {
            // The exchange sets the flag and returns its old value, so only the first refusal
            // since init() is logged.
            if (!std::exchange(m_levelsRefused, true))
                engine::logError("skill.xml: level %d of skill %d and the levels past %zu rows are left out", lv, id,
                                 kMostLevelRows);
            return;
        }
        m_levelRows += count - levels.size();
        levels.resize(count);
    }
    // Rows made just to fill a gap are not touched here and keep level 0.
    levels[count - 1].level = lv;
    readLevel(row, levels[count - 1]);
}

const skillConfing* CSkillConfingMgr::getSkillConfig(int id) const
{
    return findRecord(m_skills, id);
}

const skillLvConfing* CSkillConfingMgr::getSkillLvConfig(int id, int lv) const
{
    const auto* levels = findRecord(m_levels, id);
    return levels ? rowAt(*levels, lv - 1) : nullptr;
}

int CSkillConfingMgr::getSkillUpgradeExp(int id, int lv) const
{
    // 0 means that there is no such level, while -1, the field's default, means that the level has
    // no UpExp.
    return fieldOrZero(getSkillLvConfig(id, lv), &skillLvConfing::exp);
}

int CSkillConfingMgr::getSkillMaxLv(int id) const
{
    const auto* levels = findRecord(m_levels, id);
    return levels ? static_cast<int>(levels->size()) : 0;
}
