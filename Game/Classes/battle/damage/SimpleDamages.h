// The kinds of damage that hit one unit and differ from a plain hit only in their value or in a side effect.
#pragma once

#include "battle/damage/CDamage.h"
#include "core/CellPos.h"

// A plain hit that also knocks its victim away from a point.
class CBeatBackDamage final : public CDamage
{
public:
    void setMidpoint(const CellPos& midpoint) { m_midpoint = midpoint; }

protected:
    void onTriggered() override;

private:
    CellPos m_midpoint = kNoCell;
};

// Carries a buff and takes no HP.
class CBuffDamage final : public CDamage
{
public:
    explicit CBuffDamage(int buffId = 0) : m_buffId(buffId) {}

    void setBuffId(int buffId) { m_buffId = buffId; }

protected:
    void doCalculateDamage() override {}
    void doThreaten() override {}
    void doEffect() override {}
    void onTriggered() override;

private:
    int m_buffId;
};

// Gives HP, and sets off none of the events of a hit.
class CHealDamage final : public CDamage
{
public:
    void setMulti(int multi) { m_multi = multi; }

protected:
    void doCalculateDamage() override;
    void onNormalEvent() override {}
    void onPassivityEvent() override {}
    void wounderEvent() override {}
    void doRange() override {}
    void doThreaten() override {}

private:
    int m_multi = 1;
};

// Takes a fraction of its victim's maximum HP, whatever the defence.
class CHpLimitDamage final : public CDamage
{
public:
    explicit CHpLimitDamage(float limit = 0) : m_limit(limit) {}

    void setLimit(float limit) { m_limit = limit; }

protected:
    void doCalculateDamage() override;

private:
    float m_limit;
};

// Takes the value given to setCalDamageValue.
class CValueDamage final : public CDamage
{
protected:
    void doCalculateDamage() override {}
};
