// A building in battle. It stands on a rectangle of cells and blocks routes on a smaller one inside it, its mask.
#pragma once

#include "battle/units/CToy.h"

class CellWatch;
struct BuildConfig;
struct BuildConfigLV;

class CBuilding : public CToy
{
public:
    // The middle of the type's mask, relative to its corner; kNoCell for an unknown type or level.
    static CellPos getFocusPoint(int typeId, int level);

    bool init(int typeId, int level, CAMP_TYPE camp, int, int) override;
    void onEnterScence() override;

    int getTypeID() const override;
    int getLevel() const override;
    TOY_CLASS_TYPE getClass() const override;
    bool isBuilding() const override { return true; }
    bool isNonNormalBuilding() const override;
    bool isVisible() const override;

    int getMaxHP(ATTR_COUNT count) const override;
    int getDamage(ATTR_COUNT count) const override;
    int getDefendValueForDamage(ATTR_COUNT count) const override;
    int getCoolDownTime_ms(ATTR_COUNT count) const override;
    int getChantTime_ms() const override;
    float getSpeed(ATTR_COUNT count) const override;
    int getMinAttackRange() const override;
    int getMaxAttackRange() const override;
    int getAOERadius(ATTR_COUNT count) const override;
    int getAttackType() const override;
    int getDefendType() const override;
    int doGetProjectileSpeed(bool skill) const override;
    TOY_CLASS_TYPE doGetPreferTarget() const override;
    int getDefenseWeight() const override;
    E_RESOURCE_TYPE getResourceType() const override { return m_resourceType; }
    int getTrapBuffId() const override;
    bool isTrapCanEffect(const CToy* toy) const override;
    int getSoldierTotalNum() const override;

    int getConfigPosX() const override;
    int getConfigPosY() const override;
    const Rangle& getMaskRangle() const { return m_mask; }
    const Rangle& getBuildRangle() const { return m_footprint; }
    CellPos getFocusPoint() const override;
    int getDistance(const CellPos& cell) const override;
    int getAttackDistance(const CellPos& cell) const override;
    bool getAttackPoint(const CToy* attacker, CellPos& out) const override;

    // These append the free cells along one side, `distance` cells out. Together they go round anticlockwise.
    void getBottomAckPoint(int distance, std::vector<CellPos>& out) const;
    void getRightAckPoint(int distance, std::vector<CellPos>& out) const;
    void getTopAckPoint(int distance, std::vector<CellPos>& out) const;
    void getLeftAckPoint(int distance, std::vector<CellPos>& out) const;

    void onBindModel() override;
    void doAttack() override;
    void onHit(int hpChange, bool showText, const CToy* attacker) override;
    void onGround(float x, float y, bool skill) override;

    const char* getModelFile() const override;
    int getProjectileTitle() const override;
    int getAttackEffect() const override;
    int getHitEffect() const override;
    int getBeHitEffectEx() const override;
    int getGroundEffect() const override;
    int getDeadEffect() const override;
    int getAttackSound() const override;
    int getHitSound() const override;
    int getDeadSound() const override;

protected:
    void onDead() override;

    // The rectangle that distances are measured to and attackers stand around.
    virtual const Rangle& getTargetRangle() const { return m_mask; }

    // How many attack points lie along a side of that length, `distance` cells out.
    virtual int getAckPointCount(int sideLength, int distance) const;

    // The cell that a tower's or trap's range is measured from.
    CellPos getScanCentre() const;

    // Tells the AI that `toy` is out of range, unless it lives and has only moved to another watched cell.
    void noticeLeaving(CToy* toy, const CellWatch& watch) const;
    void setRouteWeight(const Rangle& cells, int weight) const;

    const BuildConfigLV* m_config = nullptr;

private:
    const BuildConfig* _kind() const;
    void _walkSide(const CellPos& corner, const CellPos& step, int distance, std::vector<CellPos>& out) const;
    void _showLootSpill();
    void _showRecoil() const;

    void initBuildRangle(int width, int height);
    void initMaskRangle(int width, int height);
    void initMapSpecial() const;
    void initAttr();

    Rangle m_mask;
    Rangle m_footprint;
    E_RESOURCE_TYPE m_resourceType = E_RESOURCE_TYPE::None;
    int m_lastSpillFrame = 0;
};
