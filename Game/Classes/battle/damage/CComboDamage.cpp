/*
 * Holds several damages until the combo lands, then gives each its parameters and passes it to the
 * victim.
 */
#include "battle/damage/CComboDamage.h"

CComboDamage::CComboDamage()
{
    setEvent(false);
    setRageEffect(false);
}

void CComboDamage::addChildDamage(std::unique_ptr<CDamage> child)
{
    if (child)
        m_children.push_back(std::move(child));
}

void CComboDamage::enableOwnEvents()
{
    setEvent(true);
    setRageEffect(true);
}

void CComboDamage::onTriggered()
{
    // Cleared before the copy, so the children do not fly again.
    setRemainTime(0);
    for (std::unique_ptr<CDamage>& child : m_children)
    {
        child->init(&m_param);
        getTargetHurt(std::move(child));
    }
    m_children.clear();
}
