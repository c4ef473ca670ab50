// The buffs on one unit, in the order they came, and the sums of their attributes. Buffs of one id stack.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "battle/buffs/IAttrManager.h"

#include <list>
#include <memory>

class CBuff;
class IBuffMaster;

class CBuffManager final : public IAttrManager
{
public:
    explicit CBuffManager(CToy& host);
    ~CBuffManager() override;

    // A buff offered before the first step is dropped.
    void addBuff(std::unique_ptr<CBuff> buff, const IBuffMaster* master);

    // Withdraws the first buff of that id that `master` applied.
    void delBuff(int buffId, const IBuffMaster* master);
    void run();
    void clean();

    int getAttr(ExtraAttr attr) const override { return m_totals.get(attr); }
    bool isInvincible() const { return getAttr(ExtraAttr::Invincible) > 0; }

private:
    using Buffs = std::list<std::unique_ptr<CBuff>>;

    Buffs::iterator _remove(Buffs::iterator buff);

    CToy& m_host;
    Buffs m_buffs; // May grow while it is walked.
    BuffAttrs m_totals;
};
