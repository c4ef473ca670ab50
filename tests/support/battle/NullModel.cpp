/*
 * Registers the windowless model under four kinds of unit and keeps the logic position it was last
 * given, so that reads return exactly that.
 */
#include "support/battle/NullModel.h"

#include "core/SSAutoProduct.h"
#include "data/ToyType.h"

void NullModel::registerForAllKinds()
{
    for (const E_TOY_TYPE kind : {E_TOY_TYPE::Building, E_TOY_TYPE::Soldier, E_TOY_TYPE::Hero, E_TOY_TYPE::Mirror})
        const SSAutoProduct<E_TOY_TYPE, IModel>::Registration<NullModel> registration(kind);
}

void NullModel::setLogicPosition(float x, float y)
{
    m_x = x;
    m_y = y;
}

bool NullModel::getLogicPosition(float& x, float& y)
{
    x = m_x;
    y = m_y;
    return true;
}
