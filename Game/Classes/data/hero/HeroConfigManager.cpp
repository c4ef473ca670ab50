/*
 * Reads hero.xml into a map of heroes that nests qualities and stars, and answers lookups in it.
 * Initialize walks the rows by id and hands each to the read helpers, which fill a record in
 * place, so the three nested maps grow as keys turn up. The GetConfig overloads then go down one
 * level at a time, from hero to quality to star, and give null as soon as one is missing. The
 * pointers lead into the manager's own maps, so callers look at the shared records and do not own
 * them.
 */
#include "data/hero/HeroConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// A number that is there replaces the earlier one even when it is no number, which reads as 0.
void overwriteSingle(const TableRow& row, const char* attribute, float& field)
{
    field = row.single(attribute, field);
}

void readQuality(const TableRow& row, HeroConfigQty& quality)
{
    row.read("QUA", quality.quality);
    row.overwrite("Projectile", quality.projectile);
    row.overwrite("ProjectileSpeed", quality.projectileSpeed);
    // The growths are fractions, and so are read as floats: an attack of 100 with a growth of 2.5
    // comes to 100 + 4 * 2.5 = 110 at level 5.
    overwriteSingle(row, "ATKGrow", quality.atkGrow);
    overwriteSingle(row, "DEFGrow", quality.defGrow);
    overwriteSingle(row, "HPGrow", quality.hpGrow);
    overwriteSingle(row, "FreeGrow", quality.freeGrow);
    overwriteSingle(row, "QUARatio", quality.quaRatio);
    overwriteSingle(row, "SkillRatio", quality.skillRatio);
    overwriteSingle(row, "LvRatio", quality.lvRatio);
    overwriteSingle(row, "SPDRatio", quality.spdRatio);
    row.read("ProAtt", quality.proAtt);
    row.read("ProItem", quality.proItem);

    // Stars are nested rows of the quality. Each record also keeps its number, so it can be passed
    // on without its map key.
    for (const auto& [number, starRow] : row.childrenByKey("Star"))
    {
        HeroConfigStar& star = quality.stars[number];
        star.star = number;
        starRow.overwrite("ATK", star.atk);
        starRow.overwrite("DEF", star.def);
        starRow.overwrite("HP", star.hp);
    }
}

// Four of these fields pick rows in HeroExConfigMgr: lvType for the star limits, expType for the
// level costs, spdType for the move speed and rageType for the rage rule. rageType starts at -1
// where the others start at 0, so an unset one does not ask for the rule of type 0.
void readGrowth(const TableRow& row, HeroConfig& hero)
{
    row.overwrite("ChipQUA", hero.chipQua);
    row.overwrite("HeroType", hero.heroType);
    row.overwrite("AutoSkill", hero.autoSkill);
    row.overwrite("Strategy", hero.strategy);
    row.overwrite("Talent", hero.talent);
    row.overwrite("StrategyType", hero.strategyType);
    row.overwrite("TalentType", hero.talentType);
    row.overwrite("LvType", hero.lvType);
    row.overwrite("ExpType", hero.expType);
    row.overwrite("SPDType", hero.spdType);
    row.overwrite("RageType", hero.rageType);
    row.overwrite("Career", hero.career);
    row.overwrite("Fraction", hero.fraction);
    row.read("BaseSoldier", hero.baseSoldier);
    row.append("SoldierID", hero.soldierIds);
    row.read("HeroChip", hero.heroChip);
}

void readCombat(const TableRow& row, HeroConfig& hero)
{
    row.overwrite("ATKType", hero.atkType);
    row.overwrite("DEFType", hero.defType);
    row.overwrite("MP", hero.mp);
    row.overwrite("Range", hero.range);
    row.overwrite("CD", hero.cd);
    row.overwrite("ATKSPD", hero.atkSpd);
    row.overwrite("MoveType", hero.moveType);
    row.overwrite("ATKFavorite", hero.atkFavorite);
    row.overwrite("ATKTarget", hero.atkTarget);
    row.overwrite("MPGain", hero.mpGain);
    row.overwrite("SingTime", hero.singTime);
}

// Pictures take their folder from the table and models take a fixed one, so moving the pictures
// means a change to the xml, while moving the models means a change here.
void readPresentation(const TableRow& row, const std::string& imagePath, HeroConfig& hero)
{
    const std::string modelPath = "resource/hero/";
    row.overwrite("ATKSound", hero.atkSound);
    row.overwrite("DeathSound", hero.deathSound);
    row.overwrite("BirthSound", hero.birthSound);
    row.overwrite("HitSound", hero.hitSound);
    row.overwrite("HitEffect", hero.hitEffect);
    row.overwrite("GroundEffect", hero.groundEffect);
    row.overwrite("DeadEffect", hero.deadEffect);
    row.read("NameID", hero.nameId);
    row.read("DepictID", hero.depictId);
    row.readPath("IconFile_R", imagePath, hero.iconFileR);
    row.readPath("IconFile_S", imagePath, hero.iconFileS);
    row.readPath("IconFile_L", imagePath, hero.iconFileL);
    row.readPath("IconFile_E", imagePath, hero.iconFileE);
    row.readPath("BodyFile", imagePath, hero.bodyFile);
    row.readPath("ModelFile", modelPath, hero.modelFile);
    row.readPath("MirrFile", modelPath, hero.mirrFile);
}
} // namespace

const HeroConfigStar* HeroConfigQty::GetHeroStar(int star) const
{
    return findRecord(stars, star);
}

const HeroConfigQty* HeroConfig::GetHeroQty(int quality) const
{
    return findRecord(qualities, quality);
}

HeroConfigManager* HeroConfigManager::singleton()
{
    return loadedOnce(&HeroConfigManager::Initialize);
}

void HeroConfigManager::Initialize()
{
    // A filled map stands for a finished load. A load that found no heroes leaves it empty, so the
    // next call reads the file again.
    if (!m_heroes.empty())
        return;

    const TableFile file("resource/xml/hero.xml");
    const TableRow root = file.root();
    for (const auto& [id, row] : root.childrenByKey("ID"))
    {
        HeroConfig& hero = m_heroes[id];
        hero.id = id;
        // This count and ImagePath below belong to the root of the table, not to the hero's row,
        // so every hero gets a copy of the same value.
        hero.preFrameLayCount = root.single("PreFrameLayCount");
        readGrowth(row, hero);
        readCombat(row, hero);
        readPresentation(row, root.text("ImagePath"), hero);
        for (const auto& [quality, qualityRow] : row.childrenByKey("QUA"))
            readQuality(qualityRow, hero.qualities[quality]);
    }
}

const HeroConfig* HeroConfigManager::GetConfig(int id) const
{
    return findRecord(m_heroes, id);
}

const HeroConfigQty* HeroConfigManager::GetConfig(int id, int quality) const
{
    const HeroConfig* hero = GetConfig(id);
    return hero ? hero->GetHeroQty(quality) : nullptr;
}

// For (7, 3, 2) this finds hero 7, then its quality 3, then star 2. If hero 7 has no quality 3,
// the null from the two-key overload is passed on and no star is looked for.
const HeroConfigStar* HeroConfigManager::GetConfig(int id, int quality, int star) const
{
    const HeroConfigQty* record = GetConfig(id, quality);
    return record ? record->GetHeroStar(star) : nullptr;
}
