/*
 * Uses the base's changeTarget step to place mirrors instead of picking a target: the first cast
 * creates them, later casts bring them back. It supplies no damage, so the base launches none and
 * goes on to spend the rage.
 */
#include "battle/behaviours/skills/CSkillMirrorBehavior.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

void CSkillMirrorBehavior::changeTarget()
{
    m_host->setHasMirror(true);
    // The flag decides, not the number of mirrors in the world, so later casts create no new ones.
    if (m_hasCreatedMirrors)
        reviveMirrors();
    else
        createMirrors();
    m_hasCreatedMirrors = true;
}

void CSkillMirrorBehavior::createMirrors() const
{
    std::vector<CellPos> cells;
    m_host->createMirrLayQueue(m_host, cells);
    for (int i = 0; i < m_level->mirrorNum; ++i)
    {
        const CellPos cell = placeFor(i, cells);
        // The world takes the new mirror over; the returned pointer serves to pass on a defender's
        // altar position.
        const CToy* const mirror = world().joinToy(cell.x, cell.y, createMirror());
        if (m_host->getCamp() == CAMP_TYPE::Defender && mirror->getAI())
            mirror->getAI()->setAltarPos(m_host->getMyAltarPos());
    }
}

std::unique_ptr<CToy> CSkillMirrorBehavior::createMirror() const
{
    CBattleToyFactory& factory = *m_host->getToyFactory();
    std::unique_ptr<CToy> mirror =
        factory.createToy(E_TOY_TYPE::Mirror, m_host->getTypeID(), m_host->getLevel(), m_host->getCamp(),
                          /*underConstruction*/ false, m_host->isArenaToy(), m_level->level);
    mirror->setLiveTime(m_level->mirrorLiveTime);
    mirror->init(m_host->getTypeID(), m_host->getLevel(), m_host->getCamp(), m_host->getQuality(), m_host->getStar());
    mirror->setMirrorBase(m_host);
    if (m_host->isArenaToy())
        mirror->setArenaRoads(m_host->getArenaRoads());
    factory.bindModel(mirror.get(), E_TOY_TYPE::Mirror);
    mirror->setHostToy(m_host);
    return mirror;
}

void CSkillMirrorBehavior::reviveMirrors() const
{
    std::vector<CellPos> cells;
    m_host->createLayQueue(m_host, cells);
    ToyList mirrors;
    world().getMyMirrors(m_host, mirrors);
    for (size_t i = 0; i < mirrors.size(); ++i)
    {
        CToy& mirror = *mirrors[i];
        // Killing comes first, so a mirror that is still alive starts afresh like a fallen one. It
        // is then moved, rid of its damages and set to idle before it enters the scene again.
        mirror.killSelf();
        mirror.setCoordinate(CCoordinate(placeFor(i, cells)));
        mirror.clearAllDamages();
        mirror.errorToIdle();
        mirror.onEnterScence();
    }
}

CellPos CSkillMirrorBehavior::placeFor(size_t index, const std::vector<CellPos>& cells) const
{
    // The empty check also keeps the remainder from dividing by zero. With 3 cells, mirrors 0 to 4
    // get cells 0, 1, 2, 0 and 1.
    return cells.empty() ? m_host->getPos() : cells[index % cells.size()];
}
