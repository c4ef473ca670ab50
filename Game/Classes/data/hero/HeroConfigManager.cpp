#include "data/hero/HeroConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readQuality(const TableRow& row, HeroConfigQty& quality)
{
    row.read("QUA", quality.quality);
    row.read("Projectile", quality.projectile);
    row.read("ProjectileSpeed", quality.projectileSpeed);
    row.read("ATKGrow", quality.atkGrow);
    row.read("DEFGrow", quality.defGrow);
    row.read("HPGrow", quality.hpGrow);
    row.read("FreeGrow", quality.freeGrow);
    row.read("QUARatio", quality.quaRatio);
    row.read("SkillRatio", quality.skillRatio);
    row.read("LvRatio", quality.lvRatio);
    row.read("SPDRatio", quality.spdRatio);
    row.read("ProAtt", quality.proAtt);
    row.read("ProItem", quality.proItem);

    for (const auto& [number, starRow] : row.childrenByKey("Star"))
    {
        HeroConfigStar& star = quality.stars[number];
        star.star = number;
        starRow.read("ATK", star.atk);
        starRow.read("DEF", star.def);
        starRow.read("HP", star.hp);
    }
}

void readGrowth(const TableRow& row, HeroConfig& hero)
{
    row.read("ChipQUA", hero.chipQua);
    row.read("HeroType", hero.heroType);
    row.read("AutoSkill", hero.autoSkill);
    row.read("Strategy", hero.strategy);
    row.read("Talent", hero.talent);
    row.read("StrategyType", hero.strategyType);
    row.read("TalentType", hero.talentType);
    row.read("LvType", hero.lvType);
    row.read("ExpType", hero.expType);
    row.read("SPDType", hero.spdType);
    row.read("RageType", hero.rageType);
    row.read("Career", hero.career);
    row.read("Fraction", hero.fraction);
    row.read("BaseSoldier", hero.baseSoldier);
    row.append("SoldierID", hero.soldierIds);
    row.read("HeroChip", hero.heroChip);
}

void readCombat(const TableRow& row, HeroConfig& hero)
{
    row.read("ATKType", hero.atkType);
    row.read("DEFType", hero.defType);
    row.read("MP", hero.mp);
    row.read("Range", hero.range);
    row.read("CD", hero.cd);
    row.read("ATKSPD", hero.atkSpd);
    row.read("MoveType", hero.moveType);
    row.read("ATKFavorite", hero.atkFavorite);
    row.read("ATKTarget", hero.atkTarget);
    row.read("MPGain", hero.mpGain);
    row.read("SingTime", hero.singTime);
}

void readPresentation(const TableRow& row, const std::string& imagePath, HeroConfig& hero)
{
    const std::string modelPath = "resource/hero/";
    row.read("ATKSound", hero.atkSound);
    row.read("DeathSound", hero.deathSound);
    row.read("BirthSound", hero.birthSound);
    row.read("HitSound", hero.hitSound);
    row.read("HitEffect", hero.hitEffect);
    row.read("GroundEffect", hero.groundEffect);
    row.read("DeadEffect", hero.deadEffect);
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
    if (!m_heroes.empty())
        return;

    const TableFile file("resource/xml/hero.xml");
    const TableRow root = file.root();
    for (const auto& [id, row] : root.childrenByKey("ID"))
    {
        HeroConfig& hero = m_heroes[id];
        hero.id = id;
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

const HeroConfigStar* HeroConfigManager::GetConfig(int id, int quality, int star) const
{
    const HeroConfigQty* record = GetConfig(id, quality);
    return record ? record->GetHeroStar(star) : nullptr;
}
